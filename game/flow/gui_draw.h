#pragma once

#include "runtime/world.h"

namespace game {

// The in-game display: the level's points, taps left, combo, taps made, level number and pack,
// drawn as text every frame.
const rt::ObjectType& gui_draw();

}  // namespace game
