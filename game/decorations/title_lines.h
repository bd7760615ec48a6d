#pragma once

#include "runtime/world.h"

namespace game {

// The two title lines of the main menu. Each glides from wherever its screen places it towards
// its resting point, a tenth of the remaining way on both axes every frame, and stops for good
// once it is within 5 pixels of that point on both axes (so it rests up to 5 pixels short).
// They have no creation handler and take no input. obj_title1 carries the game's name, drawn
// over the middle of its picture, since the picture holds no words.
const rt::ObjectType& obj_title1();
const rt::ObjectType& obj_title2();

inline constexpr double kTitleX = 320;
inline constexpr double kTitle1Y = 190, kTitle2Y = 260;
inline constexpr double kTitleCloseEnough = 5;

}  // namespace game
