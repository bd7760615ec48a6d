/*
 * Checks the strict decimal form of a signed 64-bit number: an optional single sign, then digits
 * up to the end of the text. Anything else, blanks and overflow included, gives nullopt instead of
 * a partial or clamped value, and formatted numbers must parse back unchanged.
 */
#include "runtime/storage/whole_number.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

using Limits = std::numeric_limits<std::int64_t>;

struct Case {
  const char* text;
  std::optional<std::int64_t> expected;
};

const Case kCases[] = {
    {"0", 0},
    {"601", 601},
    {"+7", 7},
    {"-12", -12},
    {"007", 7},
    {"9223372036854775807", Limits::max()},
    {"-9223372036854775808", Limits::min()},
    {"9223372036854775808", std::nullopt},   // one past the largest
    {"-9223372036854775809", std::nullopt},  // one past the smallest
    {"99999999999999999999999", std::nullopt},
    {"", std::nullopt},
    {"+", std::nullopt},
    {"-", std::nullopt},
    {"+-1", std::nullopt},
    {"--1", std::nullopt},
    {"12abc", std::nullopt},
    {"abc", std::nullopt},
    {"1.0", std::nullopt},
    {"1e3", std::nullopt},
    {" 1", std::nullopt},
    {"1 ", std::nullopt},
    {"0x10", std::nullopt},
    {"\xff", std::nullopt},
};

TEST(WholeNumber, ParsesOnlyTheStrictForm) {
  for (const Case& c : kCases) {
    EXPECT_EQ(rt::parse_whole_number(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(WholeNumber, EmbeddedNulIsNoNumber) {
  // The length 4 takes in the NUL and the 3 after it. The literal is split because "\03" would be
  // read as one octal escape.
  EXPECT_EQ(rt::parse_whole_number(std::string_view("12\0"
                                                    "3",
                                                    4)),
            std::nullopt);
}

TEST(WholeNumber, FormatReadsBack) {
  // The smallest value matters here because its magnitude does not fit in the signed type.
  for (std::int64_t v : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{601},
                         Limits::max(), Limits::min()}) {
    EXPECT_EQ(rt::parse_whole_number(rt::format_whole_number(v)), v);
  }
  EXPECT_EQ(rt::format_whole_number(-42), "-42");
}

}  // namespace
