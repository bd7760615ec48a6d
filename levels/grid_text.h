#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "levels/level_layout.h"

namespace levels {

// A cell of the board grid, as the creation orders name them: (column, row).
struct Cell {
  int column = 0;
  int row = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

inline constexpr int kColumns = 5;
inline constexpr int kRows = 7;

// A grid string tells a board row by row from `first_row` down: five characters per row for
// columns 0 to 4, rows separated by '/'. '.' is an empty cell, 1 to 4 a holder of that size and
// '#' a no_obj. The pieces come back in column order (column 0 to 4, each from the top row down),
// which is the creation order of every level that names no other.
//
// Every function here reports a fault as a one-line message in `error` and returns nothing; none
// of them throws or reads past its input, so they are safe on any text a user types.
std::optional<std::vector<Piece>> parse_grid_cells(std::string_view grid, int first_row,
                                                   std::string& error);

// A creation order: cells written "(column,row)", separated by spaces, e.g. "(0,1) (2,1) (4,1)".
std::optional<std::vector<Cell>> parse_order(std::string_view text, std::string& error);

// Puts `pieces` into the creation order `order`, which must name every piece's cell exactly once
// and no other cell.
std::optional<std::vector<Piece>> apply_order(const std::vector<Piece>& pieces,
                                              std::span<const Cell> order, std::string& error);

// The three steps above in one: a grid string and an optional order text (empty for column order).
std::optional<std::vector<Piece>> parse_grid(std::string_view grid, int first_row,
                                             std::string_view order, std::string& error);

// The pieces in column order: the order a record lists unless it departs from it.
std::vector<Piece> in_column_order(std::vector<Piece> pieces);
bool is_column_order(std::span<const Piece> pieces);

// The character that a grid string uses for a piece kind.
char grid_char(PieceKind kind);

// The rows from `first_row` to `last_row` of a board as grid-string rows (five characters each).
std::vector<std::string> grid_rows(std::span<const Piece> pieces, int first_row, int last_row);

// The grid string of a board, from its top piece's row to its bottom piece's row; `first_row`
// receives the number of the top row. Empty text (and first_row 0) for a board without pieces.
std::string grid_string(std::span<const Piece> pieces, int& first_row);

}  // namespace levels
