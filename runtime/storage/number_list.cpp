/*
 * Writes whole numbers as comma-separated text and reads them back, either strictly or entry by
 * entry. Both readers cut one piece per comma and return on the pass that finds none, so the text
 * after the last comma counts as a piece even when empty.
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
  // Without this, an empty text would be one empty entry and give nullopt instead of an empty
  // list.
  if (trim_blanks(text).empty()) return values;
  while (true) {
    std::size_t comma = text.find(',');
    std::optional<std::int64_t> value = parse_whole_number(trim_blanks(text.substr(0, comma)));
    if (!value) return std::nullopt;
    values.push_back(*value);
    if (comma == std::string_view::npos) return values;
    text.remove_prefix(comma + 1);
  }
}

std::vector<std::optional<std::int64_t>> parse_number_list_entries(std::string_view text) {
  std::vector<std::optional<std::int64_t>> entries;
  if (trim_blanks(text).empty()) return entries;
  while (true) {
    const std::size_t comma = text.find(',');
    std::string_view piece = trim_blanks(text.substr(0, comma));
    // One entry, or several where blanks stand inside the piece.
    do {
      // The body runs at least once, so an empty piece still adds its nullopt: "1,,2" gives 1,
      // nullopt, 2, and "0,3 2,4" gives four numbers.
      std::size_t blank = 0;
      while (blank < piece.size() && !is_blank(piece[blank])) ++blank;
      entries.push_back(parse_whole_number(piece.substr(0, blank)));
      piece = trim_blanks(piece.substr(blank));
    } while (!piece.empty());
    if (comma == std::string_view::npos) return entries;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace rt
