#pragma once

#include "levels/level_layout.h"

namespace levels {

// The level records of the three level-layout blocks, built from the level files compiled into
// the program the first time each block is asked. Every lookup is by exact level number within
// the block's range, and gives nullptr where the block holds no record of that number.

// Levels 1-199.
const LevelLayout* level1_199_record(int level_num);
// Levels 200-400.
const LevelLayout* level200_400_record(int level_num);
// Levels 401-601: its own boards of 401-403, the end-of-content record of 601, and the derived
// boards: 404-499 are 104-199 under the column mirror, 500-600 are 200-300 under the row turn,
// wherever the source record exists.
const LevelLayout* level401_600_record(int level_num);

// The record the game lays for a level, routed as the level start calls the blocks: below 200 to
// the first block, 200-400 to the second, above 400 to the third.
const LevelLayout* find_record(int level_num);

}  // namespace levels
