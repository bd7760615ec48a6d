// Any bytes, read as a stored number list and as a whole number. A list that parses must write
// out and read back the same; a whole number must be exactly what a plain model of the form
// (optional sign, digits, within 64 bits) says it is.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/storage/number_list.h"
#include "runtime/storage/whole_number.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

__extension__ typedef __int128 Wide;

// The form of whole_number.h, written the slow and obvious way.
std::optional<std::int64_t> model_whole_number(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  Wide value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > Wide{1} << 64) return std::nullopt;  // far enough past either limit
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<std::int64_t>::min() ||
      value > std::numeric_limits<std::int64_t>::max())
    return std::nullopt;
  return static_cast<std::int64_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);

  FUZZ_CHECK(rt::parse_whole_number(bytes) == model_whole_number(bytes));

  std::optional<std::vector<std::int64_t>> list = rt::parse_number_list(bytes);
  if (list) {
    std::string text = rt::format_number_list(*list);
    std::optional<std::vector<std::int64_t>> again = rt::parse_number_list(text);
    FUZZ_CHECK(again && *again == *list);
    FUZZ_CHECK(rt::format_number_list(*again) == text);
    // Read entry by entry, a well-formed list gives the same numbers.
    const std::vector<std::optional<std::int64_t>> entries = rt::parse_number_list_entries(bytes);
    FUZZ_CHECK(entries.size() == list->size());
    for (std::size_t i = 0; i < entries.size() && i < list->size(); ++i)
      FUZZ_CHECK(entries[i] == (*list)[i]);
  } else {
    rt::parse_number_list_entries(bytes);  // a damaged list reads, whatever it holds
  }
  return 0;
}
