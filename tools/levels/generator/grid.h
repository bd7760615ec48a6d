#pragma once

#include <array>
#include <optional>
#include <string>

#include "levels/level_layout.h"
#include "tools/levels/board_facts.h"
#include "tools/levels/solver/board.h"

namespace generator {

using levels_tool::Counts;

inline constexpr int kColumns = 5;
inline constexpr int kRows = 7;
inline constexpr int kBoardRows = 6;  // every board of levels 12-400 fills six rows

// A board as the level files write it, one character a cell of the 5 x 7 grid: '.' no piece,
// '#' a no_obj, '1' to '4' a holder of that size. This is the form in which boards are compared
// (a no_obj and an empty cell differ) and written out.
struct Grid {
  std::array<char, kColumns * kRows> cell;
  Grid() { cell.fill('.'); }

  char at(int column, int row) const { return cell[row * kColumns + column]; }
  char& at(int column, int row) { return cell[row * kColumns + column]; }
  friend bool operator==(const Grid&, const Grid&) = default;
};

Grid grid_of(const levels::LevelLayout& record);
// The pieces of a grid in column order: column 0 to 4, each column from the top down.
std::vector<levels::Piece> pieces_in_column_order(const Grid& grid);
solver::Board board_of(const Grid& grid);
Counts counts_of(const Grid& grid);

// The six rows a full board stands on, from its top row; nothing when the pieces do not fill six
// consecutive rows of all five columns.
std::optional<int> first_row_of(const Grid& grid);

// "22222/21212/..." over six rows from `first_row`.
std::string grid_string(const Grid& grid, int first_row);

// The ways the level statements place one board over another: as it stands, one row higher or
// lower, under the column mirror (column c to 4 - c), under the row turn (row 0 stays, row r to
// 7 - r), upside down within its own six rows, and mirrored and turned.
enum class Placing { as_is, row_higher, row_lower, mirror, turn, upside_down, mirror_turn };
inline constexpr std::array kAllPlacings{Placing::as_is,     Placing::row_higher,
                                         Placing::row_lower, Placing::mirror,
                                         Placing::turn,      Placing::upside_down,
                                         Placing::mirror_turn};
const char* placing_name(Placing placing);

// The board placed; nothing when a shift would take a piece off the grid.
std::optional<Grid> placed(const Grid& grid, Placing placing);

// The cells in which two boards differ, counted only where both stand on the same cells (a board
// on rows 0-5 and one on rows 1-6 cannot repeat each other): nothing otherwise.
std::optional<int> distance(const Grid& a, const Grid& b);

// Cells in which the board differs from its own column mirror (0 to 24: column 2 is its own).
int mirror_difference(const Grid& grid);

// A whole row or column of no_obj within the board's six rows; -1 for none.
int no_obj_row(const Grid& grid);
int no_obj_column(const Grid& grid);

}  // namespace generator
