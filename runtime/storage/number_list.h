#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The text form of a list of whole numbers, as the stars file stores it: the numbers in order,
// each in the form of whole_number.h, joined by commas with no blanks ("0,3,2,4"). The empty
// text is the empty list. It is meant to be read by a person and to read back exactly.
std::string format_number_list(const std::vector<std::int64_t>& values);

// Reads the form above. Blanks (spaces, tabs) around an entry are allowed, so a hand-edited
// "0, 3, 2" still reads; everything else must be exact: no empty entry (",1", "1,,2", "1,"),
// no entry that is not a whole number. A text that is not such a list gives nullopt and the
// caller keeps its defaults; what range the numbers must lie in is the caller's rule.
std::optional<std::vector<std::int64_t>> parse_number_list(std::string_view text);

// Reads the same form entry by entry, for a reader that keeps what it can of a damaged list:
// each entry is its whole number, or nullopt when it is none (an empty entry among them).
// Entries are separated by commas, and also by blanks standing between two entries' text: a
// line break that took a comma's place reads as a blank once the key-value reader has joined
// the lines (ini_document.h), and must not merge the entries on either side, which would move
// every later entry off its index. The empty or blank text has no entries.
std::vector<std::optional<std::int64_t>> parse_number_list_entries(std::string_view text);

}  // namespace rt
