#pragma once

#include "runtime/world.h"

namespace game {

// The two drifting fogs. Each drifts sideways in stretches of 60 frames, turning at every
// stretch and drawing a new speed of 3 to 5 pixels a frame for it; neither ever moves up or
// down, wraps or stops. obj_fog1 sets off to the left, obj_fog2 to the right, so a pair placed
// together drifts apart and back across each other. They take no input.
const rt::ObjectType& obj_fog1();
const rt::ObjectType& obj_fog2();

inline constexpr int kFogStretch = 60;  // frames between turns
inline constexpr int kFogSlowest = 3, kFogFastest = 5;

}  // namespace game
