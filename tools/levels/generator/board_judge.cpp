/*
 * Measures how far a board lies from its plan, and tests a board that keeps its plan under every
 * collision shape. judge combines the layout faults with the distance of the solver's fewest taps
 * from the planned range, and judge_with adds the same for boards derived from this one.
 * keeps_shapes is the slower test, which stops at the first fault and describes it. All of them
 * work from the grid and plan they are given and keep nothing between calls.
 */
#include "tools/levels/generator/board_judge.h"

#include <algorithm>

#include "tools/levels/board_placing.h"
#include "tools/levels/solver/band.h"
#include "tools/levels/solver/chain.h"
#include "tools/levels/solver/random_play.h"
#include "tools/levels/solver/shapes.h"
#include "tools/levels/solver/solve.h"
#include "tools/levels/verify/helpers.h"

namespace generator {

// Faults are summed without an early exit, so repairing one rule lowers the total even while
// others stay broken. Wrong counts cost one fault however far off they are, while each wrong fixed
// cell costs one of its own.
int layout_faults(const LevelPlan& plan, const Grid& grid) {
  const levels::LevelLayout record = record_of(grid);
  int faults = 0;
  if (levels_tool::count_pieces(record) != plan.counts) ++faults;
  for (auto [cell, ch] : plan.fixed_cells) faults += grid.cell[static_cast<std::size_t>(cell)] != ch;
  if (levels_tool::all_no_obj_row(record) != plan.no_obj_row) ++faults;
  if (levels_tool::all_no_obj_column(record) != plan.no_obj_column) ++faults;
  // Only the plan's own rows are looked at. The row planned to be all no_obj is exempt from the
  // limit, as is the planned column below.
  for (int r = plan.first_row; r < plan.first_row + kBoardRows; ++r) {
    int n = 0;
    for (int c = 0; c < kColumns; ++c) n += grid.at(c, r) == '#';
    if (n > plan.max_no_obj_in_row && r != plan.no_obj_row) ++faults;
  }
  for (int c = 0; c < kColumns; ++c) {
    int n = 0;
    for (int r = 0; r < kRows; ++r) n += grid.at(c, r) == '#';
    if (n > plan.max_no_obj_in_column && c != plan.no_obj_column) ++faults;
  }
  if (plan.mirror_difference) {
    // One fault for each pair of cells short of the range, so that a search can follow it.
    auto [low, high] = *plan.mirror_difference;
    // Half the shortfall, rounded up. For a range of 4 to 8, a difference of 1 gives (4 - 1 + 1) /
    // 2 = 2 faults and 9 gives (9 - 8 + 1) / 2 = 1; at 4 or 8 the division yields 0.
    int d = mirror_difference(grid);
    faults += std::max(0, (low - d + 1) / 2) + std::max(0, (d - high + 1) / 2);
  }
  if (plan.not_symmetric) {
    if (levels_tool::reads_same_left_right(record)) ++faults;
    if (levels_tool::reads_same_top_bottom(record)) ++faults;
  }
  // Counts cells where only one side has a no_obj, so one no_obj standing in the wrong place costs
  // two: the cell it left and the cell it took.
  if (plan.no_obj_mask)
    for (std::size_t i = 0; i < grid.cell.size(); ++i)
      faults += (grid.cell[i] == '#') != (plan.no_obj_mask->cell[i] == '#');
  return faults;
}

int fewest_taps(const Grid& grid, int candy_num, int cap) {
  solver::SolveOptions options;
  options.max_taps = cap;
  options.threads = 1;
  solver::SolveResult r = solver::solve(board_of(grid), candy_num, options);
  return r.fewest ? *r.fewest : cap + 1;
}

Verdict judge(const LevelPlan& plan, const Grid& grid) {
  Verdict v;
  v.layout = layout_faults(plan, grid);
  // Searching one tap past the range tells a near miss from a worse one and still bounds the work.
  // For a planned 3-5 the cap is 6: a win in 6 scores 1, and no win within 6 comes back as 7 and
  // scores 2, the most a board can score for being too hard.
  int f = fewest_taps(grid, plan.candy_num, plan.fewest_high + 1);
  if (f < plan.fewest_low) v.fewest = plan.fewest_low - f;
  if (f > plan.fewest_high) v.fewest = f - plan.fewest_high;
  if (plan.winning_tap) {
    solver::Board b = board_of(grid);
    if (solver::play_tap_at(b, *plan.winning_tap).bursts < plan.candy_num) ++v.fewest;
  }
  return v;
}

// The companion's board is made afresh from the same grid, so a score of 0 means that one grid
// keeps all the plans at once.
Verdict judge_with(const LevelPlan& plan, const std::vector<Companion>& companions,
                   const Grid& grid) {
  Verdict v = judge(plan, grid);
  for (const Companion& c : companions) {
    Verdict w = judge(c.plan, c.make(grid));
    v.layout += w.layout;
    v.fewest += w.fewest;
  }
  return v;
}

std::string ShapeFault::text() const {
  return "level " + std::to_string(level) + ": " + statement + " under the collision shape " +
         shape + ": " + found;
}

// A range from 1 or less up to the touch says no more than that the board can be won, so it is
// worded that way. Otherwise 3 to 5 with touch 6 reads "fewest taps 3-5 (touch 6)".
std::string fewest_statement(const LevelPlan& plan) {
  if (plan.fewest_low <= 1 && plan.fewest_high == plan.touch)
    return "won within its touch of " + std::to_string(plan.touch);
  std::string taps = std::to_string(plan.fewest_low);
  if (plan.fewest_high != plan.fewest_low) taps += "-" + std::to_string(plan.fewest_high);
  return "fewest taps " + taps + " (touch " + std::to_string(plan.touch) + ")";
}

namespace {

std::string taps_text(int n) { return std::to_string(n) + (n == 1 ? " tap" : " taps"); }

// Where a set of shapes breaks [fewest_low, fewest_high]: the first class lost within the top, or
// won in fewer taps than the bottom.
std::optional<ShapeFault> band_fault(const LevelPlan& plan, const solver::BandResult& band) {
  for (const solver::ReachClass& c : band.classes) {
    std::string shape = c.text();
    // Tested first, because an empty play has size 0 and would otherwise be described as a win in
    // too few taps.
    if (c.play.empty())
      return ShapeFault{plan.level, fewest_statement(plan), shape,
                        "not won within " + taps_text(plan.fewest_high)};
    // The length is quoted only when it is itself below the bottom. With a bottom of 3, a play of
    // 2 taps reads "won in 2 taps", while a play of 3 reads "won in fewer than 3 taps".
    if (!c.at_least)
      return ShapeFault{plan.level, fewest_statement(plan), shape,
                        static_cast<int>(c.play.size()) < plan.fewest_low
                            ? "won in " + taps_text(static_cast<int>(c.play.size()))
                            : "won in fewer than " + taps_text(plan.fewest_low)};
  }
  return std::nullopt;
}

}  // namespace

std::optional<ShapeFault> keeps_shapes(const LevelPlan& plan, const Grid& grid) {
  const solver::Board board = board_of(grid);
  const std::span<const solver::Reach> shapes = solver::collision_shapes();
  if (plan.winning_tap) {
    int cell = *plan.winning_tap;
    for (const solver::Reach& shape : shapes) {
      // A fresh copy for each shape, so every tap is played on the untouched board.
      solver::Board b = board;
      int bursts = solver::play_tap_at(b, cell, shape).bursts;
      if (bursts < plan.candy_num)
        return ShapeFault{plan.level,
                          "one tap on " + levels_tool::cell_text(cell % kColumns, cell / kColumns) +
                              " bursts every holder",
                          shape.text(), std::to_string(bursts) + " bursts"};
    }
  }
  // The shapes that most often change a board's fewest taps first (the ends of the uniform band
  // and the shapes whose sizes differ), so that most boards that fail do so cheaply; then the
  // rest of the set.
  solver::BandOptions first, rest;
  first.at_least = rest.at_least = plan.fewest_low;
  // Each shape goes into exactly one of the two lists, so the two checks together cover the whole
  // set.
  for (const solver::Reach& shape : shapes) {
    const bool changes_most = !shape.uniform() || shape.least() == solver::kShapesUniformLow ||
                              shape.most() == solver::kShapesUniformHigh;
    (changes_most ? first : rest).shapes.push_back(shape);
  }
  solver::BandResult quick = solver::check_band(board, plan.candy_num, plan.fewest_high, first);
  if (std::optional<ShapeFault> fault = band_fault(plan, quick)) return fault;
  // Runs only when the first list showed no fault.
  return band_fault(plan, solver::check_band(board, plan.candy_num, plan.fewest_high, rest));
}

// The level number is the last argument, so two calls with the same plan and grid pass the same
// values, whatever seed the generator was given.
double random_win_share(const LevelPlan& plan, const Grid& grid) {
  return solver::random_play_win_share(board_of(grid), plan.candy_num, plan.touch, 1000,
                                       static_cast<std::uint64_t>(plan.level))
      .share();
}

}  // namespace generator
