// The board model of the level tool (solver::play_tap, solver::Play) against the game itself: the
// same boards laid in the game room and tapped as a player taps, compared after every tap.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <vector>

#include "tests/difftest/agreement.h"
#include "tests/difftest/random_layouts.h"
#include "tools/levels/solver/chain.h"

namespace {

using difftest::Layout;
using difftest::RuntimeBoard;
using difftest::Start;
using difftest::Totals;

// How many random plays, and from which seed: TOFFELIX_DIFFTEST_PLAYS and TOFFELIX_DIFFTEST_SEED
// when set (for long runs by hand), else a fixed seed and fewer plays under the sanitizers, which
// make the game's frames many times slower.
int play_count() {
  if (const char* env = std::getenv("TOFFELIX_DIFFTEST_PLAYS")) return std::atoi(env);
#ifdef TOFFELIX_DIFFTEST_SANITIZED
  return 500;
#else
  return 5000;
#endif
}

std::uint64_t seed() {
  if (const char* env = std::getenv("TOFFELIX_DIFFTEST_SEED"))
    return std::strtoull(env, nullptr, 10);
  return 20240611;
}

difftest::Chooser fixed(std::vector<solver::Tap> taps) {
  auto next = std::make_shared<std::size_t>(0);
  return [taps = std::move(taps), next](const solver::Board&) -> std::optional<solver::Tap> {
    if (*next >= taps.size()) return std::nullopt;
    return taps[(*next)++];
  };
}

TEST(ModelAgreement, RandomBoardsAndTapSequences) {
  RuntimeBoard game;
  difftest::RandomPlays random(seed());
  Totals totals;
  const int plays = play_count();
  for (int i = 0; i < plays; ++i) {
    const Layout layout = random.layout();
    const Start start = random.start(layout);
    auto choose = [&](const solver::Board& b) { return random.tap(b); };
    const auto difference = difftest::play_both(game, layout, start, choose, totals);
    ASSERT_FALSE(difference) << "play " << i << ": " << *difference;
  }
  std::cout << "plays " << totals.plays << ", taps " << totals.taps << ", bursts " << totals.bursts
            << ", won " << totals.wins << ", failed " << totals.fails << ", burst past the count "
            << totals.restarts << ", two hits on one holder in one frame " << totals.double_hits
            << ", candies flying on over a holder burst in the same frame " << totals.fly_overs
            << ", longest chain " << totals.longest_chain << " frames\n";
  // The plays must have met what makes the rules hard: ties within a frame, decided levels every
  // way, and long chains.
  EXPECT_GT(totals.double_hits, plays / 100);
  EXPECT_GT(totals.fly_overs, plays / 100);
  EXPECT_GT(totals.wins, plays / 20);
  EXPECT_GT(totals.fails, plays / 20);
  EXPECT_GT(totals.restarts, plays / 100);
  EXPECT_GT(totals.longest_chain, 150);
}

// The chain length in frames as the game room shows it, against the figures the model's own tests
// derive by hand: the two count the same frames (see play_both).
TEST(ModelAgreement, ChainFramesCountFromTheTapsFrameToTheLastCandys) {
  struct Case {
    const char* grid;
    int first_row;
    solver::Tap tap;
    int frames;
  } cases[] = {
      {"..4..", 3, {2, 3}, 1},         // no candy thrown: at rest in the tap's own frame
      {"..1..", 4, {2, 4}, 54},        // the up candy from y 510 goes in the 53rd frame after
      {"..1../..1..", 4, {2, 4}, 70},  // (2,5) bursts in frame 5; its up candy goes in frame 69
  };
  RuntimeBoard game;
  for (const Case& c : cases) {
    const Layout layout = difftest::layout_of(c.grid, c.first_row);
    game.lay(layout, 9, 9, 0, 0);
    EXPECT_EQ(game.tap(c.tap.column, c.tap.row).frames, c.frames) << c.grid;
    solver::Board b = layout.board;
    EXPECT_EQ(solver::play_tap(b, c.tap.column, c.tap.row).frames, c.frames) << c.grid;
  }
}

// Boards built so that two candies come to one cell in the same frame. Each names what the game
// must show for it: a holder losing two sizes in one frame, or a candy flying on over the place
// of a holder that the other candy burst in that frame.
struct Crafted {
  const char* name;
  const char* grid;
  int first_row;
  std::vector<solver::Tap> taps;
  int double_hits;  // at least
  int fly_overs;    // at least
};

class CraftedTies : public testing::TestWithParam<Crafted> {};

TEST_P(CraftedTies, ModelAndGameAgree) {
  const Crafted& c = GetParam();
  RuntimeBoard game;
  const Layout layout = difftest::layout_of(c.grid, c.first_row);
  ASSERT_GT(layout.board.holders(), 0) << c.grid;
  Totals totals;
  const Start start{layout.board.holders() + 5, 99, 0, 0};  // never decided: every tap is played
  const auto difference = difftest::play_both(game, layout, start, fixed(c.taps), totals);
  EXPECT_FALSE(difference) << *difference;
  EXPECT_EQ(totals.taps, static_cast<int>(c.taps.size()));
  EXPECT_GE(totals.double_hits, c.double_hits);
  EXPECT_GE(totals.fly_overs, c.fly_overs);
}

// Row pair: the tap at (2,1) bursts (0,1) and (4,1) in frame 15, their down candies burst (0,3)
// and (4,3) in frame 31, and the candies those send along row 3 reach (2,3) together in frame 47
// (190 and 192 pixels: 16 motion phases each). The big holder at (2,2) takes the tap's down candy.
// Column pair: the tap at (0,3) bursts (0,2) and (0,4) in frame 5, they burst (2,2) and (2,4) in
// frame 21, whose candies reach (2,3) from above and below in frame 27 (98 and 97 pixels); the
// big holder at (1,3) takes the tap's right candy. Crossing pair: the tap at (0,1) bursts (2,1)
// and (0,3) in frame 15, and their candies reach (2,3), one down the column and one along the
// row, in frame 31.
INSTANTIATE_TEST_SUITE_P(
    Ties, CraftedTies,
    testing::Values(
        Crafted{"RowPairLittle", "1.1.1/..3../1.1.1", 1, {{2, 1}}, 0, 1},
        Crafted{"RowPairMedium", "1.1.1/..3../1.2.1", 1, {{2, 1}}, 1, 0},
        Crafted{"RowPairBig", "1.1.1/..3../1.3.1", 1, {{2, 1}}, 1, 0},
        Crafted{"RowPairVeryBig", "1.1.1/..3../1.4.1", 1, {{2, 1}}, 1, 0},
        Crafted{"ColumnPairLittle", "1.1../131../1.1..", 2, {{0, 3}}, 0, 1},
        Crafted{"ColumnPairMedium", "1.1../132../1.1..", 2, {{0, 3}}, 1, 0},
        Crafted{"ColumnPairBig", "1.1../133../1.1..", 2, {{0, 3}}, 1, 0},
        Crafted{"ColumnPairVeryBig", "1.1../134../1.1..", 2, {{0, 3}}, 1, 0},
        Crafted{"CrossingLittle", "1.1../...../1.1..", 1, {{0, 1}}, 0, 1},
        Crafted{"CrossingMedium", "1.1../...../1.2..", 1, {{0, 1}}, 1, 0},
        Crafted{"CrossingBig", "1.1../...../1.3..", 1, {{0, 1}}, 1, 0},
        // The same pairs reached after a few taps that make holders smaller first.
        Crafted{"RowPairAfterTaps", "2.1.2/..3../1.3.2", 1, {{0, 1}, {4, 1}, {4, 3}, {2, 1}}, 1, 0},
        // Full boards: every chain is a crowd of ties.
        Crafted{"FullLittle", "11111/11111/11111/11111/11111/11111/11111", 0, {{2, 3}}, 0, 1},
        Crafted{"FullMixed",
                "12121/21212/12121/21212/12121/21212/12121",
                0,
                {{0, 0}, {2, 3}, {4, 6}, {1, 1}},
                1,
                1}),
    [](const testing::TestParamInfo<Crafted>& p) { return std::string(p.param.name); });

}  // namespace
