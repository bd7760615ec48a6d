#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/level_layout.h"

namespace levels {

// The level file: one record after another, each opened by a `level N` line, one field per line.
//
//   ; a comment: a line whose first non-blank character is ';'
//   level 3
//   first_row 1
//   grid 1.1.1/...../...../..1../...../1.1.1
//   order (0,1) (2,1) (4,1) (0,6) (2,6) (4,6) (2,4)
//   candy_num 7
//   touch 3
//
// Further fields: `locks_input` (a flag), `extra KIND X Y` and `extra KIND X above_bottom_of
// SPRITE` (y is then 800 minus the sprite's height, resolved where the sprite table is known).
// `order` is only written where a level departs from the column order; `grid` needs `first_row`. A
// field may stand once per record (`extra` as often as needed); blank lines are ignored. A record
// without `grid` has no pieces, and one without `candy_num` or `touch` leaves those counts unset.
//
// Returns the records in file order, or nothing with a one-line message "line N: ..." in `error`.
std::optional<std::vector<LevelLayout>> parse_levels(std::string_view text, std::string& error);

// The highest level number a record may carry.
inline constexpr int kLastLevel = 601;

}  // namespace levels
