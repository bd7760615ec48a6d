// Levels 1-11 as laid by their records: the overlays, and a winning play of the fewest taps
// for each, played by taps at the cells as a player would.
#include <gtest/gtest.h>

#include <vector>

#include "game/board/holders.h"
#include "game/flow/gui_draw.h"
#include "game/flow/tutorials.h"
#include "game/rooms.h"
#include "headless/session.h"
#include "levels/level_layout.h"
#include "tests/support/board_queries.h"

namespace {


struct Cell {
  int column, row;
};

struct WinningPlay {
  int level;
  int touch;  // taps allowed
  std::vector<Cell> taps;
};

// The fewest taps that win each level, with one play that does it.
const WinningPlay kPlays[] = {
    {1, 3, {{2, 4}}},
    {2, 3, {{2, 4}}},
    {3, 3, {{0, 1}}},
    {4, 3, {{0, 2}}},
    {5, 3, {{0, 1}}},
    {6, 4, {{1, 3}, {1, 3}}},
    {7, 4, {{1, 2}}},
    {8, 5, {{1, 4}, {0, 5}}},
    {9, 5, {{3, 2}, {3, 2}}},
    {10, 3, {{2, 4}}},
    {11, 5, {{1, 6}, {1, 6}, {0, 1}}},
};

TEST(FirstLevels, AWinningPlayOfTheFewestTapsReachesTheWinScreen) {
  for (const WinningPlay& play : kPlays) {
    headless::Session s(headless::SessionOptions::at_level(play.level));
    s.start();
    if (play.level == 1) s.tap(10, 10);  // dismiss the intro screen
    EXPECT_EQ(s.global().touch, play.touch) << play.level;
    for (const Cell& c : play.taps) {
      ASSERT_EQ(s.world().room_name(), game::kGameRoom) << play.level;
      // Wait for the chain of the tap before to end, as a player would.
      for (int i = 0; i < 300 && s.global().candies != 0; ++i) s.frames(1);
      s.tap(levels::kColumnX[c.column], levels::kRowY[c.row]);
    }
    for (int i = 0; i < 300 && s.world().room_name() == game::kGameRoom; ++i) s.frames(1);
    EXPECT_EQ(s.world().room_name(), game::kWinRoom) << play.level;
    EXPECT_EQ(s.global().touch, play.touch - static_cast<int>(play.taps.size())) << play.level;
  }
}

TEST(FirstLevels, OneTapFewerDoesNotWin) {
  // The levels whose fewest is more than one: their plays stopped one tap short leave the
  // level undecided with holders standing.
  for (const WinningPlay& play : kPlays) {
    if (play.taps.size() < 2) continue;
    headless::Session s(headless::SessionOptions::at_level(play.level));
    s.start();
    for (std::size_t k = 0; k + 1 < play.taps.size(); ++k) {
      for (int i = 0; i < 300 && s.global().candies != 0; ++i) s.frames(1);
      s.tap(levels::kColumnX[play.taps[k].column], levels::kRowY[play.taps[k].row]);
    }
    for (int i = 0; i < 300 && s.global().candies != 0; ++i) s.frames(1);
    s.frames(2);
    EXPECT_EQ(s.world().room_name(), game::kGameRoom) << play.level;
    EXPECT_GT(s.global().candy_num, 0) << play.level;
  }
}

TEST(FirstLevels, TheOverlaysStandAtTheBottomBeforeTheBoard) {
  struct Case {
    int level;
    const rt::ObjectType& overlay;
  } cases[] = {{4, game::tutorial1()}, {7, game::tutor2()}, {10, game::tutor3()}};
  for (const Case& c : cases) {
    headless::Session s(headless::SessionOptions::at_level(c.level));
    s.start();
    rt::Instance* overlay = s.world().first_of(c.overlay);
    ASSERT_NE(overlay, nullptr) << c.level;
    EXPECT_EQ(overlay->x, 0);
    EXPECT_EQ(overlay->y, 800 - s.world().sprite_height("spr_tutorial1"));
    // Created before the first piece.
    for (const rt::Instance* i : s.world().all_instances())
      if (game::holder_size(*i->type) > 0) {
        EXPECT_LT(overlay->id, i->id) << c.level;
      }
  }
}

TEST(FirstLevels, OnlyTheLastOverlayGoesByItselfAfterSixtyFrames) {
  struct Case {
    int level;
    const rt::ObjectType& overlay;
    bool goes;
  } cases[] = {{4, game::tutorial1(), false}, {7, game::tutor2(), false},
               {10, game::tutor3(), true}};
  for (const Case& c : cases) {
    headless::Session s(headless::SessionOptions::at_level(c.level));
    s.start();
    s.frames(59);
    EXPECT_EQ(s.world().count(c.overlay), 1) << c.level;
    s.frames(1);
    EXPECT_EQ(s.world().count(c.overlay), c.goes ? 0 : 1) << c.level;
    s.frames(200);
    EXPECT_EQ(s.world().count(c.overlay), c.goes ? 0 : 1) << c.level;
  }
}

TEST(FirstLevels, TapsReachTheHoldersBeneathAnOverlay) {
  headless::Session s(headless::SessionOptions::at_level(7));
  s.start();
  const int before = s.global().touch;
  ASSERT_GE(levels::kRowY[6], 800 - s.world().sprite_height("spr_tutorial1"));
  s.tap(levels::kColumnX[1], levels::kRowY[6]);  // a holder under the overlay at the bottom
  EXPECT_EQ(s.global().touch, before - 1);
}

TEST(FirstLevels, EveryRecordLeavesAsManyBurstsNeededAsHolders) {
  for (int level = 2; level <= 11; ++level) {
    headless::Session s(headless::SessionOptions::at_level(level));
    s.start();
    EXPECT_EQ(s.global().candy_num, testing_support::holders(s.world())) << level;
    EXPECT_EQ(s.global().candies, 0) << level;
  }
}

}  // namespace
