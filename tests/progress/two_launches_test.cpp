// A player wins the first levels, replays one, quits, and starts the game again: what was
// saved comes back, and the stars collected are derived afresh from the stored star values.
#include <gtest/gtest.h>

#include "game/flow/win_screen.h"
#include "game/rooms.h"
#include "game/startup/variables.h"
#include "headless/session.h"
#include "levels/records.h"
#include "runtime/storage/memory_file_store.h"

namespace {

// Wins the level now laid with one tap, as a player would, and waits for the win screen. Level
// 1 first needs a press to dismiss its intro screen. Levels 1-3 are won by a tap on the holder
// at column 2, row 4: at level 3 its chain bursts all seven holders.
void win_laid_level(headless::Session& s) {
  if (s.global().level_num == 1) s.tap(10, 790);
  s.tap(242, 510);
  for (int i = 0; i < 300 && s.world().room_name() == game::kGameRoom; ++i) s.frames(1);
  ASSERT_EQ(s.world().room_name(), game::kWinRoom) << "level " << s.global().level_num;
}

// Launch one wins levels 1 and 2 (and 3 with `level3`) in sequence, leaves for the main menu,
// then replays level 1; launch two starts over the same files.
void play_then_start_again(bool level3) {
  // Levels 1 and 2 allow three taps, so their one-tap wins earn 3 stars each.
  const int level3_stars =
      level3 ? game::stars_for_taps_left(*levels::find_record(3)->touch - 1) : 0;
  const int stored_sum = 6 + level3_stars;
  rt::MemoryFileStore files;
  game::Globals saved;
  {
    headless::SessionOptions o;
    o.files = &files;
    o.start_room = game::kGameRoom;
    o.start_level = 1;
    headless::Session s(o);
    s.start();
    win_laid_level(s);
    s.tap(game::kNextX, game::kNextY);
    ASSERT_EQ(s.global().level_num, 2);
    win_laid_level(s);
    if (level3) {
      s.tap(game::kNextX, game::kNextY);
      ASSERT_EQ(s.global().level_num, 3);
      win_laid_level(s);
    }
    s.tap(game::kMainWinX, game::kMainWinY);
    ASSERT_EQ(s.world().room_name(), game::kMainMenu);
    const int highest = level3 ? 4 : 3;
    EXPECT_EQ(s.global().levelsave, highest);

    // A replay of level 1, opened as the level select opens a level: its stars count again
    // within this run only.
    s.world().run([&] {
      s.global().level_num = 1;
      s.world().goto_room(game::kGameRoom);
    });
    win_laid_level(s);
    s.tap(game::kMainWinX, game::kMainWinY);
    ASSERT_EQ(s.world().room_name(), game::kMainMenu);
    saved = s.global();
    EXPECT_EQ(saved.levelsave, highest);
    EXPECT_EQ(saved.stars[1], 3);
    EXPECT_EQ(saved.stars[2], 3);
    EXPECT_EQ(saved.stars[3], level3_stars);
    EXPECT_EQ(saved.collectstars, stored_sum + 3);
    EXPECT_EQ(saved.wins, level3 ? 4 : 3);
    EXPECT_GT(saved.muffin, 0);
    EXPECT_EQ(saved.muffin, saved.allpoints);  // every point was won in the Muffin pack
  }
  headless::SessionOptions o;
  o.files = &files;
  headless::Session again(o);
  again.start();
  const game::Globals& g = again.global();
  EXPECT_EQ(again.world().room_name(), game::kMainMenu);
  EXPECT_EQ(g.level_num, 1);
  EXPECT_EQ(g.stars, saved.stars);
  EXPECT_EQ(g.levelsave, saved.levelsave);
  EXPECT_EQ(g.page, game::page_of_level(saved.levelsave));
  for (auto value : {&game::Globals::allpoints, &game::Globals::maxcombo, &game::Globals::zene,
                     &game::Globals::muffin, &game::Globals::biscuit, &game::Globals::pie,
                     &game::Globals::cookie, &game::Globals::choco, &game::Globals::icecream,
                     &game::Globals::wins, &game::Globals::fails, &game::Globals::winrecord,
                     &game::Globals::failrecord})
    EXPECT_EQ(g.*value, saved.*value);
  EXPECT_EQ(g.collectstars, stored_sum);  // the stored values' sum, without the replay's stars
}

TEST(TwoLaunches, LevelsOneAndTwo) { play_then_start_again(false); }

TEST(TwoLaunches, LevelsOneToThree) {
  if (levels::find_record(3) == nullptr) GTEST_SKIP() << "level 3 has no record in this build";
  play_then_start_again(true);
}

}  // namespace
