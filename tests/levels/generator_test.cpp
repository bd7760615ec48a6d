#include <gtest/gtest.h>

#include <map>
#include <random>

#include "levels/grid_text.h"
#include "levels/level_file.h"
#include "levels/records.h"
#include "tools/levels/board_placing.h"
#include "tools/levels/generator/board_search.h"
#include "tools/levels/generator/generate.h"
#include "tools/levels/generator/grid.h"
#include "tools/levels/generator/level_text.h"
#include "tools/levels/generator/planner.h"

namespace {

using generator::Counts;
using generator::Grid;
using generator::LevelPlan;
using generator::PackTargets;

// The hand-written boards, as the planner is given them by `generate`.
std::map<int, generator::Known> hand_written_boards() {
  std::map<int, generator::Known> known;
  for (int l = 1; l <= 400; ++l) {
    if (!generator::hand_written(l)) continue;
    known[l] = generator::known_of(*levels::find_record(l));
  }
  return known;
}

std::map<int, int> holders_table(const std::vector<LevelPlan>& plans) {
  std::map<int, int> t;
  for (const LevelPlan& p : plans) ++t[p.counts.holders()];
  return t;
}

std::map<int, int> touch_table(const std::vector<LevelPlan>& plans) {
  std::map<int, int> t;
  for (const LevelPlan& p : plans) ++t[p.touch];
  return t;
}

// The Popcorn pack plans on its own (no other pack's boards feed it): its tables, totals and
// ranges hold in the plan, and the same seed plans it the same way.
TEST(Planner, PopcornPlanKeepsTheTablesTotalsAndRanges) {
  PackTargets t = generator::popcorn_targets();
  auto known = hand_written_boards();
  std::string error;
  std::mt19937_64 rng(7);
  auto plans = generator::plan_pack(t, known, rng, error);
  ASSERT_TRUE(plans) << error;
  ASSERT_EQ(plans->size(), 100u);
  EXPECT_EQ(holders_table(*plans), t.holders_table);
  EXPECT_EQ(touch_table(*plans), t.touch_table);
  Counts sum;
  for (const LevelPlan& p : *plans) {
    sum.little += p.counts.little, sum.medium += p.counts.medium, sum.big += p.counts.big;
    sum.verybig += p.counts.verybig, sum.no_obj += p.counts.no_obj;
    EXPECT_EQ(p.counts.holders() + p.counts.no_obj, 30) << p.level;
    if (p.source == generator::Source::kept) continue;
    EXPECT_GE(p.counts.little, 3) << p.level;
    EXPECT_LE(p.counts.little, 13) << p.level;
    EXPECT_GE(p.counts.verybig, 1) << p.level;
    EXPECT_LE(p.counts.verybig, 10) << p.level;
    EXPECT_GE(p.fewest_low, 2) << p.level;
    EXPECT_EQ(p.candy_num, p.counts.holders()) << p.level;
  }
  EXPECT_EQ(sum, t.totals);
  // Level 375's holders add up to 70, the most of the pack.
  EXPECT_EQ((*plans)[74].counts.size_sum(), 70);

  std::mt19937_64 again(7);
  auto replan = generator::plan_pack(t, known, again, error);
  ASSERT_TRUE(replan);
  for (std::size_t i = 0; i < plans->size(); ++i) {
    EXPECT_EQ((*plans)[i].counts, (*replan)[i].counts) << (*plans)[i].level;
    EXPECT_EQ((*plans)[i].touch, (*replan)[i].touch) << (*plans)[i].level;
  }
}

// A table that cannot hold is refused with what and where, never planned around.
TEST(Planner, RefusesTargetsThatCannotBeMet) {
  struct Case {
    const char* what;
    std::function<void(PackTargets&)> spoil;
    const char* said;
  };
  const std::vector<Case> cases{
      {"a holders table one level short",
       [](PackTargets& t) { --t.holders_table[26]; }, "table of holders"},
      {"no room for a pinned level's taps",
       [](PackTargets& t) { t.touch_table[11] = 0; }, "level 308"},
      {"totals that the ranges cannot reach",
       [](PackTargets& t) { t.totals.verybig = 2000; }, "totals"},
  };
  for (const Case& c : cases) {
    PackTargets t = generator::popcorn_targets();
    c.spoil(t);
    std::string error;
    std::mt19937_64 rng(1);
    EXPECT_FALSE(generator::plan_pack(t, hand_written_boards(), rng, error)) << c.what;
    EXPECT_NE(error.find(c.said), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find("popcorn"), std::string::npos) << c.what << ": " << error;
  }
}

LevelPlan small_plan(int fewest) {
  LevelPlan p;
  p.level = 350;
  p.first_row = 1;
  p.counts = {8, 7, 5, 4, 6};
  p.candy_num = 24;
  p.touch = fewest + 2;
  p.fewest_low = p.fewest_high = fewest;
  return p;
}

TEST(BoardSearch, FindsABoardWithTheFewestTapsPlannedAndRepeatsForASeed) {
  for (int fewest : {1, 3, 4}) {
    LevelPlan p = small_plan(fewest);
    auto g = generator::search_board(p, {}, {}, 11);
    ASSERT_TRUE(g) << fewest;
    EXPECT_EQ(generator::counts_of(*g), p.counts);
    EXPECT_EQ(generator::first_row_of(*g), 1);
    EXPECT_EQ(generator::fewest_taps(*g, p.candy_num, 8), fewest);
    EXPECT_EQ(generator::search_board(p, {}, {}, 11), g) << fewest;
  }
}

TEST(BoardSearch, GivesUpOnAPlanNoBoardKeeps) {
  // One little holder among 23 verybig ones cannot be won with one tap.
  LevelPlan p = small_plan(1);
  p.counts = {1, 0, 0, 23, 6};
  p.candy_num = 24;
  EXPECT_FALSE(generator::search_board(p, {}, {}, 3, 300));
}

TEST(BoardSearch, NearTwinDiffersInExactlyItsCells) {
  LevelPlan twin = small_plan(3);
  auto from = generator::search_board(twin, {}, {}, 5);
  ASSERT_TRUE(from);
  LevelPlan near = small_plan(3);
  near.counts = {9, 7, 5, 4, 5};  // one no_obj becomes a little holder
  near.candy_num = 25;
  near.fewest_low = 1, near.fewest_high = 8;
  near.twin_distance = 7;
  auto g = generator::search_near_twin(near, *from, {}, 9);
  ASSERT_TRUE(g);
  auto a = levels_tool::place(generator::record_of(*g), levels_tool::Placing::unchanged);
  auto b = levels_tool::place(generator::record_of(*from), levels_tool::Placing::unchanged);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->cells, b->cells);
  EXPECT_EQ(levels_tool::cells_apart(*a, *b), 7);
  EXPECT_EQ(generator::counts_of(*g), near.counts);
}

levels::LevelLayout record_from(const char* text, int first_row) {
  levels::LevelLayout r;
  std::string error;
  r.pieces = *levels::parse_grid(text, first_row, "", error);
  return r;
}

std::uint64_t row_bits(int row) { return std::uint64_t{0x1f} << (5 * row); }

// The placings the generator keeps its boards apart in, on a Pie board (rows 0-5) and a Popcorn
// board (rows 1-6).
TEST(Placings, ShiftsTurnsAndDistancesOfTheGeneratorsBoards) {
  using levels_tool::Placing;
  using levels_tool::place;
  const levels::LevelLayout pie = record_from("4123#/33422/332#1/12112/#4#2#/13122", 0);
  const levels::LevelLayout popcorn = record_from("#4341/1#12#/11#22/33213/3#1##/314#4", 1);
  const auto pie_as_is = place(pie, Placing::unchanged);
  ASSERT_TRUE(pie_as_is);
  // Boards on different rows cannot repeat each other as they stand.
  EXPECT_NE(pie_as_is->cells, place(popcorn, Placing::unchanged)->cells);
  // One row lower the Pie board stands where the Popcorn board does.
  auto lower = place(pie, Placing::row_lower);
  ASSERT_TRUE(lower);
  EXPECT_EQ(lower->cells, place(popcorn, Placing::unchanged)->cells);
  EXPECT_EQ(generator::first_row_of(generator::grid_of(popcorn)), 1);
  // One row higher from rows 0-5 leaves the grid.
  EXPECT_FALSE(place(pie, Placing::row_higher));
  // The turn keeps row 0 and moves rows 1-5 to 6-2, leaving row 1 empty; upside down the board
  // stays on rows 0-5 but is another board.
  auto turned = place(pie, Placing::turned);
  ASSERT_TRUE(turned);
  EXPECT_EQ(turned->cells & row_bits(0), row_bits(0));
  EXPECT_EQ(turned->cells & row_bits(1), 0u);
  EXPECT_EQ(turned->cells & row_bits(6), row_bits(6));
  auto upside = place(pie, Placing::upside_down);
  ASSERT_TRUE(upside);
  EXPECT_EQ(upside->cells, pie_as_is->cells);
  EXPECT_GT(levels_tool::cells_apart(*upside, *pie_as_is), 0);
  EXPECT_EQ(levels_tool::cells_apart(*pie_as_is, *pie_as_is), 0);
  // Level 12's board reads the same left to right: its own mirror is 0 cells from it.
  const levels::LevelLayout twelve = record_from("22222/21212/2#1#2/2#1#2/21212/22222", 1);
  EXPECT_EQ(levels_tool::cells_apart(*place(twelve, Placing::unchanged),
                                     *place(twelve, Placing::mirrored)),
            0);
}

// The band is the generator's final word on a board: the level must be won within its taps at
// every reach, and a range stated by the collision shapes kept at every reach.
TEST(BoardJudge, KeepsTheBandOnlyWhereEveryReachDoes) {
  const levels::LevelLayout* r = levels::find_record(217);  // 6 or 7 taps, by the shapes
  LevelPlan p;
  p.level = 217;
  p.first_row = 0;
  p.counts = levels_tool::count_pieces(*r);
  p.candy_num = *r->candy_num;
  p.touch = *r->touch;
  p.fewest_low = 6, p.fewest_high = 7, p.fewest_is_range = true;
  const Grid g = generator::grid_of(*r);
  EXPECT_TRUE(generator::keeps_band(p, g));
  p.fewest_low = 1, p.fewest_high = 5;  // no reach of the band wins it in five
  EXPECT_FALSE(generator::keeps_band(p, g));
  p.fewest_is_range = false;
  p.touch = 5;  // one tap short at every reach
  EXPECT_FALSE(generator::keeps_band(p, g));
  p.touch = 9;
  EXPECT_TRUE(generator::keeps_band(p, g));
}

TEST(LevelText, RecordsReadBackAsWritten) {
  std::vector<levels::LevelLayout> records;
  for (int l : {1, 3, 4, 57, 311, 261}) records.push_back(*levels::find_record(l));
  const std::string text = generator::level_file_text({"a header", ""}, records);
  std::string error;
  auto back = levels::parse_levels(text, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, records);
  EXPECT_EQ(text.rfind("; a header\n;\n", 0), 0u);
}

}  // namespace
