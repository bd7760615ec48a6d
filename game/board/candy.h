#pragma once

#include "runtime/world.h"

namespace game {

inline constexpr double kCandySpeed = 10;  // pixels per frame

// The flying candy: counted in `candies` from its creation to its destruction, it flies straight
// until it leaves the room or touches a holder.
const rt::ObjectType& obj_candy();

}  // namespace game
