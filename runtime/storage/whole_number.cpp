#include "runtime/storage/whole_number.h"

#include <charconv>

namespace rt {

std::optional<std::int64_t> parse_whole_number(std::string_view text) {
  // One sign at most. from_chars reads a leading '-' itself but not '+', so a '+' is dropped
  // here; the digit check then refuses anything after it that is not a digit ("+-1").
  std::string_view digits = text;
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    digits = text;
  } else if (!text.empty() && text.front() == '-') {
    digits.remove_prefix(1);
  }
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
