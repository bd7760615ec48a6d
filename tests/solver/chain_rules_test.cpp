#include <gtest/gtest.h>

#include "tools/levels/solver/chain.h"

namespace {

using solver::Board;
using solver::parse_grid;
using solver::play_tap;

Board grid(const char* text, int first_row) {
  auto b = parse_grid(text, first_row);
  EXPECT_TRUE(b.has_value()) << text;
  return b.value_or(Board{});
}

// Two candies reach (2,3) in the same frame, one from each side: the tap at (2,1) bursts (4,1)
// and (0,1) at frame 15, their down candies burst (4,3) and (0,3) at frame 31, and the candies
// those send along row 3 come within reach of (2,3) together at frame 47. The big holder at (2,2)
// takes the tap's down candy so that nothing else reaches (2,3) first.
struct SameFrameCase {
  char middle;         // the holder at (2,3)
  int bursts;          // the tap's and the chain's
  int hits;
  int middle_after;    // size left at (2,3)
  int guard_after;     // size left at (2,2)
  int combo_hits;
};

class SameFrame : public testing::TestWithParam<SameFrameCase> {};

TEST_P(SameFrame, CandiesAreTakenOneAfterAnotherOnWhatStandsThere) {
  const SameFrameCase& c = GetParam();
  std::string text = std::string("1.1.1/..3../1.") + c.middle + ".1";
  Board b = grid(text.c_str(), 1);
  solver::TapResult r = play_tap(b, 2, 1);
  EXPECT_TRUE(r.accepted);
  EXPECT_EQ(r.bursts, c.bursts);
  EXPECT_EQ(r.hits, c.hits);
  EXPECT_EQ(r.points, 10 + 15 * c.hits);
  EXPECT_EQ(r.combo_hits, c.combo_hits);
  EXPECT_EQ(b.at(2, 3), c.middle_after);
  EXPECT_EQ(b.at(2, 2), c.guard_after);
}

INSTANTIATE_TEST_SUITE_P(
    Chain, SameFrame,
    testing::Values(
        // A big holder hit twice in one frame is left a little one, for 30 points.
        SameFrameCase{'3', 5, 7, 1, 2, 6},
        // A medium one: the first hit leaves a little one, which the second bursts; only the
        // hit on the little one counts for the combo.
        SameFrameCase{'2', 6, 8, 0, 1, 6},
        // A little one bursts at the first; the second candy finds nothing and flies on.
        SameFrameCase{'1', 6, 7, 0, 1, 6}));

TEST(Chain, TapOnAHolderThatDoesNotBurstEndsInItsOwnFrame) {
  Board b = grid("..4..", 3);
  solver::TapResult r = play_tap(b, 2, 3);
  EXPECT_TRUE(r.accepted);
  EXPECT_EQ(r.bursts, 0);
  EXPECT_EQ(r.points, 10);
  EXPECT_EQ(r.frames, 1);
  EXPECT_EQ(b.at(2, 3), 3);
}

TEST(Chain, LoneBurstLastsUntilTheUpCandyLeavesAtTheTop) {
  // From y 510 the up candy stands at 510 - 10n after n motion phases and is destroyed in the
  // step that first sees it above -15: n = 53, the step of frame 53; frames 0 to 53.
  Board b = grid("..1..", 4);
  solver::TapResult r = play_tap(b, 2, 4);
  EXPECT_EQ(r.bursts, 1);
  EXPECT_EQ(r.hits, 0);
  EXPECT_EQ(r.frames, 54);
  EXPECT_EQ(b.holders(), 0);
}

TEST(Chain, NeighbourIsReachedAfterSixFrames) {
  // (2,4) to (2,5) is 97 pixels: within reach once 10n > 57, n = 6, the contact phase of frame 5
  // for a candy that first moved in frame 0. The holder below bursts there, and its own up candy
  // leaves last: from y 607, n = 63 motion phases after frame 5, the step of frame 69.
  Board b = grid("..1../..1..", 4);
  solver::TapResult r = play_tap(b, 2, 4);
  EXPECT_EQ(r.bursts, 2);
  EXPECT_EQ(r.frames, 70);
}

TEST(Chain, CandiesFlyOverNoObjAndEmptyCells) {
  Board b = grid("1###1/...../#####/....1", 3);
  solver::TapResult r = play_tap(b, 0, 3);
  // (4,3) across the no_obj, then (4,6) by its down candy across the empty row and the no_obj.
  EXPECT_EQ(r.bursts, 3);
  EXPECT_EQ(b.at(4, 6), 0);
  EXPECT_EQ(b.holders(), 0);
}

TEST(Chain, TapOnAnEmptyCellOrNoObjIsNoTap) {
  Board b = grid("#1...", 3);
  Board before = b;
  EXPECT_FALSE(play_tap(b, 0, 3).accepted);
  EXPECT_FALSE(play_tap(b, 3, 3).accepted);
  EXPECT_FALSE(play_tap(b, 7, 3).accepted);
  EXPECT_EQ(b, before);
}

TEST(Play, MonitorDecidesOnlyAtRestAndRefusesTapsAfter) {
  // Two holders in a column: one tap wins although the last burst leaves candies in the air;
  // a further tap is refused.
  solver::Play p(grid("..1../..1..", 4), 2, 3);
  EXPECT_TRUE(p.tap(2, 4).accepted);
  EXPECT_EQ(p.outcome(), solver::Outcome::won);
  EXPECT_EQ(p.counters().taps_left, 2);
  EXPECT_EQ(p.counters().bursts_needed, 0);
  EXPECT_FALSE(p.tap(2, 5).accepted);
}

TEST(Play, FailsWhenTheLastTapLeavesBurstsNeeded) {
  solver::Play p(grid("4...1", 3), 2, 1);
  p.tap(0, 3);
  EXPECT_EQ(p.outcome(), solver::Outcome::failed);
  EXPECT_FALSE(p.tap(4, 3).accepted);
}

TEST(Play, MoreBurstsThanNeededIsNeitherWinNorFailButARestart) {
  solver::Play p(grid("1...1/...../....2", 3), 1, 3);
  p.tap(0, 3);
  EXPECT_EQ(p.counters().bursts_needed, -1);
  EXPECT_EQ(p.counters().taps_left, 2);
  EXPECT_EQ(p.outcome(), solver::Outcome::restarted);
  EXPECT_FALSE(p.tap(4, 5).accepted) << "the level is held for its restart";
  // A count below 0 before any tap is no chain of this try: nothing is decided.
  EXPECT_EQ(solver::Play(grid("1....", 3), -1, 3).outcome(), solver::Outcome::playing);
}

TEST(Play, ComboCountsHitsSinceTheTapAndMediumTapsCountForThemselves) {
  // (0,3) bursts and hits the big holder at (2,3) (+1) which is left medium; the tap on it then
  // adds one for itself before the best-combo test: 2. The chain that follows is not compared.
  solver::Play p(grid("1.3..", 3), 5, 5);
  p.tap(0, 3);
  EXPECT_EQ(p.counters().combo, 1);
  EXPECT_EQ(p.counters().max_combo, 0);
  p.tap(2, 3);
  EXPECT_EQ(p.counters().max_combo, 2);
  EXPECT_EQ(p.counters().combo, 0);
  EXPECT_EQ(p.counters().points, 10 + 15 + 10);
}

TEST(Grid, MalformedGridsAreRefusedWithAReason) {
  std::string error;
  EXPECT_FALSE(parse_grid("1111", 1, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(parse_grid("11x11", 1, &error));
  EXPECT_FALSE(parse_grid("11111/11111", 6, &error));  // row 7 does not exist
  EXPECT_FALSE(parse_grid("11111", 7, &error));
  EXPECT_FALSE(solver::parse_cells("(0,1) (9,1)", &error));
  EXPECT_FALSE(solver::parse_cells("(0 1)", &error));
  auto cells = solver::parse_cells("(0,1) (2,6)");
  ASSERT_TRUE(cells);
  EXPECT_EQ(cells->size(), 2u);
  EXPECT_EQ((*cells)[1], std::make_pair(2, 6));
}

}  // namespace
