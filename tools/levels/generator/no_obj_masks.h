#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "tools/levels/generator/planner.h"

namespace generator {

// Where the no_obj of the Popcorn pack stand. The pack's statements are about all its boards at
// once: each of the 30 cells holds a no_obj in 13 to 25 of the hundred boards; no row or column is
// all no_obj; four in one row happen in exactly seven rows of the pack, and five in one column only
// in column 4 of level 319. Planning the places for the whole pack first keeps these true by
// construction; the board search then only moves holders. The 13 to 25 are the pack's extremes,
// and a pack made by hand spreads between them: each cell is given its count first, drawn at
// random around the mean, one cell at 13 and one at 25 at least, and the masks follow the counts.
//
// Each generated level of `plans` gets its mask; kept boards (in `known`) count as they stand.
bool plan_no_obj_masks(std::vector<LevelPlan>& plans, const std::map<int, Known>& known,
                       std::mt19937_64& rng, std::string& error);

}  // namespace generator
