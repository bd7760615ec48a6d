// The checks of `verify` that speak of whole packs, the budgets against the fewest taps and the
// distances between boards, fed small record sets made to keep or break one statement.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>

#include "levels/records.h"
#include "levels/transforms.h"
#include "tools/levels/board_placing.h"
#include "tests/levels/verify_lines.h"
#include "tools/levels/verify/report.h"

namespace {

using levels::LevelLayout;
using levels::PieceKind;

// A board of 30 pieces on the six rows from `first_row`, in column order; kinds[i] for the cell
// (i % 5, first_row + i / 5), 0 a no_obj and 1-4 a holder of that size.
LevelLayout board(int level_num, int first_row, const std::array<int, 30>& kinds, int touch) {
  LevelLayout r;
  r.level_num = level_num;
  int holders = 0;
  for (int column = 0; column < 5; ++column)
    for (int row = 0; row < 6; ++row) {
      const int kind = kinds[static_cast<std::size_t>(row * 5 + column)];
      r.pieces.push_back({static_cast<PieceKind>(kind), column, first_row + row});
      holders += kind > 0 ? 1 : 0;
    }
  r.candy_num = holders;
  r.touch = touch;
  return r;
}

// `holders` little holders first, no_obj on the other cells.
std::array<int, 30> with_holders(int holders) {
  std::array<int, 30> kinds{};
  for (int i = 0; i < holders; ++i) kinds[static_cast<std::size_t>(i)] = 1;
  return kinds;
}

int first_row_of(int level_num) { return level_num >= 201 && level_num <= 300 ? 0 : 1; }

// A record set of the tests' own; records are added by level, the derived ranges built from
// their sources as the game builds them.
class Fixture {
 public:
  LevelLayout& operator[](int n) { return records_[n]; }
  void erase(int n) { records_.erase(n); }

  // Every level of first..last gets a board of random pieces, the same for the same seed, at
  // least 12 cells from its own mirror and 16 from every board made before it in every placing
  // (so that the distance statements hold until a test breaks one).
  void random_boards(int first, int last, std::mt19937& random) {
    std::uniform_int_distribution<int> kind(0, 4);
    for (int n = first; n <= last; ++n) {
      do {
        std::array<int, 30> kinds{};
        for (int& k : kinds) k = kind(random);
        kinds[0] = 1;  // never a board without holders
        records_[n] = board(n, first_row_of(n), kinds, 5);
      } while (near_an_earlier(n, first));
    }
  }
  void derive() {
    for (int n = 404; n <= 600; ++n) {
      const auto it = records_.find(n - 300);
      if (it == records_.end()) continue;
      records_[n] =
          n < 500 ? levels::mirror_columns(it->second, n) : levels::turn_rows(it->second, n);
    }
  }

  levels_tool::RecordSource source() const { return levels_tool::records_of(records_); }

 private:
  using Placed = std::array<std::optional<levels_tool::PackedBoard>, levels_tool::kPlacings.size()>;
  static Placed placed_all(const LevelLayout& r) {
    Placed placed;
    for (std::size_t p = 0; p < placed.size(); ++p)
      placed[p] = levels_tool::place(r, levels_tool::kPlacings[p]);
    return placed;
  }

  // Keeps the fresh board's placings when it is far enough from every earlier one.
  bool near_an_earlier(int n, int first) {
    if (n == first) earlier_.clear();
    const Placed fresh = placed_all(records_.at(n));
    const levels_tool::PackedBoard& mine = *fresh[0];
    const auto& mirrored = fresh[static_cast<std::size_t>(levels_tool::Placing::mirrored)];
    if (levels_tool::cells_apart(mine, *mirrored) < 12) return true;
    auto near = [](const levels_tool::PackedBoard& a,
                   const std::optional<levels_tool::PackedBoard>& b) {
      return b && b->cells == a.cells && levels_tool::cells_apart(a, *b) < 16;
    };
    for (const Placed& earlier : earlier_)
      for (std::size_t p = 0; p < fresh.size(); ++p)
        if (near(mine, earlier[p]) || near(*earlier[0], fresh[p])) return true;
    earlier_.push_back(fresh);
    return false;
  }

  std::vector<Placed> earlier_;
  std::map<int, LevelLayout> records_;
};

template <typename Check>
std::string run(const Fixture& fixture, Check check) {
  std::ostringstream out;
  const levels_tool::RecordSource source = fixture.source();
  levels_tool::Report report(out, source);
  check(report);
  return out.str();
}

std::string figures(const Fixture& f) {
  return run(f, [](levels_tool::Report& r) {
    levels_tool::check_pack_figures(r);
    levels_tool::check_named_levels(r);
  });
}

// The Muffin pack as its holders table gives it: levels in table order, holders only.
Fixture muffin_by_the_table() {
  const std::vector<std::pair<int, int>> table{
      {14, 1}, {15, 2},  {16, 2},  {17, 1},  {18, 1},  {19, 1}, {20, 2}, {21, 6},
      {22, 6}, {23, 11}, {24, 11}, {25, 13}, {26, 18}, {27, 5}, {28, 6}, {29, 3}};
  Fixture f;
  int n = 12;
  for (auto [holders, levels] : table)
    for (int i = 0; i < levels; ++i, ++n) f[n] = board(n, 1, with_holders(holders), 3);
  return f;
}

TEST(VerifyContent, AHistogramHoldsOnlyAsTheTableSaysAndWaitsForEveryRecord) {
  const std::string line = "Muffin pack 12-100: holders per level";
  Fixture f = muffin_by_the_table();
  EXPECT_EQ(status_of(figures(f), line), "ok") << figures(f);

  Fixture one_off = muffin_by_the_table();
  one_off[50] = board(50, 1, with_holders(15), 3);  // a 23 becomes a 15
  const std::string out = figures(one_off);
  EXPECT_EQ(status_of(out, line), "FAIL");
  EXPECT_NE(line_of(out, line).find("3 levels with 15, the table says 2"), std::string::npos)
      << line_of(out, line);

  Fixture missing = muffin_by_the_table();
  missing.erase(99);
  EXPECT_EQ(status_of(figures(missing), line), "skip");
}

TEST(VerifyContent, NamedBudgetsAreExactlyTheLevelsNamed) {
  const std::string line = "Biscuit pack: budgets of 8 at levels 116 and 123";
  Fixture f;
  for (int n = 101; n <= 199; ++n)
    f[n] = board(n, 1, with_holders(25), n == 116 || n == 123 ? 8 : 4);
  EXPECT_EQ(status_of(figures(f), line), "ok");
  f[150].touch = 8;
  EXPECT_NE(line_of(figures(f), line).find("FAIL"), std::string::npos);
  EXPECT_NE(line_of(figures(f), line).find("also level 150"), std::string::npos);
  f[150].touch = 4;
  f[116].touch = 7;
  EXPECT_NE(line_of(figures(f), line).find("level 116 has 7"), std::string::npos);
}

TEST(VerifyContent, NamedLevelsWithTheirCounts) {
  const std::string line = "Pie pack: the sparsest boards are 261 (12 no_obj), 287 (11)";
  const std::map<int, int> holders{{261, 18}, {287, 19}, {217, 20}, {225, 20}, {236, 20}};
  Fixture f;
  for (int n = 201; n <= 300; ++n)
    f[n] = board(n, 0, with_holders(holders.count(n) ? holders.at(n) : 24), 6);
  EXPECT_EQ(status_of(figures(f), line), "ok") << line_of(figures(f), line);
  f[287] = board(287, 0, with_holders(20), 6);
  EXPECT_NE(line_of(figures(f), line).find("level 287 has 10"), std::string::npos)
      << line_of(figures(f), line);
}

TEST(VerifyContent, EachTenthOfThePiePackAveragesWithinItsRange) {
  Fixture f;
  for (int n = 201; n <= 300; ++n) f[n] = board(n, 0, with_holders(24), 6);
  EXPECT_EQ(status_of(figures(f), "Pie pack: levels 201-210 average"), "ok");
  // 6.2 taps on average is still in; 6.3 is not.
  for (int n = 211; n <= 212; ++n) f[n].touch = 7;
  EXPECT_EQ(status_of(figures(f), "Pie pack: levels 211-220 average"), "ok");
  f[213].touch = 7;
  EXPECT_EQ(status_of(figures(f), "Pie pack: levels 211-220 average"), "FAIL");
  EXPECT_EQ(status_of(figures(f), "Pie pack: levels 221-230 average"), "ok");
}

TEST(VerifyContent, ThePopcornPacksNoObjPerCellAndPerColumn) {
  // Cells 0-29 take their no_obj in turn, so each cell holds one in 20 of the hundred boards.
  Fixture f;
  for (int n = 301; n <= 400; ++n) {
    std::array<int, 30> kinds;
    kinds.fill(2);
    for (int k = 0; k < 6; ++k) kinds[static_cast<std::size_t>((n * 6 + k) % 30)] = 0;
    f[n] = board(n, 1, kinds, 6);
  }
  const std::string cells = "Popcorn pack: each of the 30 cells holds a no_obj";
  EXPECT_EQ(status_of(figures(f), cells), "ok") << line_of(figures(f), cells);
  // Column 4 of level 319 all but full of no_obj, and no other column holding five.
  std::array<int, 30> kinds;
  kinds.fill(1);
  for (int row = 0; row < 5; ++row) kinds[static_cast<std::size_t>(row * 5 + 4)] = 0;
  f[319] = board(319, 1, kinds, 6);
  const std::string column = "Popcorn pack: the most no_obj in one column are five";
  EXPECT_EQ(status_of(figures(f), column), "ok") << line_of(figures(f), column);
  f[320] = board(320, 1, kinds, 6);
  EXPECT_EQ(status_of(figures(f), column), "FAIL");
}

std::string spans(const Fixture& f) {
  return run(f, [](levels_tool::Report& r) { levels_tool::check_spans(r); });
}

// `little` little holders on the first cells, `no_obj` no_obj on the last, medium holders between.
std::array<int, 30> with_little(int little, int no_obj = 0) {
  std::array<int, 30> kinds;
  kinds.fill(2);
  for (int i = 0; i < little; ++i) kinds[static_cast<std::size_t>(i)] = 1;
  for (int i = 0; i < no_obj; ++i) kinds[static_cast<std::size_t>(29 - i)] = 0;
  return kinds;
}

TEST(VerifyContent, ASpanOfAPerLevelFigureIsMetAtBothEnds) {
  const std::string little = "Biscuit pack 101-199: little_obj per level from 3 to 15";
  const std::string no_obj = "Biscuit pack 101-199: no_obj per level from 1 (at 137) to 10";
  auto biscuit = [](int most_little) {
    Fixture f;
    for (int n = 101; n <= 199; ++n) {
      const bool sparsest = n == 107 || n == 117 || n == 161 || n == 166 || n == 196;
      f[n] = board(n, 1, with_little(n == 101 ? 3 : n == 150 ? most_little : 8,
                                     n == 137 ? 1 : sparsest ? 10 : 4),
                   4);
    }
    return f;
  };
  EXPECT_EQ(status_of(spans(biscuit(15)), little), "ok") << line_of(spans(biscuit(15)), little);
  EXPECT_EQ(status_of(spans(biscuit(15)), no_obj), "ok") << line_of(spans(biscuit(15)), no_obj);
  // Every level within 3-15, but none at 15.
  const std::string short_of_top = line_of(spans(biscuit(14)), little);
  EXPECT_EQ(short_of_top.rfind("FAIL", 0), 0u) << short_of_top;
  EXPECT_NE(short_of_top.find("high end: no level has 15; the levels span 3-14"),
            std::string::npos)
      << short_of_top;
  // An end the tables name by its level: another level at 1 does not stand in for 137.
  Fixture moved = biscuit(15);
  moved[137] = board(137, 1, with_little(8, 2), 4);
  moved[140] = board(140, 1, with_little(8, 1), 4);
  const std::string named = line_of(spans(moved), no_obj);
  EXPECT_EQ(named.rfind("FAIL", 0), 0u) << named;
  EXPECT_NE(named.find("low end: level 137 has 2"), std::string::npos) << named;
  // Until the pack is whole the line waits.
  Fixture partial = biscuit(15);
  partial.erase(150);
  EXPECT_EQ(status_of(spans(partial), little), "skip");
}

TEST(VerifyContent, ThePopcornPacksNoObjPerCellSpanBothEnds) {
  // Board n holds its six no_obj on one of five blocks of six cells, in turn, so that each cell
  // holds one in 20 boards; then `to_6` boards with one on cell 0 move it to cell 6 and `to_12`
  // more to cell 12.
  auto popcorn = [](int to_6, int to_12) {
    Fixture f;
    for (int n = 301; n <= 400; ++n) {
      std::array<int, 30> kinds;
      kinds.fill(2);
      for (int k = 0; k < 6; ++k) kinds[static_cast<std::size_t>((n * 6 + k) % 30)] = 0;
      if (kinds[0] == 0 && (to_6 > 0 || to_12 > 0)) {
        kinds[0] = 2;
        kinds[to_6-- > 0 ? 6u : 12u] = 0;
        if (to_6 < 0) --to_12;
      }
      f[n] = board(n, 1, kinds, 6);
    }
    return figures(f);
  };
  const std::string ends = "Popcorn pack: some cell holds a no_obj in 13 of the 100 boards";
  const std::string within = "Popcorn pack: each of the 30 cells holds a no_obj in 13 to 25";
  // Inside 13-25 on every cell, at neither end.
  EXPECT_EQ(status_of(popcorn(0, 0), within), "ok");
  EXPECT_NE(line_of(popcorn(0, 0), ends).find("FAIL"), std::string::npos);
  EXPECT_NE(line_of(popcorn(0, 0), ends).find("the cells hold one in 20 to 20"), std::string::npos)
      << line_of(popcorn(0, 0), ends);
  // Cell 0 in 13 boards, cell 6 in 25, cell 12 in 22.
  EXPECT_EQ(status_of(popcorn(5, 2), within), "ok") << line_of(popcorn(5, 2), within);
  EXPECT_EQ(status_of(popcorn(5, 2), ends), "ok") << line_of(popcorn(5, 2), ends);
  // One more to cell 6 takes it past 25; the end at 13 alone is not enough.
  EXPECT_EQ(status_of(popcorn(6, 1), within), "FAIL");
  EXPECT_EQ(status_of(popcorn(4, 3), ends), "FAIL") << line_of(popcorn(4, 3), ends);
}

// Budgets and fewest taps: the solved table is made up, so that the lines judge it alone.
struct Taps {
  Fixture fixture;
  levels_tool::SolvedLevels solved;
  void set(int n, int fewest, int spare) {
    fixture[n] = board(n, first_row_of(n), with_holders(25), fewest + spare);
    solved.fewest[n] = fewest;
  }
  std::string out() const {
    return run(fixture, [this](levels_tool::Report& r) { levels_tool::check_taps(r, solved); });
  }
};

// The Biscuit pack as its two tables of taps give it.
Taps biscuit_by_the_tables() {
  Taps t;
  const std::map<int, int> named_fewest{{115, 1}, {119, 1}, {125, 1}, {151, 1}, {166, 1}, {168, 1},
                                        {185, 1}, {194, 1}, {170, 1}, {171, 1}, {181, 1}, {161, 5},
                                        {169, 5}, {184, 5}, {116, 6}, {123, 6}, {141, 2}, {164, 1}};
  const std::map<int, int> spare{{141, 2}, {164, 3}, {111, 3}, {136, 3}, {149, 3},
                                 {159, 3}, {170, 3}, {171, 3}, {180, 3}, {181, 3},
                                 {198, 3}, {122, 4}, {142, 4}};
  // The rest: 51 levels at two taps, 20 at three, 10 at four, the stated ones where stated.
  std::map<int, int> rest{{101, 3}, {122, 3}, {132, 2}, {137, 3}, {199, 2}, {159, 2}};
  int twos = 51 - 3, threes = 20 - 3, fours = 10;
  for (int n = 101; n <= 199; ++n) {
    if (named_fewest.count(n) || rest.count(n)) continue;
    rest[n] = twos-- > 0 ? 2 : threes-- > 0 ? 3 : fours-- > 0 ? 4 : 99;
  }
  for (int n = 101; n <= 199; ++n) {
    const int fewest = named_fewest.count(n) ? named_fewest.at(n) : rest.at(n);
    t.set(n, fewest, spare.count(n) ? spare.at(n) : 2);
  }
  return t;
}

TEST(VerifyContent, TheBiscuitPacksTablesOfTaps) {
  const std::string spare = "Biscuit pack: spare taps 2 but";
  const std::string fewest = "Biscuit pack: fewest taps 1 at 11";
  Taps t = biscuit_by_the_tables();
  EXPECT_EQ(status_of(t.out(), spare), "ok") << line_of(t.out(), spare);
  EXPECT_EQ(status_of(t.out(), fewest), "ok") << line_of(t.out(), fewest);
  EXPECT_EQ(status_of(t.out(), "Biscuit pack: every level can be won"), "ok");

  // Level 150 keeps three spare taps where the table gives it two.
  Taps more = biscuit_by_the_tables();
  more.fixture[150].touch = *more.fixture[150].touch + 1;
  EXPECT_NE(line_of(more.out(), spare).find("FAIL"), std::string::npos);
  EXPECT_NE(line_of(more.out(), spare).find("level 150 keeps 3"), std::string::npos);

  // Level 170 takes two taps, not one: both its spare taps and the count of ones are off.
  Taps two = biscuit_by_the_tables();
  two.set(170, 2, 3);
  EXPECT_EQ(status_of(two.out(), fewest), "FAIL");
  EXPECT_NE(line_of(two.out(), fewest).find("level 170 does not take 1"), std::string::npos);

  // A range by the collision shapes: 141 may take one or two, not three. The table of fewest
  // taps counts it apart from the others, and gives it the same range.
  Taps ranged = biscuit_by_the_tables();
  ranged.set(141, 3, 2);
  EXPECT_EQ(status_of(ranged.out(), "level 141: fewest taps that win 1-2"), "FAIL");
  const std::string ranged_line = line_of(ranged.out(), fewest);
  EXPECT_EQ(ranged_line.rfind("FAIL", 0), 0u) << ranged_line;
  EXPECT_NE(ranged_line.find(": level 141 takes 3"), std::string::npos) << ranged_line;
  EXPECT_EQ(ranged_line.find("levels take"), std::string::npos) << ranged_line;

  // A level missing from the solved table was not searched: the lines about it skip.
  Taps unsearched = biscuit_by_the_tables();
  unsearched.solved.fewest.erase(150);
  EXPECT_EQ(status_of(unsearched.out(), spare), "skip");
  EXPECT_EQ(status_of(unsearched.out(), "Biscuit pack: every level can be won"), "skip");
  EXPECT_EQ(status_of(unsearched.out(), "level 116: fewest taps that win 6"), "ok");

  // No play within the budget wins.
  Taps lost = biscuit_by_the_tables();
  lost.solved.fewest[150] = std::nullopt;
  EXPECT_EQ(status_of(lost.out(), "Biscuit pack: every level can be won"), "FAIL");
  EXPECT_NE(line_of(lost.out(), spare).find("level 150 cannot be won"), std::string::npos);
}

TEST(VerifyContent, MuffinSpareTapsLeaveLevel27OutAndCountTheDepartures) {
  const std::vector<int> three{33, 34, 45, 47, 48, 50, 54, 55, 59, 65, 70, 99, 100};
  auto muffin = [&](int departures) {
    Taps t;
    for (int n = 12; n <= 100; ++n) {
      int spare = 2;
      if (std::find(three.begin(), three.end(), n) != three.end()) spare = 3;
      if (n == 41 || n == 93) spare = 1;
      if (n >= 13 && n < 13 + departures) spare = 1;
      t.set(n, 2, spare);
    }
    t.set(27, 4, 4);  // level 27 as our shapes give it
    return t;
  };
  const std::string others = "Muffin pack: the levels not named keep two spare taps";
  EXPECT_EQ(status_of(muffin(5).out(), others), "ok") << line_of(muffin(5).out(), others);
  EXPECT_EQ(status_of(muffin(5).out(), "level 27: fewest taps that win 4-6"), "ok");
  EXPECT_EQ(status_of(muffin(6).out(), others), "FAIL");
  Taps t = muffin(0);
  t.set(41, 2, 2);
  EXPECT_EQ(status_of(t.out(), "Muffin pack: levels 41 and 93 keep one spare tap"), "FAIL");
  t.set(60, 2, 0);
  EXPECT_EQ(status_of(t.out(), "Muffin pack: every level keeps at least one spare tap"), "FAIL");
}

// The plays the tables tell tap by tap are replayed under every shape of the set, and a line
// that fails names the tap or the end that went wrong and the shape.
TEST(VerifyContent, TheTablesPlaysHoldUnderEveryShape) {
  const std::string line = "level 194: one tap on the little_obj at (1,4) bursts all 26 holders";
  auto out = [](const Fixture& f) {
    return run(f, [](levels_tool::Report& r) { levels_tool::check_table_plays(r); });
  };
  // Little holders everywhere but the four corners: the tap's candies reach every row and column.
  std::array<int, 30> kinds;
  kinds.fill(1);
  for (std::size_t corner : {0u, 4u, 25u, 29u}) kinds[corner] = 0;
  Fixture f;
  f[194] = board(194, 1, kinds, 3);
  EXPECT_EQ(status_of(out(f), line), "ok") << line_of(out(f), line);
  EXPECT_NE(line_of(out(f), line).find("under every collision shape of the set (T = 18-67;"),
            std::string::npos);
  // A verybig holder on a row and column of its own is not reached by one chain.
  kinds = {};
  kinds[0] = 4;
  for (std::size_t i = 6; i < 30; ++i) kinds[i] = i % 5 == 0 ? 0 : 1;
  kinds[16] = 1;  // (1,4)
  f[194] = board(194, 1, kinds, 3);
  EXPECT_NE(line_of(out(f), line).find("FAIL"), std::string::npos);
  EXPECT_NE(line_of(out(f), line).find("tap 1 leaves 1 standing at 18"), std::string::npos)
      << line_of(out(f), line);
  f[194].pieces[9].kind = PieceKind::medium_obj;  // (1,4), in column order
  EXPECT_NE(line_of(out(f), line).find("tap 1 leaves 21 standing at 18"), std::string::npos)
      << line_of(out(f), line);
}

TEST(VerifyContent, SolvingFindsTheFewestWithinTheBudgetAndNothingBeyondIt) {
  // Level 6 of the game takes two taps: within 4 it is solved, within 1 no play wins.
  Fixture f;
  f[6] = *levels::find_record(6);
  f[7] = *levels::find_record(6);
  f[7].level_num = 7;
  f[7].touch = 1;
  const levels_tool::SolvedLevels solved = levels_tool::solve_levels(f.source());
  ASSERT_NE(solved.find(6), nullptr);
  EXPECT_EQ(*solved.find(6), std::optional<int>(2));
  ASSERT_NE(solved.find(7), nullptr);
  EXPECT_EQ(*solved.find(7), std::nullopt);
  EXPECT_EQ(solved.find(8), nullptr);
}

TEST(VerifyContent, PlacingsAndCellsApart) {
  using levels_tool::Placing;
  const LevelLayout twelve = *levels::find_record(12);  // reads the same both ways
  const auto same = levels_tool::place(twelve, Placing::unchanged);
  ASSERT_TRUE(same);
  for (Placing p :
       {Placing::mirrored, Placing::turned, Placing::upside_down, Placing::mirror_turned}) {
    const auto placed = levels_tool::place(twelve, p);
    ASSERT_TRUE(placed) << levels_tool::placing_name(p);
    EXPECT_EQ(placed->cells, same->cells);
    EXPECT_EQ(levels_tool::cells_apart(*same, *placed), 0) << levels_tool::placing_name(p);
  }
  // One row higher puts rows 1-6 on rows 0-5; one lower would leave the grid.
  const auto higher = levels_tool::place(twelve, Placing::row_higher);
  ASSERT_TRUE(higher);
  EXPECT_NE(higher->cells, same->cells);
  EXPECT_FALSE(levels_tool::place(twelve, Placing::row_lower));
  // Level 57 against its mirror: each cell counted once, the last cells (in `hi`) too.
  const LevelLayout r57 = *levels::find_record(57);
  LevelLayout changed = r57;
  changed.pieces.back().kind = PieceKind::little_obj;  // (4,6) verybig becomes little
  changed.pieces.front().kind = PieceKind::no_obj;     // (0,1) little becomes no_obj
  EXPECT_EQ(levels_tool::cells_apart(*levels_tool::place(r57, Placing::unchanged),
                                     *levels_tool::place(changed, Placing::unchanged)),
            2);
  // A board of fewer than 30 pieces is no board to compare.
  EXPECT_FALSE(levels_tool::place(*levels::find_record(3), Placing::unchanged));
}

// Boards 12-400 at random (the telling ones and the early levels as the game has them), the
// relations the tables name, and 404-600 built from them.
Fixture make_random_game() {
  std::mt19937 random(7);
  Fixture f;
  for (int n = 1; n <= 11; ++n) f[n] = *levels::find_record(n);
  for (int n = 401; n <= 403; ++n) f[n] = *levels::find_record(n);
  f.random_boards(12, 400, random);
  f[125] = f[57];
  f[125].level_num = 125;
  f[143] = f[132];
  f[143].level_num = 143;
  f[181] = f[151];
  f[181].level_num = 181;
  f[181].pieces[0].kind =
      f[151].pieces[0].kind == PieceKind::big_obj ? PieceKind::little_obj : PieceKind::big_obj;
  for (auto [pie, muffin] : {std::pair{231, 83}, std::pair{257, 79}, std::pair{258, 80}}) {
    f[pie] = f[muffin];
    f[pie].level_num = pie;
    for (levels::Piece& p : f[pie].pieces) --p.row;
  }
  f.derive();
  return f;
}

// Made once: each test changes its own copy.
Fixture random_game() {
  static const Fixture game = make_random_game();
  return game;
}

std::string distances(const Fixture& f) {
  return run(f, [](levels_tool::Report& r) { levels_tool::check_distances(r); });
}

TEST(VerifyContent, DistancesUnderEachPlacing) {
  const std::string popcorn = "every board of 301-400 differs from every board of 1-300";
  const std::string pie = "every board of 200-300 differs";
  const std::string muffin = "no other level of 1-400 repeats a board of 12-100";
  const std::string turned = "any two of levels 500-600 differ in at least 15 cells";
  Fixture f = random_game();
  const std::string out = distances(f);
  for (const std::string& line : {popcorn, pie, muffin, turned})
    EXPECT_EQ(status_of(out, line), "ok") << line_of(out, line);

  // Level 350 is level 120 mirrored but for two cells.
  Fixture mirrored = random_game();
  mirrored[350] = levels::mirror_columns(mirrored[120], 350);
  mirrored[350].pieces[3].kind = PieceKind::verybig_obj;
  mirrored[350].pieces[9].kind = PieceKind::no_obj;
  const std::string near = line_of(distances(mirrored), popcorn);
  EXPECT_EQ(near.rfind("FAIL", 0), 0u) << near;
  EXPECT_NE(near.find("levels 350 and 120 (mirrored)"), std::string::npos) << near;

  // Level 240 is level 50 one row higher: the Pie pack's statement, which compares boards one
  // row off, finds it; the Muffin pack's, which does not, cannot, since the two stand on
  // different rows.
  Fixture shifted = random_game();
  shifted[240] = shifted[50];
  shifted[240].level_num = 240;
  for (levels::Piece& p : shifted[240].pieces) --p.row;
  shifted.derive();
  const std::string both = distances(shifted);
  EXPECT_EQ(status_of(both, pie), "FAIL") << line_of(both, pie);
  EXPECT_NE(line_of(both, pie).find("differ in 0 cells"), std::string::npos);
  EXPECT_EQ(status_of(both, muffin), "ok") << line_of(both, muffin);

  // Two Pie boards ten cells apart make two turned boards ten cells apart.
  Fixture close = random_game();
  close[250] = close[260];
  close[250].level_num = 250;
  for (int i = 0; i < 10; ++i)
    close[250].pieces[static_cast<std::size_t>(i)].kind =
        close[260].pieces[static_cast<std::size_t>(i)].kind == PieceKind::no_obj
            ? PieceKind::little_obj
            : PieceKind::no_obj;
  close.derive();
  EXPECT_EQ(status_of(distances(close), turned), "FAIL") << line_of(distances(close), turned);

  // Level 38 shares 23 cells with level 37: seven of them changed, not eight.
  const std::string shares = "level 38 shares 23 of its 30 cells with level 37";
  EXPECT_EQ(status_of(out, shares), "FAIL");
  Fixture twins = random_game();
  twins[38] = twins[37];
  twins[38].level_num = 38;
  auto change = [&twins](std::size_t i) {
    levels::Piece& p = twins[38].pieces[i];
    p.kind = p.kind == PieceKind::no_obj ? PieceKind::big_obj : PieceKind::no_obj;
  };
  for (std::size_t i = 0; i < 7; ++i) change(i * 4);
  EXPECT_EQ(status_of(distances(twins), shares), "ok") << line_of(distances(twins), shares);
  change(29);
  EXPECT_EQ(status_of(distances(twins), shares), "FAIL");

  // A source board that reads the same left to right gives a mirrored board equal to it.
  const std::string from_source = "levels 404-499 differ from their source level in 12 to 24";
  EXPECT_EQ(status_of(out, from_source), "ok") << line_of(out, from_source);
  Fixture symmetric = random_game();
  for (levels::Piece& p : symmetric[150].pieces)
    if (p.column > 2)
      for (const levels::Piece& q : symmetric[150].pieces)
        if (q.column == 4 - p.column && q.row == p.row) p.kind = q.kind;
  symmetric.derive();
  const std::string mirror_line = line_of(distances(symmetric), from_source);
  EXPECT_EQ(mirror_line.rfind("FAIL", 0), 0u) << mirror_line;
  EXPECT_NE(mirror_line.find("level 450 differs in 0"), std::string::npos) << mirror_line;

  // Until every board a statement speaks of is written, it waits.
  Fixture partial = random_game();
  partial.erase(399);
  EXPECT_EQ(status_of(distances(partial), popcorn), "skip");
}

// A board of rows 1-6 that differs from its own mirror in `cells` cells (an even number up to
// 24): that many cells of columns 0, 1, 3 and 4 hold another piece than their mirror cell.
LevelLayout apart_from_mirror(int level_num, int cells) {
  std::array<int, 30> kinds;
  kinds.fill(3);
  for (int pair = 0; pair < cells / 2; ++pair) {
    const int row = pair % 6, column = pair / 6;  // column 0 or 1, against 4 - column
    kinds[static_cast<std::size_t>(row * 5 + column)] = 1;
    kinds[static_cast<std::size_t>(row * 5 + 4 - column)] = 2;
  }
  return board(level_num, 1, kinds, 4);
}

TEST(VerifyContent, TheMirroredBoardsSpanTwelveToTwentyFourCellsFromTheirSources) {
  const std::string ends = "levels 404-499: the least distance to the source level is 12";
  auto mirrored = [](int least, int most) {
    Fixture f;
    for (int n = 104; n <= 199; ++n)
      f[n] = apart_from_mirror(n, n == 104 ? least : n == 105 ? most : 16);
    f.derive();
    return distances(f);
  };
  EXPECT_EQ(status_of(mirrored(12, 24), ends), "ok") << line_of(mirrored(12, 24), ends);
  const std::string short_of_top = line_of(mirrored(12, 22), ends);
  EXPECT_EQ(short_of_top.rfind("FAIL", 0), 0u) << short_of_top;
  EXPECT_NE(short_of_top.find("the least is 12 and the most 22"), std::string::npos)
      << short_of_top;
  EXPECT_EQ(status_of(mirrored(14, 24), ends), "FAIL");
}

}  // namespace
