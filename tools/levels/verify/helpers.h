#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "levels/level_layout.h"

namespace levels_tool {

// Small questions that several checks of `verify` ask of a board. Each *_fault function returns
// empty text when the board keeps the property, else what breaks it.

// The grid character on a cell, '.' when no piece stands there.
char piece_char(const levels::LevelLayout& record, int column, int row);

// Exactly one piece on every cell of `rows` in all five columns, and none on another row.
std::string fills_rows_fault(const levels::LevelLayout& record, std::span<const int> rows);
inline std::string fills_rows_fault(const levels::LevelLayout& record,
                                    std::initializer_list<int> rows) {
  return fills_rows_fault(record, std::span<const int>(rows.begin(), rows.size()));
}

// The pieces come column by column from column 0, each column from its top row down.
std::string column_order_fault(const levels::LevelLayout& record);

// "medium 21 outside 0-20", or empty text.
std::string range_fault(const char* what, int value, int low, int high);

// The board reads the same from left to right as from right to left (the rows used, in place).
bool reads_same_left_right(const levels::LevelLayout& record);
// The board reads the same from top to bottom as from bottom to top, within the rows it uses.
bool reads_same_top_bottom(const levels::LevelLayout& record);

// A row or a column of the board whose every cell holds a no_obj; -1 for none.
int all_no_obj_row(const levels::LevelLayout& record);
int all_no_obj_column(const levels::LevelLayout& record);

// The grid string of the board from `first_row` over `rows` rows.
std::string grid_of(const levels::LevelLayout& record, int first_row, int rows);

// Two records lay the same pieces in the same order with the same counts.
bool same_board_and_counts(const levels::LevelLayout& a, const levels::LevelLayout& b);

}  // namespace levels_tool
