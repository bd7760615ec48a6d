#pragma once

#include "runtime/world.h"

namespace game {

// The reset confirmation's yes button: back to level 1 with no points and no stars; the pack
// points, the best combo, the streaks, the records, the sound flag and the page stay.
const rt::ObjectType& obj_yes();

}  // namespace game
