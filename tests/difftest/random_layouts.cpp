#include "tests/difftest/random_layouts.h"

#include <array>
#include <utility>

namespace difftest {

namespace {

// One kind of board: how many of the cells in its rows hold a piece (per cent), how many of the
// pieces are no_obj (per cent), and the weights of the sizes 1 to 4.
struct Kind {
  int fill;
  int no_obj;
  std::array<int, 4> sizes;
};

constexpr std::array<Kind, 6> kKinds{{
    {20, 15, {4, 3, 2, 1}},  // sparse
    {50, 10, {4, 3, 2, 1}},  // half full
    {80, 5, {6, 2, 1, 1}},   // crowded, mostly little holders: long chains
    {100, 0, {1, 1, 1, 1}},  // every cell a holder, any size
    {100, 0, {1, 0, 0, 0}},  // every cell a little holder
    {-1, 10, {3, 3, 2, 2}},  // a density drawn per board
}};

}  // namespace

Layout RandomPlays::layout() {
  const Kind& kind = kKinds[below(static_cast<int>(kKinds.size()))];
  const int fill = kind.fill >= 0 ? kind.fill : below(101);
  // A quarter of the boards take the whole grid, the rest a random run of rows.
  const bool whole = below(4) == 0;
  const int first_row = whole ? 0 : below(solver::kRows);
  const int rows = whole ? solver::kRows : 1 + below(solver::kRows - first_row);
  int weights = 0;
  for (int w : kind.sizes) weights += w;

  Layout layout;
  for (int c = 0; c < solver::kColumns; ++c)
    for (int r = first_row; r < first_row + rows; ++r) {
      const int cell = solver::cell_of(c, r);
      layout.order.push_back(cell);
      if (below(100) >= fill) continue;
      if (below(100) < kind.no_obj) {
        layout.no_obj |= std::uint64_t{1} << cell;
        continue;
      }
      int pick = below(weights), size = 1;
      while (pick >= kind.sizes[size - 1]) pick -= kind.sizes[size++ - 1];
      layout.board.size[cell] = static_cast<std::uint8_t>(size);
    }
  if (below(2) == 0)
    for (std::size_t i = layout.order.size(); i > 1; --i)
      std::swap(layout.order[i - 1], layout.order[below(static_cast<int>(i))]);
  return layout;
}

Start RandomPlays::start(const Layout& layout) {
  Start s;
  const int holders = layout.board.holders();
  switch (below(6)) {
    case 0:
      s.candy_num = std::max(0, holders - 1 - below(3));
      break;
    case 1:
      s.candy_num = holders + 1 + below(2);
      break;
    default:
      s.candy_num = holders;
      break;
  }
  s.touch = 1 + below(14);
  s.allpoints = below(5000);
  s.maxcombo = below(4);
  return s;
}

std::optional<solver::Tap> RandomPlays::tap(const solver::Board& board) {
  const int holders = board.holders();
  if (holders == 0) return std::nullopt;
  int pick = below(holders);
  for (int cell = 0; cell < solver::kCells; ++cell)
    if (board.size[cell] != 0 && pick-- == 0)
      return solver::Tap{solver::column_of(cell), solver::row_of(cell)};
  return std::nullopt;
}

}  // namespace difftest
