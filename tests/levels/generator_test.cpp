#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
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

// A record for every level the plans name, laid from its planned counts (row by row, in kind
// order): the stand-in of files written by a run of those plans, for a run that keeps them.
std::map<int, levels::LevelLayout> records_from(const std::map<int, LevelPlan>& plans) {
  std::map<int, levels::LevelLayout> out;
  for (const auto& [level, p] : plans) {
    if (level > 400) continue;
    std::string pieces = std::string(static_cast<std::size_t>(p.counts.little), '1') +
                         std::string(static_cast<std::size_t>(p.counts.medium), '2') +
                         std::string(static_cast<std::size_t>(p.counts.big), '3') +
                         std::string(static_cast<std::size_t>(p.counts.verybig), '4') +
                         std::string(static_cast<std::size_t>(p.counts.no_obj), '#');
    Grid g;
    for (std::size_t i = 0; i < pieces.size(); ++i)
      g.cell[static_cast<std::size_t>(p.first_row) * 5 + i] = pieces[i];
    levels::LevelLayout r = generator::record_of(g);
    r.level_num = level, r.candy_num = p.candy_num, r.touch = p.touch;
    out[level] = r;
  }
  return out;
}

Counts counts_at(const std::map<int, LevelPlan>& plans, int level) {
  if (auto it = plans.find(level); it != plans.end()) return it->second.counts;
  return levels_tool::count_pieces(*levels::find_record(level));
}

// A pack planned alone is planned exactly as in a run of every pack: its own random stream, the
// same relations (79, 80 and 83 follow Pie boards in both), whatever else the run remakes.
TEST(GeneratePlan, APackPlannedAloneIsPlannedAsInARunOfEveryPack) {
  generator::GenerateOptions every;
  every.seed = 4;
  std::string error;
  auto full = generator::plan_content(every, error);
  ASSERT_TRUE(full) << error;
  // The files such a run would leave, for the runs that keep the other packs' boards.
  const std::map<int, levels::LevelLayout> written = records_from(*full);
  for (const generator::Pack& pack : generator::kPacks) {
    generator::GenerateOptions one = every;
    one.only = &pack;
    one.records = [&written](int level) -> const levels::LevelLayout* {
      auto it = written.find(level);
      return it != written.end() ? &it->second : levels::find_record(level);
    };
    auto alone = generator::plan_content(one, error);
    ASSERT_TRUE(alone) << pack.name << ": " << error;
    int remade = 0;
    for (const auto& [level, p] : *alone) {
      ASSERT_TRUE(full->count(level)) << pack.name << ": " << level;
      EXPECT_EQ(p, full->at(level)) << pack.name << ": level " << level;
      remade += level >= pack.first && level <= pack.last;
    }
    int generated = 0;
    for (int l = pack.first; l <= pack.last; ++l) generated += !generator::hand_written(l);
    EXPECT_EQ(remade, generated) << pack.name;
  }
  // Remaking the Pie pack remakes the Muffin boards that lie one row below three of its boards.
  generator::GenerateOptions pie = every;
  pie.only = &generator::kPie;
  auto alone = generator::plan_content(pie, error);
  ASSERT_TRUE(alone);
  for (int l : {79, 80, 83}) EXPECT_EQ(alone->at(l).source, generator::Source::shifted_from) << l;
}

// Each figure "A to B" of a pack is met by some level at A and some at B (where the statements
// name the levels at an end, by them alone), and every level keeps inside it.
TEST(Planner, EverySpanIsMetAtBothEnds) {
  generator::GenerateOptions options;
  options.seed = 6;
  std::string error;
  auto plans = generator::plan_content(options, error);
  ASSERT_TRUE(plans) << error;
  for (const PackTargets& t : {generator::muffin_targets(), generator::biscuit_targets(),
                               generator::pie_targets(), generator::popcorn_targets()}) {
    for (const generator::Span& span : t.spans) {
      std::string what = std::string(generator::figure_name(span.figure)) + " " +
                         std::to_string(span.first) + "-" + std::to_string(span.last);
      int least = 1000, most = -1;
      for (int l = span.first; l <= span.last; ++l) {
        int v = generator::figure_of(counts_at(*plans, l), span.figure);
        least = std::min(least, v), most = std::max(most, v);
        auto [low, high] = generator::span_range_at(span, l);
        EXPECT_TRUE(v >= low && v <= high) << what << ": level " << l << " has " << v;
      }
      if (!span.both_ends) continue;
      EXPECT_EQ(least, span.low) << what;
      EXPECT_EQ(most, span.high) << what;
    }
  }
  // Levels 404-499 differ from their sources in 12 to 24 cells: one board is planned at each end.
  std::map<std::pair<int, int>, int> mirror;
  for (int l = 104; l <= 199; ++l)
    if (const auto& p = plans->find(l); p != plans->end() && p->second.source == generator::Source::generated)
      ++mirror[p->second.mirror_difference.value_or(std::pair{0, 0})];
  EXPECT_EQ(mirror[(std::pair{12, 12})], 1);
  EXPECT_EQ(mirror[(std::pair{24, 24})], 1);
  EXPECT_EQ(mirror[(std::pair{0, 0})], 0);
  // The averages of each tenth, and the spans of each third, meet their ends too.
  auto tenths = [&](int first, int last, auto value) {
    std::vector<double> means;
    for (int from = first; from <= last; from += 10) {
      double sum = 0;
      for (int l = from; l < from + 10; ++l) sum += value(l);
      means.push_back(std::round(sum) / 10);
    }
    return std::pair{*std::min_element(means.begin(), means.end()),
                     *std::max_element(means.begin(), means.end())};
  };
  auto holders = [&](int l) { return counts_at(*plans, l).holders(); };
  auto touch = [&](int l) {
    auto it = plans->find(l);
    return it != plans->end() ? it->second.touch : *levels::find_record(l)->touch;
  };
  EXPECT_EQ(tenths(201, 300, holders), (std::pair{23.4, 25.5}));
  EXPECT_EQ(tenths(201, 300, touch), (std::pair{5.2, 6.2}));
  EXPECT_EQ(tenths(301, 400, holders), (std::pair{23.0, 25.0}));
  EXPECT_EQ(tenths(311, 400, touch), (std::pair{5.5, 6.1}));
  for (int first : {101, 134, 167}) {
    int least = 30, most = 0, fewest_touch = 9, most_touch = 0;
    for (int l = first; l < first + 33; ++l) {
      least = std::min(least, holders(l)), most = std::max(most, holders(l));
      fewest_touch = std::min(fewest_touch, touch(l)), most_touch = std::max(most_touch, touch(l));
    }
    EXPECT_EQ(least, 20) << first;
    EXPECT_GE(most, 28) << first;
    EXPECT_EQ(fewest_touch, 3) << first;
    EXPECT_GE(most_touch, 7) << first;
  }
}

// The Popcorn pack's no_obj: every cell holds one in 13 to 25 of the hundred boards, some cells at
// each end and a spread between, as in a pack made by hand; seven rows of four, and column 4 of
// level 319 the only column of five.
TEST(NoObjMasks, SpreadOverEveryCellLikeAPackMadeByHand) {
  generator::GenerateOptions options;
  options.seed = 2;
  options.only = &generator::kPopcorn;
  std::string error;
  auto plans = generator::plan_content(options, error);
  ASSERT_TRUE(plans) << error;
  std::map<int, int> per_cell;
  int rows_of_four = 0, columns_of_five = 0;
  for (int l = 301; l <= 400; ++l) {
    Grid g;
    auto it = plans->find(l);
    if (it != plans->end()) {
      ASSERT_TRUE(it->second.no_obj_mask) << l;
      g = *it->second.no_obj_mask;
      EXPECT_EQ(generator::counts_of(g).no_obj, it->second.counts.no_obj) << l;
    } else {
      g = generator::grid_of(*levels::find_record(l));
    }
    for (int r = 1; r <= 6; ++r) {
      int n = 0;
      for (int c = 0; c < 5; ++c) {
        n += g.at(c, r) == '#';
        per_cell[r * 5 + c] += g.at(c, r) == '#';
      }
      EXPECT_LE(n, 4) << l;
      rows_of_four += n == 4;
    }
    for (int c = 0; c < 5; ++c) {
      int n = 0;
      for (int r = 1; r <= 6; ++r) n += g.at(c, r) == '#';
      EXPECT_LE(n, 5) << l;
      if (n == 5) {
        ++columns_of_five;
        EXPECT_EQ(l, 319);
        EXPECT_EQ(c, 4);
      }
    }
  }
  EXPECT_EQ(rows_of_four, 7);
  EXPECT_EQ(columns_of_five, 1);
  std::set<int> counts;
  for (auto [cell, n] : per_cell) {
    EXPECT_TRUE(n >= 13 && n <= 25) << "cell " << cell << ": " << n;
    counts.insert(n);
  }
  EXPECT_EQ(*counts.begin(), 13);
  EXPECT_EQ(*counts.rbegin(), 25);
  EXPECT_GE(counts.size(), 8u) << "the counts lie flat";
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
  std::optional<generator::ShapeFault> fault;
  EXPECT_FALSE(generator::search_board(p, {}, {}, 3, 300, nullptr, &fault));
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->text().rfind("level 350: fewest taps 1 (touch 3) and the layout rules under the "
                                "collision shape 40: no board searched keeps them",
                                0),
            0u)
      << fault->text();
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

// The collision shapes are the generator's final word on a board: its fewest taps must stay in
// the plan's range under every shape (exactly its value where it has one), and a fault names the
// statement, the level and the shape.
TEST(BoardJudge, KeepsTheFewestUnderEveryShapeAndNamesWhereNot) {
  const levels::LevelLayout* r = levels::find_record(379);  // 3, or 4 by the shapes
  LevelPlan p;
  p.level = 379;
  p.first_row = 1;
  p.counts = levels_tool::count_pieces(*r);
  p.candy_num = *r->candy_num;
  p.touch = *r->touch;
  const Grid g = generator::grid_of(*r);
  struct Case {
    int low, high;
    const char* found;  // empty: no fault
  };
  const std::vector<Case> cases{
      {3, 4, ""},
      {1, 9, ""},
      {3, 3, "not won within 3 taps"},  // 3 at the game's reach, 4 under some shapes
      {4, 4, "won in 3 taps"},
      {1, 2, "not won within 2 taps"},
  };
  for (const Case& c : cases) {
    p.fewest_low = c.low, p.fewest_high = c.high;
    std::optional<generator::ShapeFault> fault = generator::keeps_shapes(p, g);
    if (!*c.found) {
      EXPECT_FALSE(fault) << c.low << "-" << c.high << ": " << fault->text();
      continue;
    }
    ASSERT_TRUE(fault) << c.low << "-" << c.high;
    EXPECT_EQ(fault->level, 379);
    EXPECT_EQ(fault->found, c.found);
    EXPECT_FALSE(fault->shape.empty());
    EXPECT_NE(fault->text().find("level 379: fewest taps"), std::string::npos) << fault->text();
  }
}

// A board won in 2 taps at every reach one size shares with the others, but not when each size
// has its own: the per-size shapes are part of the final check.
TEST(BoardJudge, ShapesWithAReachForEachSizeAreJudgedToo) {
  const levels::LevelLayout r = record_from("#3#2#/#2#33/#1222/213##/3122#/21122", 1);
  LevelPlan p;
  p.level = 350;
  p.counts = levels_tool::count_pieces(r);
  p.candy_num = p.counts.holders();
  p.touch = 4;
  p.fewest_low = p.fewest_high = 2;
  const Grid g = generator::grid_of(r);
  EXPECT_EQ(generator::fewest_taps(g, p.candy_num, 4), 2);
  std::optional<generator::ShapeFault> fault = generator::keeps_shapes(p, g);
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->shape, "54,46,38,30");
  EXPECT_EQ(fault->found, "not won within 2 taps");
  p.fewest_high = 3;  // a range of 2 to 3 holds under every shape
  EXPECT_FALSE(generator::keeps_shapes(p, g));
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
