/*
 * Converts boards between their forms: level pieces or a grid string into a Board, a Board into a
 * compact key or back into a grid string. parse_grid and parse_cells stop at the first mistake,
 * describe it through fail and return nullopt. Cells are addressed by cell_of throughout, so bit,
 * array index and key position agree.
 */
#include "tools/levels/solver/board.h"

#include <bit>
#include <cctype>

namespace solver {

int Board::holders() const { return std::popcount(occupied()); }

std::uint64_t Board::occupied() const {
  std::uint64_t mask = 0;
  for (int c = 0; c < kCells; ++c)
    if (size[c] != 0) mask |= std::uint64_t{1} << c;
  return mask;
}

BoardKey key_of(const Board& board) {
  BoardKey k;
  // Three bits hold a size from 0 to 4. The first 21 cells fill 63 bits of lo and the other 14
  // take 42 bits of hi, so different boards get different keys: size 3 on cell 22 adds 3 << 3 = 24
  // to hi. Each size is widened to 64 bits before the shift, which would overflow an int.
  for (int c = 0; c < 21; ++c) k.lo |= std::uint64_t{board.size[c]} << (3 * c);
  for (int c = 21; c < kCells; ++c) k.hi |= std::uint64_t{board.size[c]} << (3 * (c - 21));
  return k;
}

Board board_from_pieces(std::span<const levels::Piece> pieces) {
  Board b;
  for (const levels::Piece& p : pieces) {
    // A piece off the grid is skipped, as it has no cell to index.
    if (p.column < 0 || p.column >= kColumns || p.row < 0 || p.row >= kRows) continue;
    // The kind's enum value is stored as the size, so the enum's numbering must match the sizes in
    // Board. A later piece on the same cell replaces the earlier one.
    b.size[cell_of(p.column, p.row)] = static_cast<std::uint8_t>(static_cast<int>(p.kind));
  }
  return b;
}

namespace {

// The message is dropped when the caller passed no place for it.
bool fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

}  // namespace

std::optional<Board> parse_grid(std::string_view grid, int first_row, std::string* error) {
  if (first_row < 0 || first_row >= kRows) {
    fail(error, "first row must lie in 0-6");
    return std::nullopt;
  }
  Board b;
  int row = first_row;
  std::size_t start = 0;
  // Each turn reads one row, and the last is the one with no slash after it. An empty grid or a
  // trailing slash therefore yields an empty row, which the length test refuses.
  while (true) {
    std::size_t slash = grid.find('/', start);
    std::string_view line = grid.substr(start, slash == std::string_view::npos ? grid.npos
                                                                               : slash - start);
    // Tested before the row is stored: with first_row 5, a third row would be row 7, past the end
    // of the array.
    if (row >= kRows) {
      fail(error, "grid runs past row 6");
      return std::nullopt;
    }
    if (line.size() != kColumns) {
      fail(error, "grid row " + std::to_string(row) + " must have 5 cells");
      return std::nullopt;
    }
    for (int column = 0; column < kColumns; ++column) {
      char ch = line[column];
      // Both characters leave the cell at 0, so a no_obj becomes an empty cell.
      if (ch == '.' || ch == '#') continue;
      if (ch < '1' || ch > '4') {
        // The unsigned value keeps bytes above 127 from being negative; unprintable ones are shown
        // by number.
        const auto byte = static_cast<unsigned char>(ch);
        fail(error, "grid row " + std::to_string(row) + " column " + std::to_string(column) +
                        (byte >= 0x20 && byte < 0x7f ? std::string(" has '") + ch + "'"
                                                     : " has byte " + std::to_string(byte)) +
                        ", none of . # 1 2 3 4");
        return std::nullopt;
      }
      b.size[cell_of(column, row)] = static_cast<std::uint8_t>(ch - '0');
    }
    ++row;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return b;
}

std::optional<std::vector<std::pair<int, int>>> parse_cells(std::string_view text,
                                                           std::string* error) {
  std::vector<std::pair<int, int>> cells;
  std::size_t i = 0;
  auto skip_space = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == ',' || text[i] == '\t')) ++i;
  };
  auto number = [&](int& out) {
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    out = 0;
    // The limit of 100 stops after three digits at most, so out cannot overflow. "1234" reads as
    // 123, and the 4 left over then fails as malformed.
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && out < 100)
      out = out * 10 + (text[i++] - '0');
    return true;
  };
  while (true) {
    skip_space();
    if (i >= text.size()) break;
    int c = 0, r = 0;
    // Once ok is false the later steps read nothing more, so one test at the end covers them all.
    // Spaces inside the brackets are refused: "(1, 2)" fails at the second number.
    bool ok = text[i] == '(';
    if (ok) ++i;
    ok = ok && number(c);
    if (ok && i < text.size() && text[i] == ',') ++i; else ok = false;
    ok = ok && number(r);
    if (ok && i < text.size() && text[i] == ')') ++i; else ok = false;
    if (!ok) {
      fail(error, "cells must be written (column,row)");
      return std::nullopt;
    }
    // Only the upper limits need a test, since number reads digits alone and never gives a
    // negative.
    if (c >= kColumns || r >= kRows) {
      fail(error, "cell (" + std::to_string(c) + "," + std::to_string(r) + ") is off the grid");
      return std::nullopt;
    }
    cells.emplace_back(c, r);
  }
  // Blank text ends here with an empty list, not an error.
  return cells;
}

std::string grid_string(const Board& board, int first_row, int rows) {
  std::string out;
  // Rows past the bottom of the grid are left out, so the string may hold fewer than `rows` rows.
  for (int r = first_row; r < first_row + rows && r < kRows; ++r) {
    if (r != first_row) out += '/';
    for (int c = 0; c < kColumns; ++c) {
      int s = board.at(c, r);
      out += s == 0 ? '.' : static_cast<char>('0' + s);
    }
  }
  return out;
}

}  // namespace solver
