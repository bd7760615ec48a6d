#pragma once

#include <array>
#include <optional>

#include "levels/level_layout.h"
#include "tools/levels/board_facts.h"
#include "tools/levels/solver/board.h"

namespace generator {

using levels_tool::Counts;

inline constexpr int kColumns = 5;
inline constexpr int kRows = 7;
inline constexpr int kBoardRows = 6;  // every board of levels 12-400 fills six rows

// A board as the level files write it, one character a cell of the 5 x 7 grid: '.' no piece,
// '#' a no_obj, '1' to '4' a holder of that size. The board search swaps cells of it; every
// question about a board (its counts, its placings, its rows and columns of no_obj) is asked of
// the record it makes, with the level tool's own helpers.
struct Grid {
  std::array<char, kColumns * kRows> cell;
  Grid() { cell.fill('.'); }

  char at(int column, int row) const { return cell[row * kColumns + column]; }
  char& at(int column, int row) { return cell[row * kColumns + column]; }
  friend bool operator==(const Grid&, const Grid&) = default;
};

Grid grid_of(const levels::LevelLayout& record);
// The record of a grid: its pieces in column order (column 0 to 4, each from the top down), no
// counts.
levels::LevelLayout record_of(const Grid& grid);
solver::Board board_of(const Grid& grid);
Counts counts_of(const Grid& grid);

// The cells in which the board differs from its own column mirror (column c against 4 - c).
int mirror_difference(const Grid& grid);

// The six rows a full board stands on, from its top row; nothing when the pieces do not fill six
// consecutive rows of all five columns.
std::optional<int> first_row_of(const Grid& grid);

}  // namespace generator
