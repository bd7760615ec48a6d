#pragma once

#include "levels/level_layout.h"

namespace levels {

// The records each level-layout block holds, found by exact level number; nullptr when the
// block holds no record of that number.
const LevelLayout* level1_199_record(int level);
const LevelLayout* level200_400_record(int level);
const LevelLayout* level401_600_record(int level);
// The record of any level, by the block that holds it.
const LevelLayout* find_record(int level);

}  // namespace levels
