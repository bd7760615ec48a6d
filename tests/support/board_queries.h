#pragma once

#include "game/board/holders.h"
#include "runtime/world.h"

namespace testing_support {

// The holders standing in the current room, of every size.
inline int holders(const rt::World& world) {
  int n = 0;
  for (const rt::Instance* i : world.all_instances())
    if (game::holder_size(*i->type) > 0) ++n;
  return n;
}

}  // namespace testing_support
