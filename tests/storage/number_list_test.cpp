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

// The entry-by-entry reading of a damaged list: each entry on its own, in its place.
TEST(NumberListEntries, EachEntryReadsOnItsOwnInItsPlace) {
  using Entries = std::vector<std::optional<std::int64_t>>;
  const auto none = std::nullopt;
  const struct {
    const char* text;
    Entries expected;
  } cases[] = {
      {"", {}},
      {" \t", {}},
      {"0,3,2", {0, 3, 2}},
      {"0, 3 ,\t2 ", {0, 3, 2}},
      {"1,,2", {1, none, 2}},
      {",1,", {none, 1, none}},
      {"1,x,2abc,3", {1, none, none, 3}},
      {"1,99999999999999999999,2", {1, none, 2}},
      // A line break joined as a blank (ini_document.h): for a comma it stands between two
      // entries, which stay two; for an entry it leaves that entry empty; beside a comma it
      // costs nothing.
      {"0,3 2,1", {0, 3, 2, 1}},
      {"0,3, ,1", {0, 3, none, 1}},
      {"0,3 ,2", {0, 3, 2}},
      {"0, 3,2", {0, 3, 2}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rt::parse_number_list_entries(c.text), c.expected) << '"' << c.text << '"';
}

TEST(NumberListEntries, AWellFormedListReadsAsTheSameEntries) {
  for (const Case& c : kCases) {
    if (!c.expected) continue;
    const auto entries = rt::parse_number_list_entries(c.text);
    ASSERT_EQ(entries.size(), c.expected->size()) << '"' << c.text << '"';
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i], (*c.expected)[i]);
  }
}

}  // namespace
