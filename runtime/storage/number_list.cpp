/*
 * Joins whole numbers with commas and splits them again, leaving each number's form to
 * whole_number.h.
 */
#include "runtime/storage/number_list.h"

#include "runtime/storage/text_trim.h"
#include "runtime/storage/whole_number.h"

namespace rt {

std::string format_number_list(const std::vector<std::int64_t>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ',';
    text += format_whole_number(values[i]);
  }
  return text;
}

std::optional<std::vector<std::int64_t>> parse_number_list(std::string_view text) {
  std::vector<std::int64_t> values;
  // Blank text must be caught here, or the loop would refuse it as an empty entry.
  if (trim_blanks(text).empty()) return values;
  while (true) {
    std::size_t comma = text.find(',');
    std::optional<std::int64_t> value = parse_whole_number(trim_blanks(text.substr(0, comma)));
    if (!value) return std::nullopt;
    values.push_back(*value);
    // For "1," the comma leads to another pass, which reads the empty rest and gives nullopt.
    if (comma == std::string_view::npos) return values;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace rt
