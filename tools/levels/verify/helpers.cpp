/*
 * Reads single boards for the level checks: what stands on a cell, whether rows are full, whether
 * a board is symmetric, where a row or column is all '#'. The symmetry and '#' tests look at cells
 * through piece_char, and three of them keep to the rows that used_rows finds. The functions named
 * *_fault return empty text when the rule is kept.
 */
#include "tools/levels/verify/helpers.h"

#include <algorithm>
#include <array>

#include "levels/grid_text.h"
#include "tools/levels/board_facts.h"

namespace levels_tool {

namespace {

// fills_rows_fault needs this test before it indexes by cell; used_rows ignores the pieces that
// fail it.
bool on_grid(const levels::Piece& p) {
  return p.column >= 0 && p.column < levels::kColumns && p.row >= 0 && p.row < levels::kRows;
}

// The rows that hold at least one piece, top to bottom.
std::vector<int> used_rows(const levels::LevelLayout& record) {
  std::vector<int> rows;
  for (const levels::Piece& p : record.pieces)
    if (on_grid(p) && std::find(rows.begin(), rows.end(), p.row) == rows.end())
      rows.push_back(p.row);
  // Pieces come in creation order, so the rows must be sorted before front() and back() can serve
  // as top and bottom.
  std::sort(rows.begin(), rows.end());
  return rows;
}

}  // namespace

// If two pieces share a cell, the first in the list is the one shown.
char piece_char(const levels::LevelLayout& record, int column, int row) {
  for (const levels::Piece& p : record.pieces)
    if (p.column == column && p.row == row) return levels::grid_char(p.kind);
  return '.';
}

// The rows given must be on the grid, since they index on_cell. A cell needs exactly one piece: 0
// and 2 are both faults.
std::string fills_rows_fault(const levels::LevelLayout& record, std::span<const int> rows) {
  std::array<int, levels::kColumns * levels::kRows> on_cell{};
  for (const levels::Piece& p : record.pieces) {
    if (!on_grid(p)) return "has a piece off the grid";
    if (std::find(rows.begin(), rows.end(), p.row) == rows.end())
      return "has a piece on row " + std::to_string(p.row);
    ++on_cell[static_cast<std::size_t>(p.row * levels::kColumns + p.column)];
  }
  for (int row : rows)
    for (int column = 0; column < levels::kColumns; ++column)
      if (on_cell[static_cast<std::size_t>(row * levels::kColumns + column)] != 1)
        return "has " +
               std::to_string(on_cell[static_cast<std::size_t>(row * levels::kColumns + column)]) +
               " pieces on " + cell_text(column, row);
  return {};
}

std::string column_order_fault(const levels::LevelLayout& record) {
  for (std::size_t i = 1; i < record.pieces.size(); ++i) {
    const levels::Piece& a = record.pieces[i - 1];
    const levels::Piece& b = record.pieces[i];
    // Comparing neighbours is enough to prove the whole order. The `>=` on rows makes two
    // successive pieces on one cell a fault too.
    if (a.column > b.column || (a.column == b.column && a.row >= b.row))
      return "creates " + cell_text(b.column, b.row) + " after " + cell_text(a.column, a.row);
  }
  return {};
}

std::string range_fault(const char* what, int value, int low, int high) {
  if (value >= low && value <= high) return {};
  return std::string(what) + " " + std::to_string(value) + " outside " + std::to_string(low) + "-" +
         std::to_string(high);
}

bool reads_same_left_right(const levels::LevelLayout& record) {
  // Column 2 is its own mirror, so comparing columns 0 and 1 with 4 and 3 covers all five.
  for (int row : used_rows(record))
    for (int column = 0; column < 2; ++column)
      if (piece_char(record, column, row) != piece_char(record, 4 - column, row)) return false;
  return true;
}

bool reads_same_top_bottom(const levels::LevelLayout& record) {
  const std::vector<int> rows = used_rows(record);
  if (rows.empty()) return true;
  // The mirror line is the middle of the used rows, not of the grid: with rows 1 to 6 in use, row
  // 2 is compared with 1 + 6 - 2 = 5.
  const int top = rows.front(), bottom = rows.back();
  for (int row = top; row <= bottom; ++row)
    for (int column = 0; column < levels::kColumns; ++column)
      if (piece_char(record, column, row) != piece_char(record, column, top + bottom - row))
        return false;
  return true;
}

int all_no_obj_row(const levels::LevelLayout& record) {
  for (int row = 0; row < levels::kRows; ++row) {
    bool all = true;
    for (int column = 0; column < levels::kColumns && all; ++column)
      all = piece_char(record, column, row) == '#';
    if (all) return row;
  }
  return -1;
}

int all_no_obj_column(const levels::LevelLayout& record) {
  const std::vector<int> rows = used_rows(record);
  // Without this the inner loop would run over no rows and leave `all` true, giving column 0 for
  // an empty board.
  if (rows.empty()) return -1;
  for (int column = 0; column < levels::kColumns; ++column) {
    bool all = true;
    for (int row : rows) all = all && piece_char(record, column, row) == '#';
    if (all) return column;
  }
  return -1;
}

std::string grid_of(const levels::LevelLayout& record, int first_row, int rows) {
  std::string text;
  // The last row is included: 3 rows from row 4 are rows 4, 5 and 6.
  for (const std::string& row : levels::grid_rows(record.pieces, first_row, first_row + rows - 1)) {
    if (!text.empty()) text += '/';
    text += row;
  }
  return text;
}

bool same_board_and_counts(const levels::LevelLayout& a, const levels::LevelLayout& b) {
  // The lists compare element by element, so the same board created in another order counts as
  // different. level_num takes no part, so two different levels can match.
  return a.pieces == b.pieces && a.candy_num == b.candy_num && a.touch == b.touch &&
         a.extras == b.extras && a.locks_input == b.locks_input;
}

}  // namespace levels_tool
