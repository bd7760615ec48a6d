// Any bytes, read as a level file and as the grid, first row and order a player types into the
// level tool. Either the text is refused with one line that says why, or what comes back is a
// board the game can lay: every piece on a cell of the grid, no two on one cell.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "levels/grid_text.h"
#include "levels/level_file.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

void check_board(const std::vector<levels::Piece>& pieces) {
  std::set<std::pair<int, int>> cells;
  for (const levels::Piece& p : pieces) {
    FUZZ_CHECK(p.column >= 0 && p.column < levels::kColumns);
    FUZZ_CHECK(p.row >= 0 && p.row < levels::kRows);
    FUZZ_CHECK(cells.insert({p.column, p.row}).second);
  }
}

void check_refusal(const std::string& error) {
  FUZZ_CHECK(!error.empty());
  FUZZ_CHECK(error.find('\n') == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  std::string error;
  if (auto records = levels::parse_levels(text, error)) {
    for (const levels::LevelLayout& r : *records) check_board(r.pieces);
  } else {
    check_refusal(error);
  }

  // The tool's --grid, --first-row and --order: the first byte picks the row, the rest is split
  // at the first newline into a grid and an order.
  if (size > 0) {
    const int first_row = static_cast<int>(data[0] % 9) - 1;  // -1..7, some of them off the board
    std::string_view rest = text.substr(1);
    const std::size_t cut = rest.find('\n');
    const std::string_view grid = rest.substr(0, cut);
    const std::string_view order = cut == std::string_view::npos ? "" : rest.substr(cut + 1);
    error.clear();
    if (auto pieces = levels::parse_grid(grid, first_row, order, error))
      check_board(*pieces);
    else
      check_refusal(error);
  }
  return 0;
}
