// The board rules: taps, bursts, hits, the combo and the flying candies' bounds.
#include <gtest/gtest.h>

#include "game/board/candy.h"
#include "tests/support/board_fixture.h"

namespace {

using testing_support::BoardFixture;

class Board : public BoardFixture {};

TEST_F(Board, ATapIsAcceptedOnlyWhileNothingFliesAndTheLockIsOff) {
  struct Case {
    int candies;
    bool accepted;
  } cases[] = {{0, true}, {1, false}, {game::kInputLock, false}};
  for (const Case& c : cases) {
    world().restart_room();
    place(3, 2, 3);
    place(1, 4, 6);
    global().candies = c.candies;
    global().touch = 3;
    global().points = 0;
    session_.sound().calls.clear();
    tap_cell(2, 3);
    tap_cell(4, 6);
    EXPECT_EQ(size_at(2, 3), c.accepted ? 2 : 3) << c.candies;
    if (!c.accepted) {
      EXPECT_EQ(size_at(4, 6), 1);
      EXPECT_EQ(global().touch, 3);
      EXPECT_EQ(global().points, 0);
    }
    // The little holder's sound plays whether or not the tap counted.
    EXPECT_EQ(session_.sound().calls,
              (std::vector<rt::RecordingSound::Call>{{"woo", 10, false}}))
        << c.candies;
  }
}

TEST_F(Board, WithSoundOffATapPlaysNothing) {
  place(1, 2, 3);
  global().zene = 0;
  global().candies = 1;
  tap_cell(2, 3);
  EXPECT_TRUE(session_.sound().calls.empty());
}

TEST_F(Board, BurstingTheBiggestHolderByTapsTakesFourTaps) {
  place(4, 2, 3);
  global().touch = 8;
  global().candy_num = 1;
  for (int size = 4; size >= 2; --size) {
    tap_cell(2, 3);
    EXPECT_EQ(size_at(2, 3), size - 1);
  }
  tap_cell(2, 3);
  EXPECT_EQ(holders(), 0);
  EXPECT_EQ(global().touch, 4);
  EXPECT_EQ(global().touched, 4);
  EXPECT_EQ(global().points, 40);
  EXPECT_EQ(global().candy_num, 0);
  EXPECT_EQ(world().count(game::obj_candy()), 4);
  EXPECT_EQ(global().candies, 4);
}

TEST_F(Board, AHitMakesAHolderOneSizeSmallerForFifteenPoints) {
  struct Case {
    int target_size;
    int combo_after;  // a hit on a medium holder does not count for the combo
  } cases[] = {{1, 1}, {2, 0}, {3, 1}, {4, 1}};
  for (const Case& c : cases) {
    world().restart_room();
    session_.frames(1);
    place(1, 0, 3);
    place(c.target_size, 1, 3);
    global().touch = 3;
    global().maxcombo = 0;
    tap_cell(0, 3);
    settle();
    EXPECT_EQ(size_at(1, 3), c.target_size - 1) << c.target_size;
    EXPECT_EQ(global().points, 10 + 15) << c.target_size;
    EXPECT_EQ(global().combo, c.combo_after) << c.target_size;
    EXPECT_EQ(global().touch, 2) << c.target_size;
    EXPECT_EQ(global().candies, 0);
  }
}

TEST_F(Board, ATapOnAMediumHolderCountsForTheBestCombo) {
  place(2, 2, 3);
  global().maxcombo = 0;
  global().combo = 0;
  tap_cell(2, 3);
  EXPECT_EQ(global().maxcombo, 1);
  EXPECT_EQ(global().combo, 0);
}

TEST_F(Board, TheBestComboIsTestedAtTheNextAcceptedTap) {
  // A chain of three hits on non-medium holders makes a combo of 3, kept at the next tap.
  place(1, 0, 3);
  place(1, 1, 3);
  place(1, 2, 3);
  place(3, 4, 1);
  global().touch = 5;
  tap_cell(0, 3);
  settle();
  EXPECT_EQ(global().combo, 2);
  EXPECT_EQ(global().maxcombo, 0);
  tap_cell(4, 1);
  EXPECT_EQ(global().maxcombo, 2);
  EXPECT_EQ(global().combo, 0);
}

// Two candies made by hand, flying at one holder from both sides so they reach it together.
void fire_pair(rt::World& w) {
  const double x = levels::kColumnX[2], y = levels::kRowY[3];
  rt::Instance& left = w.create(game::obj_candy(), x - 60, y);
  left.speed = 10;
  left.direction = 0;
  rt::Instance& right = w.create(game::obj_candy(), x + 60, y);
  right.speed = 10;
  right.direction = 180;
}

TEST_F(Board, TwoCandiesReachingALittleHolderTogetherBurstItOnce) {
  place(1, 2, 3);
  global().candy_num = 5;
  global().candies = 0;
  fire_pair(world());
  session_.frames(3);  // 60 -> 30: both meet it in the third frame
  EXPECT_EQ(global().candy_num, 4);
  EXPECT_EQ(holders(), 0);
  // The younger candy found no holder and flies on beside the burst's four.
  EXPECT_EQ(world().count(game::obj_candy()), 5);
  EXPECT_EQ(global().points, 15);
  EXPECT_EQ(global().combo, 1);
}

TEST_F(Board, TwoCandiesReachingAMediumHolderTogetherBurstIt) {
  place(2, 2, 3);
  global().candy_num = 5;
  global().candies = 0;
  fire_pair(world());
  session_.frames(3);
  EXPECT_EQ(global().candy_num, 4);
  EXPECT_EQ(global().points, 30);
  EXPECT_EQ(global().combo, 1);
  EXPECT_EQ(world().count(game::obj_candy()), 4);
}

TEST_F(Board, TheBoundsAreStrictAndLopsided) {
  struct Case {
    double x, y;
    bool stays;
  } cases[] = {{-15, 400, true},  {-15.5, 400, false}, {530, 400, true}, {530.5, 400, false},
               {240, -15, true},  {240, -15.5, false}, {240, 850, true}, {240, 850.5, false}};
  for (const Case& c : cases) {
    global().candies = 0;
    world().create(game::obj_candy(), c.x, c.y);  // speed 0: it only steps
    session_.frames(1);
    EXPECT_EQ(world().count(game::obj_candy()), c.stays ? 1 : 0) << c.x << "," << c.y;
    EXPECT_EQ(global().candies, c.stays ? 1 : 0);
    world().destroy_all(game::obj_candy());
  }
}

TEST_F(Board, CandiesFlyOverEmptyPiecesAndLeaveTheRoom) {
  lay("#1###/#..../#####", 2, 3);  // column 1 row 2 holds the only holder
  global().candy_num = 5;
  tap_cell(1, 2);
  settle();
  EXPECT_EQ(global().candies, 0);
  EXPECT_EQ(global().points, 10);
  EXPECT_EQ(global().candy_num, 4);
  EXPECT_EQ(world().count(game::no_obj()), 10);
}

TEST_F(Board, ARestartWithCandiesInTheAirRemovesThemWithoutBursts) {
  lay("11111", 3, 3);
  global().candy_num = 5;
  tap_cell(0, 3);
  ASSERT_GT(global().candies, 0);
  session_.tap(444, 36);  // the in-game restart button
  EXPECT_EQ(world().count(game::obj_candy()), 0);
  EXPECT_EQ(global().candies, 0);  // set anew by the level start's counter reset
  EXPECT_EQ(holders(), 0);         // the level without a record lays nothing
}

}  // namespace
