#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "levels/records.h"
#include "tools/levels/solver/band.h"
#include "tools/levels/solver/chain.h"
#include "tools/levels/solver/random_play.h"
#include "tools/levels/solver/solve.h"

namespace {

using solver::Board;
using solver::Tap;

Board grid(const char* text, int first_row) {
  auto b = solver::parse_grid(text, first_row);
  EXPECT_TRUE(b.has_value()) << text;
  return b.value_or(Board{});
}

// Whether `play` wins the level at `reach` within touch taps.
bool wins(const Board& board, int candy_num, int touch, int reach, const std::vector<Tap>& play) {
  solver::Play p(board, candy_num, touch, reach);
  for (const Tap& t : play) p.tap(t.column, t.row);
  return p.outcome() == solver::Outcome::won;
}

// Two little holders one above the other; the tap bursts the top one in frame 0 and its down
// candy, first moving in frame 0, comes within reach of the second after the first n motion
// phases with 10n > distance - T, in the contact phase of frame n - 1. The second bursts there and
// its candy that has farthest to go leaves last, L motion phases later, in the step of frame
// n - 1 + 1 + L. The frames counted run from 0 to that step.
struct FramesCase {
  const char* grid;
  int first_row;
  int tapped_row;  // column 2
  int reach;
  int frames;
};

class FramesAtReach : public testing::TestWithParam<FramesCase> {};

TEST_P(FramesAtReach, NeighbourIsReachedWhenTheReachSays) {
  const FramesCase& c = GetParam();
  Board b = grid(c.grid, c.first_row);
  solver::TapResult r = solver::play_tap(b, 2, c.tapped_row, c.reach);
  EXPECT_TRUE(r.accepted);
  EXPECT_EQ(r.bursts, 2);
  EXPECT_EQ(r.hits, 1);
  EXPECT_EQ(r.frames, c.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Reach, FramesAtReach,
    testing::Values(
        // (2,4) to (2,5), 97 pixels; the second's up candy leaves last, L = 63 (from y 607 to
        // above -15). T 18: n = 8, frame 7, 7 + 64 = 71; T 40: n = 6, 69; T 67: n = 4, 67; the
        // ends of the valid reaches, T 6: n = 10, 73; T 92: n = 1, 64.
        FramesCase{"..1../..1..", 4, 4, 18, 72}, FramesCase{"..1../..1..", 4, 4, 40, 70},
        FramesCase{"..1../..1..", 4, 4, 67, 68}, FramesCase{"..1../..1..", 4, 4, 6, 74},
        FramesCase{"..1../..1..", 4, 4, 92, 65},
        // (2,1) to (2,2), 93 pixels, the closest cells of the grid; the second's down candy leaves
        // last, L = 54 (from y 315 past 850). T 18: n = 8, 7 + 55 = 62; T 40: n = 6, 60; T 46
        // and T 47, either side of half the pitch: n = 5, 59; T 67: n = 3, 57.
        FramesCase{"..1../..1..", 1, 1, 18, 63}, FramesCase{"..1../..1..", 1, 1, 40, 61},
        FramesCase{"..1../..1..", 1, 1, 46, 60}, FramesCase{"..1../..1..", 1, 1, 47, 60},
        FramesCase{"..1../..1..", 1, 1, 67, 58}));

TEST(Reach, ReachesTheModelDoesNotHoldForAreRefused) {
  for (int reach : {0, 5, 93, -40}) {
    Board b = grid("..1../..1..", 4);
    const Board before = b;
    EXPECT_FALSE(solver::play_tap(b, 2, 4, reach).accepted) << reach;
    EXPECT_EQ(b, before);
    solver::SolveOptions options;
    options.reach = reach;
    EXPECT_FALSE(solver::solve(b, 2, options).fewest.has_value()) << reach;
    // Nothing is proven about such a reach: "no win" would be a false proof.
    EXPECT_FALSE(solver::prove_none(b, 2, 0, 1, reach)) << reach;
    solver::BandOptions band;
    band.lo = reach;
    EXPECT_FALSE(solver::check_band(b, 2, 1, band).valid) << reach;
  }
}

// Boards whose fewest taps depend on the reach: ties between candies in one frame come and go as
// the reach moves the frames of their arrivals apart.
struct FewestCase {
  const char* grid;  // from row 1
  int reach;
  int fewest;
};

class FewestAtReach : public testing::TestWithParam<FewestCase> {};

TEST_P(FewestAtReach, SolverJudgesAtTheReachAsked) {
  const FewestCase& c = GetParam();
  Board b = grid(c.grid, 1);
  solver::SolveOptions options;
  options.reach = c.reach;
  options.threads = 1;
  solver::SolveResult r = solver::solve(b, b.holders(), options);
  ASSERT_TRUE(r.fewest.has_value());
  EXPECT_EQ(*r.fewest, c.fewest);
  EXPECT_TRUE(wins(b, b.holders(), c.fewest, c.reach, r.sequence));
  EXPECT_FALSE(solver::prove_none(b, b.holders(), c.fewest, 1, c.reach));
  EXPECT_TRUE(solver::prove_none(b, b.holders(), c.fewest - 1, 1, c.reach));
}

INSTANTIATE_TEST_SUITE_P(Reach, FewestAtReach,
                         testing::Values(FewestCase{"...../....2/22114/.321.", 18, 5},
                                         FewestCase{"...../....2/22114/.321.", 40, 4},
                                         FewestCase{"...../....2/22114/.321.", 67, 4},
                                         FewestCase{"..12./2.21./3.213/.2..1", 18, 3},
                                         FewestCase{"..12./2.21./3.213/.2..1", 40, 4},
                                         FewestCase{"..12./2.21./3.213/.2..1", 67, 4}));

TEST(Reach, PlayThatWinsAtOneReachCanLoseAtAnother) {
  Board b = grid("...../....2/22114/.321.", 1);
  solver::SolveResult at40 = solver::solve(b, b.holders());
  ASSERT_EQ(at40.fewest, 4);
  EXPECT_TRUE(wins(b, b.holders(), 4, 40, at40.sequence));
  EXPECT_FALSE(wins(b, b.holders(), 4, 18, at40.sequence));
}

TEST(Band, ClassesOfTwoHoldersFollowTheirDistance) {
  // 95 pixels apart: the phases, (95 - T) / 10 + 1, change between T and T + 1 when T ends in 5.
  Board b = grid("11...", 3);
  std::vector<std::pair<int, int>> want = {{18, 25}, {26, 35}, {36, 45},
                                           {46, 55}, {56, 65}, {66, 67}};
  EXPECT_EQ(solver::reach_classes(b, 18, 67), want);
  // A lone holder meets nothing: every reach plays alike.
  EXPECT_EQ(solver::reach_classes(grid("..1..", 3), 18, 67),
            (std::vector<std::pair<int, int>>{{18, 67}}));
}

// The two boards of FewestAtReach, from row 1, and the band of each with its fewest at each class.
constexpr const char* kFewestMoves[] = {"...../....2/22114/.321.", "..12./2.21./3.213/.2..1"};

solver::BandResult fewest_each_class(const Board& b) {
  solver::BandOptions options;
  options.fewest_each = true;
  return solver::check_band(b, b.holders(), 8, options);
}

TEST(Band, FewestOfEachClassIsTheFewestAtEveryReachInIt) {
  for (const char* text : kFewestMoves) {
    Board b = grid(text, 1);
    const solver::BandOptions options;
    solver::BandResult r = fewest_each_class(b);
    ASSERT_TRUE(r.valid);
    EXPECT_TRUE(r.won_everywhere);
    int next = options.lo;
    for (const solver::ReachClass& c : r.classes) {
      ASSERT_EQ(c.lo, next) << text;
      next = c.hi + 1;
      ASSERT_TRUE(c.fewest.has_value());
      EXPECT_TRUE(wins(b, b.holders(), *c.fewest, c.lo, c.play)) << text << " at " << c.lo;
      for (int t = c.lo; t <= c.hi; ++t) {
        solver::SolveOptions one;
        one.reach = t;
        one.threads = 1;
        EXPECT_EQ(solver::solve(b, b.holders(), one).fewest, c.fewest) << text << " at " << t;
      }
    }
    EXPECT_EQ(next, options.hi + 1);
    EXPECT_NE(r.min_fewest, r.max_fewest) << text;
  }
}

TEST(Band, AtLeastHoldsExactlyWhereTheFewestReachesIt) {
  for (const char* text : kFewestMoves) {
    Board b = grid(text, 1);
    solver::BandResult fewest = fewest_each_class(b);
    ASSERT_TRUE(fewest.min_fewest.has_value());
    for (int k : {*fewest.min_fewest, *fewest.max_fewest}) {
      solver::BandOptions options;
      options.at_least = k;
      solver::BandResult r = solver::check_band(b, b.holders(), 8, options);
      ASSERT_EQ(r.classes.size(), fewest.classes.size());
      for (std::size_t i = 0; i < r.classes.size(); ++i)
        EXPECT_EQ(r.classes[i].at_least, *fewest.classes[i].fewest >= k)
            << text << " at " << r.classes[i].lo << ", at least " << k;
      EXPECT_EQ(r.at_least, k == *fewest.min_fewest) << text << ", at least " << k;
    }
  }
}

TEST(Band, WonEverywhereOnlyWhenEveryClassIsWonWithinTouch) {
  Board b = grid("...../....2/22114/.321.", 1);
  std::vector<Tap> at40 = solver::solve(b, b.holders()).sequence;
  // With touch 5 the play of 4 at the game's reach loses at 18, and a search finds one there.
  solver::BandResult five = solver::check_band(b, b.holders(), 5, {}, at40);
  EXPECT_TRUE(five.won_everywhere);
  bool searched = false;
  for (const solver::ReachClass& c : five.classes) {
    EXPECT_TRUE(wins(b, b.holders(), 5, c.lo, c.play)) << c.lo;
    searched = searched || c.searched;
  }
  EXPECT_TRUE(searched);
  // With touch 4 the reaches that need 5 are lost.
  solver::BandResult four = solver::check_band(b, b.holders(), 4, {}, at40);
  EXPECT_FALSE(four.won_everywhere);
  EXPECT_TRUE(four.classes.front().play.empty());
  EXPECT_EQ(four.classes.front().lo, 18);
}

// The boards the level content shows are all won within their taps over the band; the content
// made from them is the level tool's verify to check, and so is 308, left out here: its search at
// the game's reach alone takes a second, twenty under the sanitizers (its band: docs/solver.md).
TEST(Band, ShownLevelsAreWonWithinTheirTapsOverTheBand) {
  std::vector<solver::BandJob> jobs;
  std::vector<int> numbers;
  for (int level : {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  27,  40,  57,
                    100, 101, 116, 122, 125, 132, 137, 143, 151, 166, 181, 199, 200, 201, 217,
                    225, 234, 261, 289, 293, 301, 302, 311, 323, 363, 379, 400}) {
    const levels::LevelLayout* record = levels::find_record(level);
    EXPECT_TRUE(record && record->candy_num && record->touch) << "level " << level;
    if (!record || !record->candy_num || !record->touch) continue;
    solver::BandJob job;
    job.board = solver::board_from_pieces(record->pieces);
    job.candy_num = *record->candy_num;
    job.touch = *record->touch;
    jobs.push_back(job);
    numbers.push_back(level);
  }
  ASSERT_FALSE(jobs.empty());
  std::vector<solver::BandResult> results = solver::check_bands(jobs, {});
  for (std::size_t i = 0; i < jobs.size(); ++i)
    EXPECT_TRUE(results[i].won_everywhere) << "level " << numbers[i];
}

struct ShareCase {
  const char* grid;  // from row 3
  int candy_num;
  int touch;
  double share;  // exact, or the centre of a 4-sigma window for 4000 plays
  bool exact;
};

class RandomShareOf : public testing::TestWithParam<ShareCase> {};

TEST_P(RandomShareOf, CountsThePlaysThatWin) {
  const ShareCase& c = GetParam();
  Board b = grid(c.grid, 3);
  solver::RandomShare r = solver::random_play_win_share(b, c.candy_num, c.touch, 4000, 11);
  EXPECT_EQ(r.plays, 4000);
  if (c.exact)
    EXPECT_EQ(r.share(), c.share);
  else
    EXPECT_NEAR(r.share(), c.share, 4 * 0.0079);
}

INSTANTIATE_TEST_SUITE_P(
    RandomPlay, RandomShareOf,
    testing::Values(
        // Two very big holders in a row: seven taps always win, whatever their order (the first
        // to burst hits the other, which the taps left then exactly burst); six never do.
        ShareCase{"4...4", 2, 7, 1.0, true}, ShareCase{"4...4", 2, 6, 0.0, true},
        // A little and a medium holder on no shared line, one burst needed, one tap: the
        // little one wins, half the time.
        ShareCase{"1..../....2", 1, 1, 0.5, false},
        // Either tap bursts both of two little holders in a row: one more burst than needed is
        // neither a win nor a fail, and with no tap left the play is lost.
        ShareCase{"1...1", 1, 1, 0.0, true},
        // More bursts needed than holders: no play wins, and none runs forever.
        ShareCase{"1...1", 3, 5, 0.0, true}));

TEST(RandomPlay, SameSeedSameShare) {
  Board b = grid("12.21/31223/.212.", 3);
  solver::RandomShare a = solver::random_play_win_share(b, b.holders(), 5, 3000, 42);
  solver::RandomShare again = solver::random_play_win_share(b, b.holders(), 5, 3000, 42);
  EXPECT_EQ(a.wins, again.wins);
  EXPECT_GT(a.wins, 0);
  EXPECT_LT(a.wins, a.plays);
}

}  // namespace
