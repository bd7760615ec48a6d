#pragma once

#include "runtime/world.h"

namespace game {

// The page arrows of the level select. A tap turns `global.page` one page on (obj_jobb, 11 to 0)
// or back (obj_bal, 0 to 11) and restarts the level select, which lays out the new page.
// obj_bal shows the arrow's picture turned by 180 degrees.
const rt::ObjectType& obj_jobb();
const rt::ObjectType& obj_bal();

}  // namespace game
