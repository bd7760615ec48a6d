/*
 * Stores level records in a vector indexed by level number minus the first number, so a lookup is
 * a range check and one index. Text goes through parse_levels, then each record is moved into its
 * slot; a single refused record fails the whole table. The built-in loader turns that failure into
 * an abort.
 */
#include "levels/record_table.h"

#include <cstdio>
#include <cstdlib>

#include "levels/level_file.h"

namespace levels {

// Both ends are inclusive, hence the + 1: 200 to 400 gives 201 slots, all empty at first.
RecordTable::RecordTable(int first, int last)
    : first_(first), last_(last), slots_(static_cast<std::size_t>(last - first + 1)) {}

const LevelLayout* RecordTable::find(int level_num) const {
  if (level_num < first_ || level_num > last_) return nullptr;
  const auto& slot = slots_[static_cast<std::size_t>(level_num - first_)];
  return slot ? &*slot : nullptr;
}

bool RecordTable::put(LevelLayout record) {
  if (record.level_num < first_ || record.level_num > last_) return false;
  auto& slot = slots_[static_cast<std::size_t>(record.level_num - first_)];
  if (slot) return false;
  slot = std::move(record);
  return true;
}

std::optional<RecordTable> build_table(std::string_view text, int first, int last,
                                       std::string& error) {
  auto records = parse_levels(text, error);
  if (!records) return std::nullopt;
  RecordTable table(first, last);
  for (auto& record : *records) {
    // Read before the move, because the message below still needs the number once the record has
    // been given away.
    const int n = record.level_num;
    if (!table.put(std::move(record))) {
      error = "level " + std::to_string(n) + " lies outside this file's levels " +
              std::to_string(first) + " to " + std::to_string(last);
      return std::nullopt;
    }
  }
  return table;
}

RecordTable load_built_in_table(std::string_view file_name, std::string_view text, int first,
                                int last) {
  std::string error;
  auto table = build_table(text, first, last, error);
  if (!table) {
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(file_name.size()), file_name.data(),
                 error.c_str());
    std::abort();
  }
  return std::move(*table);
}

}  // namespace levels
