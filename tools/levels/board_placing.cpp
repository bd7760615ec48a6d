/*
 * Packs a board into three integers so that two boards can be compared with a few bit operations.
 * place moves each piece as the placing asks, then records its cell and its kind; cells_apart
 * counts the fields in which two results differ. It reads only the kinds, so a cell filled on one
 * board alone counts as a difference too.
 */
#include "tools/levels/board_placing.h"

#include <algorithm>
#include <bit>

#include "levels/grid_text.h"
#include "levels/transforms.h"

namespace levels_tool {

const char* placing_name(Placing placing) {
  switch (placing) {
    case Placing::unchanged:
      return "unchanged";
    case Placing::row_higher:
      return "one row higher";
    case Placing::row_lower:
      return "one row lower";
    case Placing::mirrored:
      return "mirrored";
    case Placing::turned:
      return "turned";
    case Placing::upside_down:
      return "upside down";
    case Placing::mirror_turned:
      return "mirrored and turned";
  }
  return "?";
}

std::optional<PackedBoard> place(const levels::LevelLayout& record, Placing placing) {
  if (record.pieces.size() != 30) return std::nullopt;
  // The starting values lie beyond either end, so the first piece sets both. The span must be
  // known before any piece moves, because upside_down reflects within it: on rows 1 to 6, row 2
  // becomes 1 + 6 - 2 = 5.
  int top = levels::kRows, bottom = -1;
  for (const levels::Piece& p : record.pieces) {
    top = std::min(top, p.row);
    bottom = std::max(bottom, p.row);
  }
  PackedBoard board;
  for (const levels::Piece& p : record.pieces) {
    int column = p.column, row = p.row;
    switch (placing) {
      case Placing::unchanged:
        break;
      case Placing::row_higher:
        --row;
        break;
      case Placing::row_lower:
        ++row;
        break;
      case Placing::mirrored:
        column = levels::mirrored_column(column);
        break;
      case Placing::turned:
        row = levels::turned_row(row);
        break;
      case Placing::upside_down:
        row = top + bottom - row;
        break;
      case Placing::mirror_turned:
        column = levels::mirrored_column(column);
        row = levels::turned_row(row);
        break;
    }
    // Must come before the cell is computed: column 5 would pass for column 0 of the next row, and
    // a negative cell cannot be a shift count.
    if (column < 0 || column >= levels::kColumns || row < 0 || row >= levels::kRows)
      return std::nullopt;
    const int cell = row * levels::kColumns + column;
    const std::uint64_t bit = std::uint64_t{1} << cell;
    // A second piece on a cell would mix its code with the first one's.
    if (board.cells & bit) return std::nullopt;
    board.cells |= bit;
    // The added 1 keeps code 0 for an empty cell.
    const std::uint64_t code = 1 + static_cast<std::uint64_t>(p.kind);
    // 21 fields of three bits fill 63 bits of a word. Cell 20 sits at shift 60 of `lo`, cell 21 at
    // shift 0 of `hi`.
    if (cell < 21)
      board.lo |= code << (3 * cell);
    else
      board.hi |= code << (3 * (cell - 21));
  }
  return board;
}

int cells_apart(const PackedBoard& a, const PackedBoard& b) {
  // One bit per three-bit field that differs: fold each field onto its lowest bit.
  constexpr std::uint64_t kLowBits = 0x1249249249249249ull;  // bits 0, 3, ..., 60
  // Codes 2 and 5 differ in all three bits, yet the fold and mask leave a single bit, so the cell
  // counts once.
  auto differing = [](std::uint64_t x) { return std::popcount((x | x >> 1 | x >> 2) & kLowBits); };
  return differing(a.lo ^ b.lo) + differing(a.hi ^ b.hi);
}

}  // namespace levels_tool
