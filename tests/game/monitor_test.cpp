// The game monitor's win and fail decisions, its restart of a level burst past its count, and
// the posts it makes every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "game/board/candy.h"
#include "game/rooms.h"
#include "game/services/settings.h"
#include "tests/support/board_fixture.h"

namespace {

using testing_support::BoardFixture;

class Monitor : public BoardFixture {};

TEST_F(Monitor, ALastTapThatBurstsNothingFailsAtOnce) {
  lay("2...1", 3, 1);
  tap_cell(0, 3);
  session_.frames(1);  // the monitor's first test after the tap
  EXPECT_EQ(world().room_name(), game::kFailRoom);
  EXPECT_EQ(global().candies, game::kInputLock);
}

TEST_F(Monitor, ALastTapWhoseChainBurstsEverythingWins) {
  lay("11111", 3, 1);
  tap_cell(2, 3);
  EXPECT_EQ(world().room_name(), game::kGameRoom);  // decided only once the candies are gone
  settle();
  session_.frames(1);
  EXPECT_EQ(world().room_name(), game::kWinRoom);
  EXPECT_EQ(global().touch, 0);
}

// More bursts than the level counts: neither win nor fail, but once the chain has come to rest
// the level is laid afresh after the pause, as the restart button would, and only once.
TEST_F(Monitor, MoreBurstsThanNeededRestartTheLevelAfterAPause) {
  lay("11111", 3, 3);
  global().candy_num = 3;
  tap_cell(2, 3);
  const rt::Instance* monitor = world().first_of(game::gameplay());
  int frames_in_the_air = 0;
  for (; global().candies > 0 && global().candies != game::kInputLock; ++frames_in_the_air) {
    ASSERT_LT(frames_in_the_air, 200);
    session_.frames(1);
  }
  ASSERT_GT(frames_in_the_air, 0) << "the chain flew";
  EXPECT_EQ(global().candies, game::kInputLock) << "the monitor has seen the chain at rest";
  EXPECT_EQ(global().candy_num, -2);
  EXPECT_EQ(global().touched, 1);
  const auto level_starts = [&] {
    return session_.journal().count("analytics", "event", {"level", "602"});
  };
  const int starts_before = level_starts();
  session_.frames(game::kOverBurstRestartDelay - 1);
  EXPECT_EQ(world().room_name(), game::kGameRoom);
  EXPECT_EQ(world().first_of(game::gameplay()), monitor) << "not restarted yet";
  session_.frames(1);
  EXPECT_EQ(world().room_name(), game::kGameRoom);
  EXPECT_NE(world().first_of(game::gameplay()), monitor) << "restarted";
  EXPECT_EQ(level_starts(), starts_before + 1);
  EXPECT_EQ(global().candies, 0);
  EXPECT_EQ(global().touched, 0);
  // This board has no record, so the count stays below 0; with no tap of its own the new try
  // is not restarted again.
  session_.frames(3 * game::kOverBurstRestartDelay);
  EXPECT_EQ(level_starts(), starts_before + 1);
}

TEST_F(Monitor, NoTapSlipsInBetweenTheEndOfAChainAndTheFail) {
  // Two holders off each other's lines; the last tap's chain misses the other one. A tap at
  // the other holder in every frame of the chain is refused, and in the frame after the last
  // candy has gone the monitor has decided before input is read.
  lay("1..../...../....1", 1, 1);
  tap_cell(0, 1);
  for (int i = 0; i < 120 && world().room_name() == game::kGameRoom; ++i) {
    session_.release(levels::kColumnX[4], levels::kRowY[3]);
    session_.frames(1);
  }
  EXPECT_EQ(world().room_name(), game::kFailRoom);
  EXPECT_EQ(global().touch, 0);
  EXPECT_EQ(global().touched, 1);
}

TEST_F(Monitor, AtTheEndOfContentNothingIsDecided) {
  global().level_num = 601;
  global().candy_num = 0;
  global().candies = 0;
  session_.frames(3);
  EXPECT_EQ(world().room_name(), game::kGameRoom);
  global().candy_num = 4;
  global().touch = 0;
  session_.frames(3);
  EXPECT_EQ(world().room_name(), game::kGameRoom);
}

class MonitorOnAndroid : public BoardFixture {
 protected:
  MonitorOnAndroid() : BoardFixture(rt::PhoneSystem::android) {}
  int posts(const std::string& id) {
    return session_.journal().count("game_services", "post_achievement", {id, "100"});
  }
};

TEST_F(MonitorOnAndroid, StreakAchievementsArePostedEveryFrameWhileAvailable) {
  const auto& s = game::build_settings().android;
  session_.game_services().set_available(true);
  global().winrecord = 10;
  session_.frames(3);
  EXPECT_EQ(posts(s.ach_win10), 3);
  global().winrecord = 11;
  session_.frames(3);
  EXPECT_EQ(posts(s.ach_win10), 3);
  session_.game_services().set_available(false);
  global().failrecord = 5;
  session_.frames(3);
  EXPECT_EQ(posts(s.ach_fail5), 0);
}

TEST_F(MonitorOnAndroid, TheLevel601AchievementIsPostedEveryFrameOnAndroidOnly) {
  session_.game_services().set_available(true);
  global().level_num = 601;
  session_.frames(4);
  EXPECT_EQ(posts(game::build_settings().android.ach_level601), 4);
}

class MonitorOnIos : public BoardFixture {
 protected:
  MonitorOnIos() : BoardFixture(rt::PhoneSystem::ios) {}
};

TEST_F(MonitorOnIos, IosHasNoLevel501Or601Achievements) {
  session_.game_services().set_available(true);
  for (int level : {501, 601}) {
    global().level_num = level;
    session_.frames(2);
  }
  global().level_num = 401;
  session_.frames(1);
  EXPECT_EQ(session_.journal().count("game_services", "post_achievement"), 1);
  EXPECT_EQ(session_.journal().of("game_services", "post_achievement")[0].args[0],
            game::build_settings().ios.ach_level401);
}

TEST_F(Monitor, TheDesktopPostsNoStreakAchievements) {
  session_.game_services().set_available(true);
  global().winrecord = 10;
  global().level_num = 101;
  session_.frames(2);
  EXPECT_EQ(session_.journal().count("game_services", "post_achievement"), 0);
}

TEST_F(Monitor, TheRestartButtonWorksWhileLockedAndMidChain) {
  lay("11111", 3, 3);
  tap_cell(2, 3);
  global().candies = game::kInputLock;
  const auto frame_before = world().frame();
  session_.tap(444, 36);
  EXPECT_EQ(world().frame(), frame_before + 2);
  EXPECT_EQ(world().count(game::obj_candy()), 0);
  EXPECT_EQ(world().count(game::gameplay()), 1);
}

// Level 561 counts 17 bursts on a board of 18 holders. This play of seven taps, 150 frames
// apart, bursts all 18: once the last chain is at rest the player does not sit before an empty
// board with taps left, but gets the level laid afresh after the pause.
TEST(OverBurst, Level561BurstPastItsCountIsLaidAfresh) {
  headless::SessionOptions options = headless::SessionOptions::at_level(561);
  options.seed = 4;
  headless::Session s(options);
  s.start();
  ASSERT_EQ(testing_support::holders(s.world()), 18);
  ASSERT_EQ(s.global().candy_num, 17);
  const int touch = s.global().touch;
  const struct {
    double x, y;
  } taps[] = {{147, 315}, {242, 607}, {147, 125}, {340, 704}, {434, 125}, {147, 704}, {52, 510}};
  int lowest = s.global().candy_num;
  std::uint64_t at_rest = 0, laid_again = 0;
  auto watch = [&](int frames) {
    for (int f = 0; f < frames; ++f) {
      s.frames(1);
      lowest = std::min(lowest, s.global().candy_num);
      if (!at_rest && s.global().candy_num < 0 && s.global().candies == game::kInputLock)
        at_rest = s.world().frame();
      if (at_rest && !laid_again && s.global().candy_num == 17) laid_again = s.world().frame();
    }
  };
  for (const auto& t : taps) {
    s.tap(t.x, t.y);
    watch(148);
  }
  watch(300);  // the last chain is still flying 150 frames after its tap
  EXPECT_EQ(lowest, -1);
  ASSERT_NE(at_rest, 0u);
  EXPECT_EQ(laid_again - at_rest, static_cast<std::uint64_t>(game::kOverBurstRestartDelay));
  EXPECT_EQ(s.world().room_name(), game::kGameRoom);
  EXPECT_EQ(testing_support::holders(s.world()), 18);
  EXPECT_EQ(s.global().touch, touch);
  EXPECT_EQ(s.global().candies, 0);
}

// The pack-without-skips achievement at the start of the first level of the next pack.
class PackWithoutSkips : public BoardFixture {};

TEST_F(PackWithoutSkips, PostedOnlyWhenNoLevelOfTheFinishedPackWasSkipped) {
  session_.game_services().set_available(true);
  const auto& ids = game::build_settings().ach_pack_without_skips;
  struct Case {
    int level;
    int skipped;  // a level whose star value is set to 4, or 0 for none
    bool posted;
    int pack;
  } cases[] = {{101, 0, true, 0},   {101, 57, false, 0},  {101, 101, true, 0},
               {101, 100, false, 0}, {201, 101, false, 1},
               {301, 0, true, 2},   {301, 250, false, 2}, {301, 200, true, 2},
               {601, 600, false, 5}, {601, 0, true, 5},   {150, 0, false, 0}};
  for (const Case& c : cases) {
    session_.journal().clear();
    global().stars.fill(0);
    if (c.skipped) global().stars[c.skipped] = 4;
    global().level_num = c.level;
    world().restart_room();  // a restart runs the level start again (no button at 601)
    const int n = session_.journal().count("game_services", "post_achievement",
                                           {ids[c.pack], "100"});
    EXPECT_EQ(n, c.posted ? 1 : 0) << c.level << " skipped " << c.skipped;
  }
}

}  // namespace
