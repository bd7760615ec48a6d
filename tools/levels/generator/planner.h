#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tools/levels/generator/pack_targets.h"

namespace generator {

// What the planner knows of a level before it plans a pack: a board kept as it is, or a level of
// a pack planned before.
struct Known {
  Counts counts;
  int touch = 0;
  int candy_num = 0;
  std::optional<Grid> grid;  // for kept boards
};

// A kept board as the planner knows it.
Known known_of(const levels::LevelLayout& record);

// The plan of a level whose board is another's, copied or one row lower (`relation`, of
// `targets`' pack): the followed level's pieces and taps, and the fewest taps its own pack gives.
// The planner of its pack plans it so too, so that a run which remakes only the followed level
// plans it the same.
LevelPlan follower_plan(const PackTargets& targets, const PackTargets::Relation& relation,
                        const Known& followed);

// Plans every level of one pack: holders and taps allowed per level, so that the tables of the
// pack hold, with the spare taps each level is told; then the pieces of each kind per level, so
// that the totals and ranges hold. Levels in `known` keep what they have; relations between
// levels (copies, shifted copies, near twins) take their figures from the level they follow.
// A random search settles what the tables leave open, driven by `rng`, so the same seed gives
// the same plan. On targets that cannot be met, returns nothing and says which in `error`.
std::optional<std::vector<LevelPlan>> plan_pack(const PackTargets& targets,
                                               const std::map<int, Known>& known,
                                               std::mt19937_64& rng, std::string& error);

}  // namespace generator
