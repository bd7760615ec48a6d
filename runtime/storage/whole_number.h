#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// The text form of a whole number in the saved files: an optional sign ('+' or '-') and one or
// more decimal digits, nothing else (no blanks, no fraction, no exponent), within the range of a
// 64-bit signed number. Anything else is no number and gives nullopt, so a caller can fall back
// to its default instead of reading half a value.
std::optional<std::int64_t> parse_whole_number(std::string_view text);

// Plain decimal digits with a '-' for negatives: the form parse_whole_number reads back.
std::string format_whole_number(std::int64_t value);

}  // namespace rt
