#pragma once

#include <span>
#include <string>

#include "tools/levels/solver/reach.h"

namespace solver {

// The collision shapes that the level content must hold under, since the sprites and their boxes
// are free to change: every reach one size shares with all the others from 18 to 67 (the boxes
// of a candy and a holder, from small to large), then six sets in which each size has a reach of
// its own (growing or falling with the size, wide apart, and alternating).
std::span<const Reach> collision_shapes();

// The uniform reaches of the set, both ends included.
inline constexpr int kShapesUniformLow = 18, kShapesUniformHigh = 67;

// One line that names the set, for reports: "T = 18-67; L,M,B,V = 30,38,46,54 ...".
std::string shapes_text();

}  // namespace solver
