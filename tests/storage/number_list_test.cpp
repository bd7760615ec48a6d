/*
 * Checks the text form of a list of whole numbers in both directions. The formatter joins entries
 * with bare commas; the parser reads that back and also accepts blanks around entries. One bad
 * entry rejects the whole list.
 */
#include "runtime/storage/number_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using List = std::vector<std::int64_t>;

TEST(NumberList, FormatIsCommaSeparatedDecimals) {
  EXPECT_EQ(rt::format_number_list({0, 3, 2, 4, -1}), "0,3,2,4,-1");
  EXPECT_EQ(rt::format_number_list({7}), "7");
  EXPECT_EQ(rt::format_number_list({}), "");
}

TEST(NumberList, StarsListReadsBackTheSameNumbers) {
  List stars(601);
  // The entries cycle through 0 to 4, so the text begins again with 0 after the 4.
  for (std::size_t i = 1; i < stars.size(); ++i) stars[i] = static_cast<std::int64_t>(i % 5);
  std::string text = rt::format_number_list(stars);
  EXPECT_EQ(text.substr(0, 12), "0,1,2,3,4,0,");
  EXPECT_EQ(rt::parse_number_list(text), stars);
}

struct Case {
  const char* text;
  std::optional<List> expected;
};

// Empty or blank text is a valid list without entries, which differs from nullopt, the answer for
// malformed text such as a trailing comma.
const Case kCases[] = {
    {"", List{}},
    {"  ", List{}},
    {"5", List{5}},
    {"0,3,2", List{0, 3, 2}},
    {"0, 3 ,\t2 ", List{0, 3, 2}},  // blanks around entries, as a person might type
    {"-1,+2", List{-1, 2}},
    {",", std::nullopt},
    {"1,", std::nullopt},
    {",1", std::nullopt},
    {"1,,2", std::nullopt},
    {"1;2", std::nullopt},
    {"1 2", std::nullopt},
    {"1,x", std::nullopt},
    {"1,2.5", std::nullopt},
    {"[1,2]", std::nullopt},
    {"1,99999999999999999999", std::nullopt},
    {"1,\n2", std::nullopt},
    {"\x80\xff", std::nullopt},
};

TEST(NumberList, ParsesOnlyWellFormedLists) {
  for (const Case& c : kCases) {
    EXPECT_EQ(rt::parse_number_list(c.text), c.expected) << '"' << c.text << '"';
  }
}

}  // namespace
