#pragma once

#include "runtime/world.h"

namespace game {

// The background decoration: one of the ten in-game backgrounds, chosen at random when it is
// created and kept for its whole life, drawn unscaled at the top-left corner, with a flake of
// the platform's small white snow let fall from a random x in 0 to 640 at y 163 every frame.
// It draws nothing of its own besides, sits behind everything else and takes no input. The
// chosen background's index is its field "i".
const rt::ObjectType& hatter();

inline constexpr double kSnowY = 163;
inline constexpr int kSnowWidest = 640;  // wider than the screen, so flakes drift in from beyond

}  // namespace game
