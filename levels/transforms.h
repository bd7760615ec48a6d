#pragma once

#include "levels/level_layout.h"

namespace levels {

// The two rules by which the last two level packs repeat earlier boards. Both work on grid numbers,
// never on pixels (the grid's steps are uneven), keep the pieces' kinds and creation order, copy
// candy_num and touch, and give a record without extras or input lock.

// Column c becomes column 4 - c; rows stay.
inline constexpr int mirrored_column(int column) { return 4 - column; }
// Row 0 stays; rows 1 and 6, 2 and 5, 3 and 4 trade places.
inline constexpr int turned_row(int row) { return row == 0 ? 0 : 7 - row; }

LevelLayout mirror_columns(const LevelLayout& source, int level_num);
LevelLayout turn_rows(const LevelLayout& source, int level_num);

}  // namespace levels
