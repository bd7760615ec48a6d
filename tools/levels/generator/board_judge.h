#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "tools/levels/generator/level_plan.h"

namespace generator {

// How far a board is from keeping its plan: 0 when it keeps every part of it. The layout rules
// weigh most, then the fewest taps that win at the game's contact reach (how many taps it lies
// outside the planned range), so that a search can follow the figure down.
struct Verdict {
  int layout = 0;  // broken layout rules
  int fewest = 0;  // taps outside the planned range of fewest taps
  int score() const { return 16 * layout + fewest; }
};

// The layout rules of a plan on a board: counts, fixed cells, whole rows and columns of no_obj,
// symmetry, the mask of no_obj.
int layout_faults(const LevelPlan& plan, const Grid& grid);

// The fewest taps that win, searched up to `cap` taps; cap + 1 when no play of at most `cap` wins.
int fewest_taps(const Grid& grid, int candy_num, int cap);

Verdict judge(const LevelPlan& plan, const Grid& grid);

// A board that must keep a second plan as well, after a change: level 41 with level 42 (four
// cells replaced), a Pie board with the Muffin level that lays it one row lower.
struct Companion {
  const LevelPlan* plan;
  std::function<Grid(const Grid&)> make;
};

Verdict judge_with(const LevelPlan& plan, const std::vector<Companion>& companions,
                   const Grid& grid);

// The checks too slow for every step of a search, made once a board keeps its plan: every contact
// reach of the band must win within the taps allowed (and keep inside a range stated "by the
// collision shapes"). Empty by default; the generator sets it.
using FinalCheck = std::function<bool(const LevelPlan& plan, const Grid& grid)>;

// The band of contact reaches over which the level content holds (T = 40 is the game's).
inline constexpr int kBandLow = 18, kBandHigh = 67;

// The final check of the generator: every reach of the band wins the level within its taps, and a
// level whose fewest taps are a range "by the collision shapes" keeps inside it at every reach.
bool keeps_band(const LevelPlan& plan, const Grid& grid);

// The share of 1000 random plays that win (each accepted tap drawn among the holders standing, up
// to the taps allowed): the lower, the more the board asks of the player.
double random_win_share(const LevelPlan& plan, const Grid& grid);

}  // namespace generator
