/*
 * Converts between piece records and character grids. board_of and counts_of both go through
 * record_of, so a change to its character mapping reaches the solver and the counts alike.
 */
#include "tools/levels/generator/grid.h"

#include "levels/grid_text.h"

namespace generator {

Grid grid_of(const levels::LevelLayout& record) {
  Grid g;
  for (const levels::Piece& p : record.pieces) g.at(p.column, p.row) = levels::grid_char(p.kind);
  return g;
}

levels::LevelLayout record_of(const Grid& grid) {
  levels::LevelLayout out;
  for (int c = 0; c < kColumns; ++c)
    for (int row = 0; row < kRows; ++row) {
      char ch = grid.at(c, row);
      if (ch == '.') continue;
      // Whatever is neither '.' nor '#' is read as a digit, so '3' becomes the kind numbered 3.
      auto kind = ch == '#' ? levels::PieceKind::no_obj : static_cast<levels::PieceKind>(ch - '0');
      out.pieces.push_back({kind, c, row});
    }
  return out;
}

solver::Board board_of(const Grid& grid) { return solver::board_from_pieces(record_of(grid).pieces); }

Counts counts_of(const Grid& grid) { return levels_tool::count_pieces(record_of(grid)); }

int mirror_difference(const Grid& grid) {
  int n = 0;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) n += grid.at(c, r) != grid.at(kColumns - 1 - c, r);
  return n;
}

std::optional<int> first_row_of(const Grid& grid) {
  for (int top = 0; top + kBoardRows <= kRows; ++top) {
    bool fits = true;
    // A cell must hold a piece exactly when its row lies in the window: for top 1, row 0 is empty
    // and rows 1 to 6 are full.
    for (int r = 0; r < kRows && fits; ++r)
      for (int c = 0; c < kColumns && fits; ++c)
        fits = (grid.at(c, r) != '.') == (r >= top && r < top + kBoardRows);
    if (fits) return top;
  }
  return std::nullopt;
}

}  // namespace generator
