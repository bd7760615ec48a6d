#include "runtime/storage/whole_number.h"

#include <charconv>

namespace rt {

std::optional<std::int64_t> parse_whole_number(std::string_view text) {
  // from_chars accepts a leading '-' but not '+'; a '+' is dropped here, and a second sign
  // after it ("+-1") is refused by the digit check below.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string format_whole_number(std::int64_t value) { return std::to_string(value); }

}  // namespace rt
