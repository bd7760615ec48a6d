#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "levels/level_layout.h"
#include "tools/levels/solver/rules.h"

namespace solver {

// A board at rest: the size of the holder on each of the 35 grid cells, 0 where none stands.
//
// This is the whole state that matters between two taps. A no_obj meets nothing and takes no tap,
// so it is an empty cell here. The creation order of the holders does not matter either: a candy
// moves along its row or column and is within reach of at most one cell at a time (the grid pitch
// is at least 93 pixels, twice the reach is 80), and one cell holds at most one holder, so the
// order in which the runtime looks over the holders never has a choice to make. What does matter
// within a frame is the order of the candies, and that follows from the bursts alone.
struct Board {
  std::array<std::uint8_t, kCells> size{};

  int at(int column, int row) const { return size[cell_of(column, row)]; }
  int holders() const;
  std::uint64_t occupied() const;  // bit per cell holding a holder
  friend bool operator==(const Board&, const Board&) = default;
};

// Boards packed into 105 bits (three per cell), for hashing and tables of boards.
struct BoardKey {
  std::uint64_t lo = 0, hi = 0;
  friend bool operator==(const BoardKey&, const BoardKey&) = default;
};
BoardKey key_of(const Board& board);

struct BoardKeyHash {
  std::size_t operator()(const BoardKey& k) const {
    std::uint64_t h = k.lo * 0x9E3779B97F4A7C15ull ^ (k.hi + 0x632BE59BD9B4E019ull);
    h ^= h >> 31;
    h *= 0xD6E8FEB86659FD93ull;
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
};

// The board that a level record lays (creation order plays no part, see Board).
Board board_from_pieces(std::span<const levels::Piece> pieces);

// A grid string as the level tables write it: rows from `first_row` down, five characters a row,
// rows separated by '/'; '.' empty, '#' no_obj, '1'..'4' a holder of that size. On a malformed
// string (wrong row length, a stray character, rows past the bottom of the grid) returns nothing
// and says why in `error`.
std::optional<Board> parse_grid(std::string_view grid, int first_row, std::string* error = nullptr);

// A list of cells "(c,r) (c,r) ...", the creation order of a level that departs from the column
// order. Returns nothing on malformed text or a cell off the grid.
std::optional<std::vector<std::pair<int, int>>> parse_cells(std::string_view text,
                                                           std::string* error = nullptr);

// The grid string of rows first_row .. first_row + rows - 1 (no_obj is not kept in a Board, so
// cells without a holder are written '.').
std::string grid_string(const Board& board, int first_row, int rows);

}  // namespace solver
