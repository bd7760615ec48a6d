#pragma once

#include <functional>
#include <optional>
#include <string>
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
  LevelPlan plan;
  std::function<Grid(const Grid&)> make;
};

Verdict judge_with(const LevelPlan& plan, const std::vector<Companion>& companions,
                   const Grid& grid);

// Why a board that keeps its plan at the game's reach is refused by the final check: the
// statement it breaks, and the collision shape under which it does.
struct ShapeFault {
  int level = 0;
  std::string statement;  // "fewest taps 3 (touch 5)"
  std::string shape;      // the contact reach, "40" or "30,38,46,54" (little to verybig)
  std::string found;      // what that shape gives: "won in 2 taps", "not won within 3 taps"
  std::string text() const;  // "level 154: fewest taps 2 (touch 4) under shape 18: won in 1 tap"
};

// The checks too slow for every step of a search, made once a board keeps its plan at the game's
// reach; nothing when the board passes. Empty by default; the generator sets it.
using FinalCheck = std::function<std::optional<ShapeFault>(const LevelPlan& plan, const Grid& grid)>;

// The statement a plan makes of its fewest taps, as a fault names it.
std::string fewest_statement(const LevelPlan& plan);

// The final check of the generator: under every collision shape the level content holds under
// (solver::collision_shapes()),
// the fewest taps lie in the plan's [fewest_low, fewest_high] (exactly its value where it has one,
// inside its range where the statements give one "by the collision shapes", within its touch for
// the boards 300 higher), and the one tap the plan names bursts every holder.
std::optional<ShapeFault> keeps_shapes(const LevelPlan& plan, const Grid& grid);

// The share of 1000 random plays that win (each accepted tap drawn among the holders standing, up
// to the taps allowed): the lower, the more the board asks of the player.
double random_win_share(const LevelPlan& plan, const Grid& grid);

}  // namespace generator
