// A new player's first run, by taps at the buttons' places only: from the main menu into level
// 1, through its intro to the win screen; then home again, the sound switched off, and out.
#include <gtest/gtest.h>

#include "game/menus/sound_button.h"
#include "game/rooms.h"
#include "headless/session.h"
#include "runtime/storage/memory_file_store.h"
#include "tests/menus/buttons.h"

namespace {

using menus_testing::named;
using menus_testing::tap_button;
using menus_testing::tap_level;

// Frames until the room changes from `room`, at most `limit`.
void wait_to_leave(headless::Session& s, const char* room, int limit = 300) {
  for (int i = 0; i < limit && s.world().room_name() == room; ++i) s.frames(1);
}

TEST(NewPlayer, PlaysTheFirstLevelFromTheMainMenuToTheWinScreen) {
  headless::Session s;
  s.start();
  s.frames(30);
  ASSERT_EQ(s.world().room_name(), game::kMainMenu);

  ASSERT_TRUE(tap_button(s, "obj_play"));
  ASSERT_EQ(s.world().room_name(), game::kLevelSelect);
  EXPECT_EQ(s.global().page, 0);

  ASSERT_TRUE(tap_level(s, 1));
  ASSERT_EQ(s.world().room_name(), game::kGameRoom);
  EXPECT_EQ(s.global().level_num, 1);

  // The intro fills the screen; a tap in its middle, away from the holder, puts it away.
  rt::Instance* intro = named(s, "obj_maintutor");
  ASSERT_NE(intro, nullptr);
  s.tap(240, 300);
  EXPECT_EQ(named(s, "obj_maintutor"), nullptr);
  ASSERT_NE(named(s, "touchobj"), nullptr);

  // Level 1's one holder, where the pointer shows: one tap bursts it.
  s.tap(242, 510);
  wait_to_leave(s, game::kGameRoom);
  EXPECT_EQ(s.world().room_name(), game::kWinRoom);
  EXPECT_EQ(s.global().candy_num, 0);
  EXPECT_EQ(s.global().touch, 2);
}

TEST(NewPlayer, GoesHomeSwitchesTheSoundOffAndQuits) {
  headless::Session s;
  s.start();
  s.frames(10);
  ASSERT_TRUE(tap_button(s, "obj_play"));
  ASSERT_EQ(s.world().room_name(), game::kLevelSelect);
  s.back();
  ASSERT_EQ(s.world().room_name(), game::kMainMenu);

  s.sound().calls.clear();
  ASSERT_TRUE(tap_button(s, "obj_sound"));
  EXPECT_EQ(s.global().zene, 0);
  EXPECT_EQ(s.sound().calls, (std::vector<rt::RecordingSound::Call>{{}}));

  // Coming back to the main menu keeps the music off.
  ASSERT_TRUE(tap_button(s, "obj_credits"));
  ASSERT_TRUE(tap_button(s, "obj_back"));
  ASSERT_EQ(s.world().room_name(), game::kMainMenu);
  for (const auto& call : s.sound().calls) EXPECT_NE(call.name, game::kMusic);

  ASSERT_TRUE(tap_button(s, "obj_exit"));
  EXPECT_TRUE(s.world().game_ended());
}

}  // namespace

namespace {

// The whole first evening of a new player, over two launches of the game that share one storage
// folder, by taps at the buttons' places only.
TEST(NewPlayer, PlaysTwoLevelsSwitchesTheSoundOffAndFindsItAllAgainNextTime) {
  rt::MemoryFileStore files;
  headless::SessionOptions o;
  o.files = &files;
  {
    headless::Session s(o);
    s.start();
    s.frames(10);
    ASSERT_TRUE(tap_button(s, "obj_play"));
    ASSERT_TRUE(tap_level(s, 1));
    s.tap(240, 300);  // put the intro away
    s.tap(242, 510);  // the one holder
    wait_to_leave(s, game::kGameRoom);
    ASSERT_EQ(s.world().room_name(), game::kWinRoom);

    ASSERT_TRUE(tap_button(s, "obj_next"));
    ASSERT_EQ(s.world().room_name(), game::kGameRoom);
    ASSERT_EQ(s.global().level_num, 2);
    s.tap(242, 510);  // either holder of level 2 bursts both
    wait_to_leave(s, game::kGameRoom);
    ASSERT_EQ(s.world().room_name(), game::kWinRoom);

    ASSERT_TRUE(tap_button(s, "obj_main_win"));
    ASSERT_EQ(s.world().room_name(), game::kMainMenu);
    ASSERT_TRUE(tap_button(s, "obj_sound"));
    EXPECT_EQ(s.global().zene, 0);
    ASSERT_TRUE(tap_button(s, "obj_exit"));
    ASSERT_TRUE(s.world().game_ended());
  }
  headless::Session again(o);
  again.start();
  again.frames(5);
  const game::Globals& g = again.global();
  EXPECT_EQ(g.zene, 0);
  for (const auto& call : again.sound().calls) EXPECT_NE(call.name, game::kMusic);
  EXPECT_EQ(g.levelsave, 3);  // the main-menu button moved on from level 2
  EXPECT_EQ(g.stars[1], 3);
  EXPECT_EQ(g.stars[2], 3);
  EXPECT_EQ(g.collectstars, 6);
  EXPECT_EQ(g.wins, 2);
  EXPECT_EQ(g.winrecord, 2);
  EXPECT_EQ(g.allpoints, 10 + 10 + 15);  // two taps, and the hit of level 2
  EXPECT_EQ(g.page, 0);
  ASSERT_TRUE(tap_button(again, "obj_play"));
  ASSERT_TRUE(tap_level(again, 3));  // reached now
  EXPECT_EQ(again.world().room_name(), game::kGameRoom);
}

}  // namespace
