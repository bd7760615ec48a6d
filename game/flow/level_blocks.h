#pragma once

#include "runtime/world.h"

namespace game {

// The three level-layout blocks. Each resets the level's counters, lays the record of
// `global.level_num` that it holds (nothing for a number it holds none of) and adds the
// in-game display. They differ only in the reset and the display step:
// - level1_199 leaves `candies` alone at level 1 (the record sets the input lock) and adds no
//   display there (the intro screen does, when dismissed);
// - level200_400 releases the lock at every level and adds the display but at level 1;
// - level401_600 releases the lock and adds the display at every level, 601 included.
void level1_199(rt::World& world);
void level200_400(rt::World& world);
void level401_600(rt::World& world);

}  // namespace game
