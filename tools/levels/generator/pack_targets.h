#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "tools/levels/generator/level_plan.h"

namespace generator {

using Range = std::pair<int, int>;  // both ends included

using levels_tool::Figure;
using levels_tool::figure_name;
using levels_tool::figure_of;

// A figure "A to B" over the levels first..last. Where the statements name the levels at an end
// ("big_obj 0 to 12 (none at levels 12 and 32)"), those levels stand there and no other does.
// `both_ends` false: only a range the levels keep (another pack's figures on a board it shares).
struct Span {
  Figure figure;
  int first, last;
  int low, high;
  std::vector<int> low_only_at = {}, high_only_at = {};
  bool both_ends = true;
};

// The range a span leaves one level of its run: [low, high], its end alone where the level is
// named there, one step in from a named end elsewhere.
Range span_range_at(const Span& span, int level);

// The figures that the statements give for one pack, as the planner needs them: the tables of
// holders and of taps allowed, the totals and per-level ranges of each kind, the spare taps level
// by level, and what is pinned to named levels. Every figure here is a statement about the level
// content; `verify` checks the same statements against the written files on its own.
struct PackTargets {
  Pack pack;
  std::map<int, int> holders_table;  // holders -> levels with that many
  std::map<int, int> touch_table;    // taps allowed -> levels with that budget
  Counts totals;                     // of each kind over the pack
  // The figures "A to B" of one board: each kind, the no_obj and the sizes added up, over the pack
  // or a run of it. Every board of the run lies in its span, and the statements give the real
  // pack's extremes, so some board stands at A and some at B.
  std::vector<Span> spans;
  // How many cells a board of first..last differs in from its own column mirror, the board of the
  // level 300 higher: every board within low..high, some board at each end.
  struct MirrorSpan {
    int first, last;
    int low, high;
  };
  std::optional<MirrorSpan> mirror_difference;
  Range default_spare{2, 2};
  std::map<int, Range> spare_at;          // spare taps where they differ from the rule
  std::map<int, int> holders_at, touch_at;
  std::map<int, Counts> counts_at;
  // The levels whose spare taps are a range "by the collision shapes", as opposed to a range the
  // statements leave open ("three or more").
  std::set<int> ranged_by_shapes;
  // Counts over sub-ranges of the pack (the first/last levels, or the source levels of a mirror).
  struct SubTotal {
    int first, last;
    Counts totals;
  };
  std::vector<SubTotal> sub_totals;
  // Levels whose board follows another level's (see Source).
  struct Relation {
    int level;
    Source source;
    int from;
    int twin_distance = 0;
    std::vector<std::pair<int, char>> changes = {};
  };
  std::vector<Relation> relations;
  // Cells whose piece is named by the statements, or chosen where a relation needs one.
  std::map<int, std::vector<std::pair<int, char>>> fixed_cells_at;
  std::map<int, int> winning_tap_at;  // levels won by one tap on a named cell
  // The layout rules of the pack's boards beyond their counts (whole rows or columns of no_obj,
  // symmetry), set on each level's plan.
  std::function<void(LevelPlan&)> layout;
  // Further rules of the pack on its table of holders, taps and fewest taps, as a cost: 0 when
  // they hold. `plans` are the pack's levels in order.
  std::function<int(const std::vector<LevelPlan>& plans)> extra_cost;
};

PackTargets muffin_targets();
PackTargets biscuit_targets();
PackTargets pie_targets();
PackTargets popcorn_targets();

}  // namespace generator
