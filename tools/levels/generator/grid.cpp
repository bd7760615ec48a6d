#include "tools/levels/generator/grid.h"

namespace generator {

namespace {

char piece_char(levels::PieceKind kind) {
  return kind == levels::PieceKind::no_obj ? '#' : static_cast<char>('0' + static_cast<int>(kind));
}

levels::PieceKind kind_of(char c) {
  return c == '#' ? levels::PieceKind::no_obj : static_cast<levels::PieceKind>(c - '0');
}

}  // namespace

Grid grid_of(const levels::LevelLayout& record) {
  Grid g;
  for (const levels::Piece& p : record.pieces) g.at(p.column, p.row) = piece_char(p.kind);
  return g;
}

std::vector<levels::Piece> pieces_in_column_order(const Grid& grid) {
  std::vector<levels::Piece> pieces;
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r)
      if (grid.at(c, r) != '.') pieces.push_back({kind_of(grid.at(c, r)), c, r});
  return pieces;
}

solver::Board board_of(const Grid& grid) {
  solver::Board b;
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) {
      char ch = grid.at(c, r);
      if (ch >= '1' && ch <= '4') b.size[solver::cell_of(c, r)] = static_cast<std::uint8_t>(ch - '0');
    }
  return b;
}

Counts counts_of(const Grid& grid) {
  Counts n;
  for (char ch : grid.cell) {
    if (ch == '1') ++n.little;
    if (ch == '2') ++n.medium;
    if (ch == '3') ++n.big;
    if (ch == '4') ++n.verybig;
    if (ch == '#') ++n.no_obj;
  }
  return n;
}

std::optional<int> first_row_of(const Grid& grid) {
  for (int top = 0; top + kBoardRows <= kRows; ++top) {
    bool fits = true;
    for (int r = 0; r < kRows && fits; ++r)
      for (int c = 0; c < kColumns && fits; ++c)
        fits = (grid.at(c, r) != '.') == (r >= top && r < top + kBoardRows);
    if (fits) return top;
  }
  return std::nullopt;
}

std::string grid_string(const Grid& grid, int first_row) {
  std::string s;
  for (int r = first_row; r < first_row + kBoardRows; ++r) {
    if (r > first_row) s += '/';
    for (int c = 0; c < kColumns; ++c) s += grid.at(c, r);
  }
  return s;
}

const char* placing_name(Placing placing) {
  switch (placing) {
    case Placing::as_is: return "unchanged";
    case Placing::row_higher: return "one row higher";
    case Placing::row_lower: return "one row lower";
    case Placing::mirror: return "column mirror";
    case Placing::turn: return "row turn";
    case Placing::upside_down: return "upside down";
    case Placing::mirror_turn: return "mirrored and turned";
  }
  return "?";
}

std::optional<Grid> placed(const Grid& grid, Placing placing) {
  auto turn_row = [](int r) { return r == 0 ? 0 : kRows - r; };
  Grid out;
  int top = kRows, bottom = -1;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c)
      if (grid.at(c, r) != '.') top = std::min(top, r), bottom = std::max(bottom, r);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      char ch = grid.at(c, r);
      if (ch == '.') continue;
      int nc = c, nr = r;
      switch (placing) {
        case Placing::as_is: break;
        case Placing::row_higher: nr = r - 1; break;
        case Placing::row_lower: nr = r + 1; break;
        case Placing::mirror: nc = kColumns - 1 - c; break;
        case Placing::turn: nr = turn_row(r); break;
        case Placing::upside_down: nr = top + bottom - r; break;
        case Placing::mirror_turn: nc = kColumns - 1 - c, nr = turn_row(r); break;
      }
      if (nr < 0 || nr >= kRows) return std::nullopt;
      out.at(nc, nr) = ch;
    }
  return out;
}

std::optional<int> distance(const Grid& a, const Grid& b) {
  int differ = 0;
  for (std::size_t i = 0; i < a.cell.size(); ++i) {
    if ((a.cell[i] == '.') != (b.cell[i] == '.')) return std::nullopt;
    differ += a.cell[i] != b.cell[i];
  }
  return differ;
}

int mirror_difference(const Grid& grid) {
  int differ = 0;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) differ += grid.at(c, r) != grid.at(kColumns - 1 - c, r);
  return differ;
}

int no_obj_row(const Grid& grid) {
  for (int r = 0; r < kRows; ++r) {
    int n = 0;
    for (int c = 0; c < kColumns; ++c) n += grid.at(c, r) == '#';
    if (n == kColumns) return r;
  }
  return -1;
}

int no_obj_column(const Grid& grid) {
  for (int c = 0; c < kColumns; ++c) {
    int n = 0, pieces = 0;
    for (int r = 0; r < kRows; ++r) n += grid.at(c, r) == '#', pieces += grid.at(c, r) != '.';
    if (pieces > 0 && n == pieces) return c;
  }
  return -1;
}

}  // namespace generator
