#pragma once

#include "levels/level_layout.h"

namespace levels {

// The record of a level, or null when there is none. Defined with the level records.
const LevelLayout* find_record(int level_num);

}  // namespace levels
