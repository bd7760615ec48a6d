#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "levels/level_layout.h"

namespace levels_tool {

// The placings under which the level statements compare two boards: in place, one row higher or
// lower, under the column mirror, under the row turn (row 0 stays, r becomes 7 - r), upside down
// within the board's own six rows, and mirrored and turned.
enum class Placing {
  unchanged,
  row_higher,
  row_lower,
  mirrored,
  turned,
  upside_down,
  mirror_turned
};
inline constexpr std::array<Placing, 7> kPlacings{
    Placing::unchanged, Placing::row_higher,  Placing::row_lower,    Placing::mirrored,
    Placing::turned,    Placing::upside_down, Placing::mirror_turned};
const char* placing_name(Placing placing);

// A board of 30 pieces packed for fast comparison: the cells it stands on (a bit per cell, cell =
// row * 5 + column) and three bits per cell for the piece there (0 none, 1 no_obj, 2-5 the holder
// sizes), cells 0-20 in `lo` and 21-34 in `hi`.
struct PackedBoard {
  std::uint64_t cells = 0;
  std::uint64_t lo = 0, hi = 0;
};

// The record's board under `placing`; nothing when the record is no board of 30 pieces on
// distinct cells, or when the placing moves a piece off the grid.
std::optional<PackedBoard> place(const levels::LevelLayout& record, Placing placing);

// The cells on which two boards that stand on the same cells hold different pieces.
int cells_apart(const PackedBoard& a, const PackedBoard& b);

}  // namespace levels_tool
