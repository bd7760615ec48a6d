#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/level_layout.h"

namespace levels {

// The records of one level-layout block, found by exact level number within the block's range.
class RecordTable {
 public:
  RecordTable(int first, int last);
  int first() const { return first_; }
  int last() const { return last_; }
  // nullptr for a number outside the range or without a record.
  const LevelLayout* find(int level_num) const;
  // False when the number lies outside the range or already has a record.
  bool put(LevelLayout record);

 private:
  int first_, last_;
  std::vector<std::optional<LevelLayout>> slots_;
};

// The records of a level file for levels first..last; nothing, with a one-line message, when the
// text does not parse or names a level outside the range.
std::optional<RecordTable> build_table(std::string_view text, int first, int last,
                                       std::string& error);

// The same for a level file built into the program. Such a file is checked by the tests and the
// level tool on every build, so a fault in it is a broken build: it stops the program with the
// message rather than let the game run with levels missing.
RecordTable load_built_in_table(std::string_view file_name, std::string_view text, int first,
                                int last);

}  // namespace levels
