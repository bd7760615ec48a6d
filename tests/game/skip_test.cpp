// The skip button and the end-of-content screen.
#include <gtest/gtest.h>

#include "game/flow/end_of_content.h"
#include "game/flow/gameplay.h"
#include "game/flow/gui_draw.h"
#include "game/flow/skip.h"
#include "game/rooms.h"
#include "headless/session.h"
#include "runtime/recording_canvas.h"
#include "runtime/storage/key_value_file.h"
#include "runtime/storage/memory_file_store.h"
#include "tests/support/counting_store.h"

namespace {

struct Skip : ::testing::Test {
  // A level with no board stands undecided, so the skip has all the time it needs.
  void begin(int level) {
    headless::SessionOptions o = headless::SessionOptions::at_level(level);
    o.files = &files;
    session = std::make_unique<headless::Session>(o);
    session->start();
    undecided();
  }
  void undecided() {
    session->global().candy_num = 99;
    session->global().touch = 99;
  }
  // The tap handler runs in the frame of the release, the last frame tap() runs.
  void tap_skip() { session->tap(game::kSkipX, game::kSkipY); }
  int interstitials() {
    return session->journal().count("ad_a", "show_interstitial") +
           session->journal().count("ad_b", "show_interstitial");
  }
  rt::MemoryFileStore files;
  std::unique_ptr<headless::Session> session;
};

TEST_F(Skip, ComesNinetyFramesAfterTheLastTapOnce) {
  begin(152);
  tap_skip();
  session->frames(58);
  tap_skip();  // 60 frames after the first tap
  EXPECT_EQ(interstitials(), 2);
  session->frames(game::kSkipDelay - 1);
  EXPECT_EQ(session->global().level_num, 152);
  session->frames(1);
  EXPECT_EQ(session->global().level_num, 153);
  EXPECT_EQ(session->global().stars[152], 4);
  undecided();
  session->frames(200);
  EXPECT_EQ(session->global().level_num, 153);
  EXPECT_EQ(interstitials(), 2);
}

// Each tap draws the network afresh, half and half. Taps closer than the skip's delay keep it
// waiting, so one level serves for all of them.
TEST_F(Skip, EachTapShowsAnInterstitialFromEitherNetworkWithEqualChance) {
  begin(152);
  constexpr int kTaps = 60;
  for (int i = 0; i < kTaps; ++i) tap_skip();
  ASSERT_EQ(session->global().level_num, 152);
  const int a = session->journal().count("ad_a", "show_interstitial");
  const int b = session->journal().count("ad_b", "show_interstitial");
  EXPECT_EQ(a + b, kTaps);
  EXPECT_GT(a, kTaps / 4);
  EXPECT_GT(b, kTaps / 4);
}

TEST_F(Skip, ShowsItsTextOnly) {
  begin(152);
  rt::RecordingCanvas canvas;
  session->frames(1, canvas);
  EXPECT_EQ(canvas.texts_equal("Skip level").size(), 1u);
  EXPECT_TRUE(canvas.sprites_named("spr_skip").empty());
  tap_skip();
  session->frames(1, canvas);
  auto fetching = canvas.texts_equal("Fetching ad");
  ASSERT_EQ(fetching.size(), 1u);
  EXPECT_EQ(fetching[0]->x, game::kSkipX);
  EXPECT_EQ(fetching[0]->halign, rt::HAlign::center);
  EXPECT_EQ(fetching[0]->valign, rt::VAlign::middle);
}

TEST_F(Skip, MarksTheLevelSkippedMovesOnAndWritesBothFiles) {
  struct Case {
    int level;
    int stars_before;
    int collected_before;
  } cases[] = {{100, 0, 0}, {57, 3, 3}, {600, 2, 2}};
  for (const Case& c : cases) {
    files.files.clear();
    begin(c.level);
    session->global().stars[c.level] = c.stars_before;
    session->global().collectstars = c.collected_before;
    tap_skip();
    session->frames(game::kSkipDelay);
    EXPECT_EQ(session->global().level_num, c.level + 1);
    EXPECT_EQ(session->global().stars[c.level], 4);
    // The skipped level's stars stay counted until the next start derives them anew.
    EXPECT_EQ(session->global().collectstars, c.collected_before);
    EXPECT_EQ(session->global().levelsave, c.level + 1);
    rt::KeyValueFile progress(files, "toffelix_new.ini");
    EXPECT_EQ(progress.read_number("level", "level", 0), c.level + 1);
    rt::KeyValueFile stars(files, "tz_stars.ini");
    EXPECT_NE(stars.read_text("Lists", "0", "").find(",4"), std::string::npos);
  }
}

TEST_F(Skip, LeavingTheRoomBeforeTheTimerCancelsTheSkip) {
  begin(152);
  tap_skip();
  session->tap(444, 36);  // the in-game restart
  undecided();
  session->frames(200);
  EXPECT_EQ(session->global().level_num, 152);
  EXPECT_EQ(session->global().stars[152], 0);
}

TEST_F(Skip, FromLevel600ItLeadsToTheEndOfContentWhereNoSkipIsOffered) {
  begin(600);
  tap_skip();
  session->frames(game::kSkipDelay);
  EXPECT_EQ(session->global().level_num, 601);
  EXPECT_EQ(session->world().count(game::obj_sorry()), 1);
  EXPECT_EQ(session->world().count(game::obj_skip()), 0);
}

// Level 261 counts one burst fewer than its holders. This play bursts them all; the skip is
// tapped while the last chain flies, so the monitor's pause before it lays the level afresh
// begins, and would end, within the skip's own wait. The skip wins: play moves on, the level
// marked skipped, and both files are written.
TEST(SkipUnderWay, WinsOverTheRestartOfALevelBurstPastItsCount) {
  testing_support::CountingStore store;
  headless::SessionOptions o = headless::SessionOptions::at_level(261);
  o.seed = 7;
  o.files = &store;
  headless::Session s(o);
  s.start();
  s.frames(2);
  const struct {
    double x, y;
  } taps[] = {{147, 510}, {52, 222},  {52, 413},  {147, 315}, {147, 125},
              {340, 125}, {147, 125}, {147, 222}, {242, 125}, {242, 125}};
  for (const auto& t : taps) {
    s.tap(t.x, t.y);
    s.frames(70);
  }
  const int progress_writes = store.writes_of(testing_support::kProgressFile);
  const int stars_writes = store.writes_of(testing_support::kStarsFile);

  s.tap(game::kSkipX, game::kSkipY);  // the last chain still flies
  bool paused = false;
  for (int f = 1; f < game::kSkipDelay; ++f) {
    s.frames(1);
    const rt::Instance* monitor = s.world().first_of(game::gameplay());
    if (monitor && monitor->timer[0] > 0) {
      paused = true;
      EXPECT_LT(s.global().candy_num, 0) << "burst past its count";
      EXPECT_LT(monitor->timer[0], game::kSkipDelay - f) << "the pause ends first";
    }
  }
  EXPECT_TRUE(paused) << "the monitor's pause began while the skip waited";
  EXPECT_EQ(s.global().level_num, 261);
  s.frames(1);  // the skip's wait ends
  EXPECT_EQ(s.global().level_num, 262);
  EXPECT_EQ(s.global().stars[261], 4);
  EXPECT_EQ(s.global().levelsave, 262);
  EXPECT_EQ(store.writes_of(testing_support::kProgressFile), progress_writes + 1);
  EXPECT_EQ(store.writes_of(testing_support::kStarsFile), stars_writes + 1);
  EXPECT_EQ(s.world().room_name(), game::kGameRoom);
  EXPECT_EQ(s.journal().count("analytics", "event", {"level", "261"}), 1) << "not laid again";
  EXPECT_EQ(s.journal().count("analytics", "event", {"level", "262"}), 1);
}

TEST(EndOfContent, LaysOnlyTheScreenAndTheDisplayAndKeepsTheCounts) {
  headless::Session s(headless::SessionOptions::at_level(600));
  s.start();
  s.global().candy_num = 4;
  s.global().touch = 2;
  s.global().level_num = 601;
  s.world().restart_room();
  std::vector<std::string> types;
  for (const rt::Instance* i : s.world().all_instances()) types.push_back(i->type->name);
  // The background, the level start, then what the block lays: the screen, then the display;
  // then the monitor that the restart button adds before it goes, and the monitor's own
  // display. No restart and no skip button.
  EXPECT_EQ(types, (std::vector<std::string>{"variables", "hatter", "leveling", "obj_sorry",
                                             "gui_draw", "gameplay", "gui_draw"}));
  EXPECT_EQ(s.global().candy_num, 4);
  EXPECT_EQ(s.global().touch, 2);
}

TEST(EndOfContent, AnyReleaseLeadsToTheMainMenuEvenOneThatBeganBefore) {
  headless::Session s(headless::SessionOptions::at_level(601));
  s.start();
  s.frames(30);
  EXPECT_EQ(s.world().room_name(), game::kGameRoom);  // never decided
  s.release(10, 10);  // its press happened on the screen before
  s.frames(1);
  EXPECT_EQ(s.world().room_name(), game::kMainMenu);
}

// Every corner, every edge's midpoint and the centre of the screen, and the places where the
// restart button stands on the other levels: a tap there leads to the main menu.
TEST(EndOfContent, ATapAnywhereLeadsToTheMainMenu) {
  const struct {
    double x, y;
  } points[] = {{0, 0},     {479, 0},   {0, 799},   {479, 799}, {240, 0},  {479, 400},
                {240, 799}, {0, 400},   {240, 400}, {444, 36},  {470, 10}, {408, 0}};
  for (const auto& p : points) {
    headless::Session s(headless::SessionOptions::at_level(601));
    s.start();
    s.tap(p.x, p.y);
    EXPECT_EQ(s.world().room_name(), game::kMainMenu) << p.x << "," << p.y;
  }
}

}  // namespace
