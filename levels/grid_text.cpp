/*
 * Converts boards between grid text and lists of pieces, in both directions. For reading,
 * parse_grid chains three steps: parse_grid_cells turns characters into pieces, parse_order turns
 * the order text into cells, and apply_order matches the two. For writing, grid_string finds the
 * rows in use and joins what grid_rows and grid_char draw. No state is kept between calls; a
 * reading step that fails fills the caller's error string, and one that succeeds leaves it
 * untouched.
 */
#include "levels/grid_text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace levels {

namespace {

std::string cell_text(int column, int row) {
  return "(" + std::to_string(column) + "," + std::to_string(row) + ")";
}

// A character as it may be shown inside quotes in a message: printable ASCII as itself, anything
// else by its code, so that a stray byte cannot garble the one-line message.
std::string shown_char(char c) {
  // Where char is signed, byte 0xE9 would be negative and show as -23; the conversion makes it
  // 233.
  const auto u = static_cast<unsigned char>(c);
  if (u >= 0x20 && u < 0x7f) return std::string("'") + c + "'";
  return "byte " + std::to_string(u);
}

bool is_space(char c) { return c == ' ' || c == '\t'; }

void skip_spaces(std::string_view text, std::size_t& at) {
  while (at < text.size() && is_space(text[at])) ++at;
}

// A whole number of at most a few digits at `at`; false when there is none.
bool read_number(std::string_view text, std::size_t& at, int& value) {
  const char* begin = text.data() + at;
  const char* end = text.data() + text.size();
  // from_chars would accept a leading minus, so the first character must be a digit. Callers
  // therefore test only the upper bounds of what they read.
  if (begin == end || *begin < '0' || *begin > '9') return false;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // A number too large for int ends here, with `at` still on its first digit.
  if (ec != std::errc()) return false;
  at += static_cast<std::size_t>(ptr - begin);
  return true;
}

// An empty cell '.' yields nothing here too, so parse_grid_cells has to skip it before asking.
std::optional<PieceKind> kind_of_char(char c) {
  switch (c) {
    case '1':
      return PieceKind::little_obj;
    case '2':
      return PieceKind::medium_obj;
    case '3':
      return PieceKind::big_obj;
    case '4':
      return PieceKind::verybig_obj;
    case '#':
      return PieceKind::no_obj;
    default:
      return std::nullopt;
  }
}

}  // namespace

char grid_char(PieceKind kind) {
  switch (kind) {
    case PieceKind::little_obj:
      return '1';
    case PieceKind::medium_obj:
      return '2';
    case PieceKind::big_obj:
      return '3';
    case PieceKind::verybig_obj:
      return '4';
    case PieceKind::no_obj:
      return '#';
  }
  return '#';
}

std::optional<std::vector<Piece>> parse_grid_cells(std::string_view grid, int first_row,
                                                   std::string& error) {
  if (first_row < 0 || first_row >= kRows) {
    error = "first row " + std::to_string(first_row) + " is off the board (rows 0 to 6)";
    return std::nullopt;
  }
  if (grid.empty()) {
    error = "the grid is empty";
    return std::nullopt;
  }
  std::vector<Piece> pieces;
  int row = first_row;
  std::size_t start = 0;
  // One pass per row, ending after the row that no '/' follows. A trailing '/' opens one more,
  // empty row, which then fails the row or length check.
  while (true) {
    const std::size_t slash = grid.find('/', start);
    const std::string_view line = grid.substr(
        start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    // Messages count grid rows from 1 but board rows from 0: with first_row 2, the third line of
    // the grid is grid row 3 and board row 4.
    const int shown = row - first_row + 1;
    // From first_row 5 only rows 5 and 6 fit (7 - 5 = 2), so a third line is refused before its
    // characters are looked at.
    if (row >= kRows) {
      error = "the grid has more than " + std::to_string(kRows - first_row) + " rows from row " +
              std::to_string(first_row) + "; the board's last row is 6";
      return std::nullopt;
    }
    if (line.size() != kColumns) {
      error = "grid row " + std::to_string(shown) + " (board row " + std::to_string(row) +
              ") has " + std::to_string(line.size()) + " characters, expected 5";
      return std::nullopt;
    }
    for (int column = 0; column < kColumns; ++column) {
      const char c = line[static_cast<std::size_t>(column)];
      if (c == '.') continue;
      const auto kind = kind_of_char(c);
      if (!kind) {
        error = "grid row " + std::to_string(shown) + " column " + std::to_string(column) +
                " has " + shown_char(c) + "; expected one of . 1 2 3 4 #";
        return std::nullopt;
      }
      pieces.push_back({*kind, column, row});
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
    ++row;
  }
  // The pieces were gathered row by row. "1...1/1...." from row 0 gives (0,0), (4,0), (0,1), and
  // the sort makes it (0,0), (0,1), (4,0).
  return in_column_order(std::move(pieces));
}

std::optional<std::vector<Cell>> parse_order(std::string_view text, std::string& error) {
  std::vector<Cell> cells;
  std::size_t at = 0;
  while (true) {
    skip_spaces(text, at);
    if (at == text.size()) break;
    const std::size_t cell_start = at;
    // Quotes up to 12 characters from the start of the faulty cell, not from the character that
    // failed, so the message shows which cell is meant.
    auto fail = [&](const std::string& what) {
      const std::size_t shown = std::min<std::size_t>(text.size() - cell_start, 12);
      error = "order: " + what + " at \"" + std::string(text.substr(cell_start, shown)) + "\"";
      for (char& c : error)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
      return std::nullopt;
    };
    Cell cell;
    if (text[at] != '(') return fail("expected a cell \"(column,row)\"");
    ++at;
    skip_spaces(text, at);
    if (!read_number(text, at, cell.column)) return fail("expected a column number");
    skip_spaces(text, at);
    if (at == text.size() || text[at] != ',') return fail("expected ',' after the column");
    ++at;
    skip_spaces(text, at);
    if (!read_number(text, at, cell.row)) return fail("expected a row number");
    skip_spaces(text, at);
    if (at == text.size() || text[at] != ')') return fail("expected ')' after the row");
    ++at;
    if (cell.column >= kColumns || cell.row >= kRows) {
      error = "order: cell " + cell_text(cell.column, cell.row) +
              " is off the board (columns 0 to 4, rows 0 to 6)";
      return std::nullopt;
    }
    cells.push_back(cell);
  }
  // Blank text is an error here, which is why parse_grid looks for a blank order before it calls
  // this.
  if (cells.empty()) {
    error = "order: no cells given";
    return std::nullopt;
  }
  return cells;
}

std::optional<std::vector<Piece>> apply_order(const std::vector<Piece>& pieces,
                                              std::span<const Cell> order, std::string& error) {
  // Which piece stands on each cell, and whether the order has named it yet.
  std::array<int, kColumns * kRows> piece_at;
  // -1 marks an empty cell, since 0 is the index of the first piece. Cells are numbered row * 5 +
  // column, so (4,6) is 34, the last of 35. The numbers are used unchecked: pieces and order cells
  // must lie on the board.
  piece_at.fill(-1);
  for (std::size_t i = 0; i < pieces.size(); ++i)
    piece_at[static_cast<std::size_t>(pieces[i].row * kColumns + pieces[i].column)] =
        static_cast<int>(i);
  std::array<bool, kColumns * kRows> named{};
  std::vector<Piece> ordered;
  ordered.reserve(pieces.size());
  for (const Cell& cell : order) {
    const auto index = static_cast<std::size_t>(cell.row * kColumns + cell.column);
    if (piece_at[index] < 0) {
      error = "order names " + cell_text(cell.column, cell.row) + ", which holds no piece";
      return std::nullopt;
    }
    // Refusing repeats here and missing pieces in the loop below makes the result hold each piece
    // exactly once.
    if (named[index]) {
      error = "order names " + cell_text(cell.column, cell.row) + " twice";
      return std::nullopt;
    }
    named[index] = true;
    ordered.push_back(pieces[static_cast<std::size_t>(piece_at[index])]);
  }
  for (const Piece& p : pieces) {
    if (!named[static_cast<std::size_t>(p.row * kColumns + p.column)]) {
      error = "order misses the piece at " + cell_text(p.column, p.row) + " (the board has " +
              std::to_string(pieces.size()) + " pieces, the order names " +
              std::to_string(order.size()) + ")";
      return std::nullopt;
    }
  }
  return ordered;
}

std::optional<std::vector<Piece>> parse_grid(std::string_view grid, int first_row,
                                             std::string_view order, std::string& error) {
  auto pieces = parse_grid_cells(grid, first_row, error);
  if (!pieces) return std::nullopt;
  // Without an order the pieces stay in the column order that parse_grid_cells gave them.
  if (order.find_first_not_of(" \t") == std::string_view::npos) return pieces;
  const auto cells = parse_order(order, error);
  if (!cells) return std::nullopt;
  return apply_order(*pieces, *cells, error);
}

std::vector<Piece> in_column_order(std::vector<Piece> pieces) {
  std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
    return a.column != b.column ? a.column < b.column : a.row < b.row;
  });
  return pieces;
}

// Uses the same comparison as in_column_order; the two must change together, or a freshly sorted
// board could be reported as out of order.
bool is_column_order(std::span<const Piece> pieces) {
  return std::is_sorted(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
    return a.column != b.column ? a.column < b.column : a.row < b.row;
  });
}

std::vector<std::string> grid_rows(std::span<const Piece> pieces, int first_row, int last_row) {
  std::vector<std::string> rows;
  for (int row = first_row; row <= last_row; ++row) rows.emplace_back(kColumns, '.');
  for (const Piece& p : pieces) {
    // Pieces outside the asked rows are left out, which also keeps both indices below within
    // bounds.
    if (p.row < first_row || p.row > last_row || p.column < 0 || p.column >= kColumns) continue;
    rows[static_cast<std::size_t>(p.row - first_row)][static_cast<std::size_t>(p.column)] =
        grid_char(p.kind);
  }
  return rows;
}

std::string grid_string(std::span<const Piece> pieces, int& first_row) {
  first_row = 0;
  // Without this return, an empty board would leave first_row at 7, the starting value of `top`.
  if (pieces.empty()) return {};
  // Both start beyond the opposite edge, so the first piece sets them both. Pieces in rows 1 and 3
  // give three rows of text, the middle one ".....", and first_row 1.
  int top = kRows, bottom = -1;
  for (const Piece& p : pieces) {
    top = std::min(top, p.row);
    bottom = std::max(bottom, p.row);
  }
  first_row = top;
  std::string text;
  for (const std::string& row : grid_rows(pieces, top, bottom)) {
    if (!text.empty()) text += '/';
    text += row;
  }
  return text;
}

}  // namespace levels
