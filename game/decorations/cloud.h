#pragma once

#include "runtime/world.h"

namespace game {

// A cloud drifting left at its own speed of 5 to 9 pixels a frame, drawn with one of the three
// frames of its picture chosen at random (its frames never animate). Once it has gone more than
// 100 pixels past the left edge it comes back in from beyond the right edge of the display (the
// display width plus the picture's width) with a new frame, at the same height and speed. It
// takes no input.
const rt::ObjectType& obj_cloud();

inline constexpr double kCloudWrapX = -100;  // wraps once x is below this
inline constexpr int kCloudSlowest = 5, kCloudFastest = 9;

}  // namespace game
