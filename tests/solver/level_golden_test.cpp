#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "tools/levels/solver/chain.h"
#include "tools/levels/solver/solve.h"

namespace {

using solver::Board;
using solver::Tap;

// The boards that the level content states facts about, as grid strings.
struct Level {
  int level;
  int first_row;
  const char* grid;
  int candy_num;
  std::vector<std::pair<int, int>> order;  // creation order where it departs from column order
};

const std::vector<Level>& levels_table() {
  static const std::vector<Level> table = {
      {1, 4, "..1..", 1, {}},
      {2, 4, "..1../...../..1..", 2, {}},
      {3, 1, "1.1.1/...../...../..1../...../1.1.1", 7,
       {{0, 1}, {2, 1}, {4, 1}, {0, 6}, {2, 6}, {4, 6}, {2, 4}}},
      {4, 2, "11111/12221/12221/11111", 20,
       {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5},
        {0, 3}, {0, 4}, {4, 3}, {4, 4}, {1, 3}, {2, 3}, {3, 3}, {1, 4}, {2, 4}, {3, 4}}},
      {5, 1, "1...1/...../1...2/1...2/...../1...1", 8,
       {{0, 1}, {0, 6}, {0, 3}, {0, 4}, {4, 1}, {4, 6}, {4, 3}, {4, 4}}},
      {6, 3, "12.21", 4, {{0, 3}, {4, 3}, {1, 3}, {3, 3}}},
      {7, 1, ".1.1./.1.1./1212./.232./.1.1./.1.1.", 15, {}},
      {8, 1, "12221/23232/22222/22222/12221/12121", 30, {}},
      {9, 1, "22.11/1.322/2221./3.221/112.2/3..2.", 22, {}},
      {10, 1, "1124./34212/1.231/.2112/21123/2.331", 26, {}},
      {11, 1, "1.1.1/2.1.2/2.1.2/2.1.2/2.1.2/23132", 20, {}},
      {12, 1, "22222/21212/2#1#2/2#1#2/21212/22222", 26, {}},
      {27, 1, "4#3#4/12#1#/21123/##134/43243/1#144", 23, {}},
      {40, 1, "11###/#2213/##131/#11##/14##1/#####", 14, {}},
      {57, 1, "1##21/21213/41114/31421/111#1/331#4", 26, {}},
      {100, 1, "#2422/21412/#342#/2213#/21321/413#3", 25, {}},
      {101, 1, "14311/#3333/112#2/12##1/13#23/1#22#", 23, {}},
      {116, 1, "44324/121#3/33#4#/#2#32/22223/2#14#", 23, {}},
      {122, 1, "4#21#/22441/22242/12#11/11344/44131", 27, {}},
      {125, 1, "1##21/21213/41114/31421/111#1/331#4", 26, {}},
      {132, 1, "13434/111#2/1213#/#3421/13122/44113", 27, {}},
      {137, 1, "42114/11134/23124/#2332/13221/13232", 29, {}},
      {151, 1, "23111/23414/211#2/12214/21#3#/#1331", 26, {}},
      {166, 1, "#3#1#/211##/#2121/311#4/12#32/1#11#", 20, {}},
      {181, 1, "23111/23414/211#2/12214/21#4#/#1341", 26, {}},
      {199, 1, "1131#/#2#34/22#42/42124/21122/24124", 26, {}},
      {200, 1, "#1#31/143#4/1331#/12111/32134/32311", 26, {}},
      {201, 0, "4123#/33422/332#1/12112/#4#2#/13122", 25, {}},
      {217, 0, "1#31#/11#43/4#331/#1#12/4###4/#2212", 20, {}},
      {225, 0, "2#32#/212#2/12#22/##221/2###2/#3222", 20, {}},
      {234, 0, "11233/421#4/44242/#121#/12314/#3323", 26, {}},
      {261, 0, "#2413/13#3#/24132/1##1#/#1##2/#11##", 17, {}},
      {289, 0, "12112/34322/31114/43111/24332/143#3", 29, {}},
      {293, 0, "14422/#1333/24141/1#1#3/41123/#####", 22, {}},
      {301, 1, "#4341/1#12#/11#22/33213/3#1##/314#4", 22, {}},
      {302, 1, "412##/2#41#/24131/#122#/#4442/41342", 23, {}},
      {308, 1, "23311/13121/#1#41/42333/4##2#/3#2#4", 23, {}},
      {311, 1, "23124/#3313/12#22/#2343/21124/241##", 25, {}},
      {323, 1, "#3412/23131/44112/12132/#2343/24422", 28, {}},
      {363, 1, "4#22#/4#11#/21#11/##2##/14431/12##1", 19, {}},
      {379, 1, "142##/31214/#21#1/24211/13###/44312", 23, {}},
      {400, 1, "3#1#4/#1213/31344/2#411/43#23/11#4#", 23, {}},
  };
  return table;
}

const Level& level(int n) {
  for (const Level& l : levels_table())
    if (l.level == n) return l;
  ADD_FAILURE() << "no board for level " << n;
  return levels_table().front();
}

Board board_of(const Level& l) {
  auto b = solver::parse_grid(l.grid, l.first_row);
  EXPECT_TRUE(b) << "level " << l.level;
  return b.value_or(Board{});
}

// The fewest taps that win, as the level content gives them for our collision shapes (where the
// content gives a range by the shapes, the value ours land on, which lies in that range).
struct Fewest {
  int level;
  int fewest;
};

class FewestTaps : public testing::TestWithParam<Fewest> {};

TEST_P(FewestTaps, SolverFindsTheFewestAndAPlayThatWinsWithThem) {
  const Level& l = level(GetParam().level);
  Board board = board_of(l);
  solver::SolveResult r = solver::solve(board, l.candy_num);
  ASSERT_TRUE(r.fewest) << "level " << l.level;
  EXPECT_EQ(*r.fewest, GetParam().fewest) << "level " << l.level;
  ASSERT_EQ(r.sequence.size(), static_cast<std::size_t>(*r.fewest));
  solver::Play play(board, l.candy_num, *r.fewest);
  for (const Tap& t : r.sequence) EXPECT_TRUE(play.tap(t.column, t.row).accepted);
  EXPECT_EQ(play.outcome(), solver::Outcome::won) << "level " << l.level;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, FewestTaps,
    testing::Values(
        // The first levels.
        Fewest{1, 1}, Fewest{2, 1}, Fewest{3, 1}, Fewest{4, 1}, Fewest{5, 1}, Fewest{6, 2},
        Fewest{7, 1}, Fewest{8, 2}, Fewest{9, 2}, Fewest{10, 1}, Fewest{11, 3},
        // Muffin pack. Level 27: "4 to 6 by the collision shapes"; ours give 4.
        Fewest{12, 1}, Fewest{27, 4}, Fewest{40, 1}, Fewest{57, 1}, Fewest{100, 3},
        // Biscuit pack.
        Fewest{101, 3}, Fewest{116, 6}, Fewest{122, 3}, Fewest{125, 1}, Fewest{132, 2},
        Fewest{137, 3}, Fewest{151, 1}, Fewest{166, 1}, Fewest{181, 1}, Fewest{199, 2},
        Fewest{200, 1},
        // Pie pack. 217: "6 or 7"; 289: "1 or 2"; ours give 7 and 1.
        Fewest{201, 3}, Fewest{217, 7}, Fewest{225, 3}, Fewest{234, 2}, Fewest{261, 5},
        Fewest{289, 1}, Fewest{293, 4},
        // Popcorn pack. 308: "8, or 7 by the collision shapes"; 379: "3, or 4"; ours give 8, 3.
        Fewest{301, 3}, Fewest{302, 7}, Fewest{308, 8}, Fewest{311, 3}, Fewest{323, 2},
        Fewest{363, 3}, Fewest{379, 3}, Fewest{400, 5}),
    [](const testing::TestParamInfo<Fewest>& p) {
      return "level_" + std::to_string(p.param.level);
    });

// Statements that no play of so many taps wins.
struct NoneWithin {
  int level;
  int taps;
};

class NoWin : public testing::TestWithParam<NoneWithin> {};

TEST_P(NoWin, NoPlayOfThatManyTapsWins) {
  const Level& l = level(GetParam().level);
  EXPECT_TRUE(solver::prove_none(board_of(l), l.candy_num, GetParam().taps));
}

INSTANTIATE_TEST_SUITE_P(Levels, NoWin,
                         testing::Values(NoneWithin{116, 5}, NoneWithin{301, 2},
                                         NoneWithin{400, 4}, NoneWithin{302, 6},
                                         NoneWithin{308, 6}, NoneWithin{308, 7}),
                         [](const testing::TestParamInfo<NoneWithin>& p) {
                           return "level_" + std::to_string(p.param.level) + "_within_" +
                                  std::to_string(p.param.taps);
                         });

// Plays the content tells tap by tap: after each tap, the holders standing (nothing where the
// content says nothing), and the outcome at the end.
struct Scripted {
  int level;
  std::vector<Tap> taps;
  std::vector<std::optional<int>> standing;
  solver::Outcome outcome;
  int bursts_needed;
};

class ScriptedPlay : public testing::TestWithParam<Scripted> {};

TEST_P(ScriptedPlay, GoesAsTheContentTells) {
  const Scripted& s = GetParam();
  const Level& l = level(s.level);
  solver::Play play(board_of(l), l.candy_num, 99);
  for (std::size_t i = 0; i < s.taps.size(); ++i) {
    EXPECT_TRUE(play.tap(s.taps[i].column, s.taps[i].row).accepted) << "tap " << i;
    if (i < s.standing.size() && s.standing[i]) {
      EXPECT_EQ(play.board().holders(), *s.standing[i]) << "after tap " << i;
    }
  }
  EXPECT_EQ(play.outcome(), s.outcome);
  EXPECT_EQ(play.counters().bursts_needed, s.bursts_needed);
}

const std::optional<int> kAny;

INSTANTIATE_TEST_SUITE_P(
    Levels, ScriptedPlay,
    testing::Values(
        // One tap at (1,3) bursts all 26 holders; the chain crosses no_obj.
        Scripted{125, {{1, 3}}, {0}, solver::Outcome::won, 0},
        Scripted{200, {{2, 4}}, {0}, solver::Outcome::won, 0},
        // Level 261 counts 17 of its 18 holders: this play leaves (2,0) and wins...
        Scripted{261, {{1, 4}, {1, 0}, {4, 0}, {3, 2}, {1, 2}}, {kAny, kAny, kAny, kAny, 1},
                 solver::Outcome::won, 0},
        // ...and this one bursts them all: bursts needed -1, neither won nor failed but laid
        // afresh.
        Scripted{261, {{1, 0}, {1, 0}, {1, 4}, {1, 2}, {3, 2}}, {kAny, kAny, kAny, kAny, 0},
                 solver::Outcome::restarted, -1},
        Scripted{301, {{0, 3}, {2, 5}, {2, 1}}, {18, 7, 0}, solver::Outcome::won, 0},
        // The second tap makes the holder at (4,2), a medium one by then, one size smaller.
        Scripted{400, {{3, 2}, {4, 2}, {1, 3}, {1, 5}, {3, 5}}, {22, 22, 16, 13, 0},
                 solver::Outcome::won, 0}),
    [](const testing::TestParamInfo<Scripted>& p) {
      return "level_" + std::to_string(p.param.level) + "_" + std::to_string(p.index);
    });

TEST(ScriptedPlay, Level400SecondTapFindsAMediumHolderAtFourTwo) {
  const Level& l = level(400);
  solver::Play play(board_of(l), l.candy_num, 7);
  play.tap(3, 2);
  EXPECT_EQ(play.board().at(4, 2), 2);
  play.tap(4, 2);
  EXPECT_EQ(play.board().at(4, 2), 1);
}

TEST(ScriptedPlay, Level379IsWonWithThreeTapsAndNotTwo) {
  const Level& l = level(379);
  EXPECT_TRUE(solver::prove_none(board_of(l), l.candy_num, 2));
  EXPECT_FALSE(solver::prove_none(board_of(l), l.candy_num, 3));
}

TEST(Levels, CreationOrdersNameExactlyTheHoldersOfTheGrid) {
  // The creation order plays no part in the model (see Board); the orders given for the first
  // levels must still name the same holders as their grids.
  for (const Level& l : levels_table()) {
    if (l.order.empty()) continue;
    Board board = board_of(l);
    std::vector<levels::Piece> pieces;
    for (auto [c, r] : l.order)
      pieces.push_back({static_cast<levels::PieceKind>(board.at(c, r)), c, r});
    EXPECT_EQ(solver::board_from_pieces(pieces), board) << "level " << l.level;
    EXPECT_EQ(static_cast<int>(l.order.size()), board.holders()) << "level " << l.level;
  }
}

}  // namespace
