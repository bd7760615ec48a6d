#pragma once

#include "runtime/world.h"

namespace game {

// Level 601's end-of-content screen: a touch that ends anywhere leads to the main menu.
const rt::ObjectType& obj_sorry();

}  // namespace game
