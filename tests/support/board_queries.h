#pragma once

#include "game/board/holders.h"
#include "levels/level_layout.h"
#include "runtime/world.h"

namespace testing_support {

// The holders standing in the current room, of every size.
inline int holders(const rt::World& world) {
  int n = 0;
  for (const rt::Instance* i : world.all_instances())
    if (game::holder_size(*i->type) > 0) ++n;
  return n;
}

// The size of the holder standing on a cell of the board grid, 0 for none.
inline int size_at(const rt::World& world, int column, int row) {
  for (const rt::Instance* i : world.all_instances())
    if (game::holder_size(*i->type) > 0 && i->x == levels::kColumnX[column] &&
        i->y == levels::kRowY[row])
      return game::holder_size(*i->type);
  return 0;
}

}  // namespace testing_support
