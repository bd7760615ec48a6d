// What the win and fail screens share: the sound, the interstitial hook on the way out, and
// buttons a finger can hit.
#include <gtest/gtest.h>

#include <vector>

#include "game/flow/gui_draw.h"
#include "game/services/ads.h"
#include "runtime/recording_canvas.h"
#include "tests/winfail/screen_fixture.h"

namespace {

using winfail_test::Screens;

class BothScreens : public Screens {};

TEST_F(BothScreens, WithSoundOffTheyStopAllSoundsAndPlayNothing) {
  const struct {
    bool win;
    int zene;
    std::vector<rt::RecordingSound::Call> calls;
  } cases[] = {{true, 0, {{}}},
               {true, 1, {{"applause", 5, false}}},
               {false, 0, {{}}},
               {false, 1, {{"fail", 5, false}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.win ? "win" : "fail") << " zene " << c.zene);
    global().zene = c.zene;
    session().sound().calls.clear();
    if (c.win)
      win(12, 1);
    else
      fail(12);
    EXPECT_EQ(session().sound().calls, c.calls);
  }
}

TEST_F(BothScreens, TheInGameDisplayAndItsFrameGoWithTheLevel) {
  for (bool won : {true, false}) {
    // A display that survived the room change would still be removed by the screen.
    session().world().run(
        [&] { session().world().create(game::gui_draw(), 0, 0).persistent = true; });
    if (won)
      win(3, 1);
    else
      fail(3);
    EXPECT_EQ(session().world().count(game::gui_draw()), 0) << won;
    // Nor is its frame drawn: a frame without its numbers would be an empty display.
    rt::RecordingCanvas canvas;
    session().frames(1, canvas);
    EXPECT_TRUE(canvas.sprites_named("spr_gui_top").empty()) << won;
    EXPECT_TRUE(canvas.sprites_named("spr_gui_bottom").empty()) << won;
  }
}

TEST_F(BothScreens, ButtonsAreLargeEnoughInsideTheScreenApartAndLabelled) {
  const struct {
    const char* room;
    std::vector<const char*> labels;
  } screens[] = {{game::kWinRoom, {"Next Level", "Main menu"}},
                 {game::kFailRoom, {"Retry", "Main menu"}}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.room);
    testing_support::enter(session(), screen.room);
    struct Box {
      double l, t, r, b;
    };
    std::vector<Box> boxes;
    for (const rt::Instance* i : session().world().all_instances()) {
      const rt::HalfBox& h = i->type->tap_box;
      if (h.empty()) continue;
      Box box{i->x - h.left, i->y - h.top, i->x + h.right, i->y + h.bottom};
      EXPECT_GE(box.r - box.l, 64) << i->type->name;
      EXPECT_GE(box.b - box.t, 64) << i->type->name;
      EXPECT_GE(box.l, 0);
      EXPECT_GE(box.t, 0);
      EXPECT_LE(box.r, 480);
      EXPECT_LE(box.b, 800);
      for (const Box& o : boxes)
        EXPECT_TRUE(box.r <= o.l || o.r <= box.l || box.b <= o.t || o.b <= box.t)
            << i->type->name << " overlaps another button";
      boxes.push_back(box);
    }
    EXPECT_EQ(boxes.size(), 2u);
    rt::RecordingCanvas canvas;
    session().frames(1, canvas);
    for (const char* label : screen.labels)
      EXPECT_EQ(canvas.texts_equal(label).size(), 1u) << label;
  }
}

// The interstitial hook runs with the level number as it stands when the controller goes:
// after the next-level button it is already the next level. Each seed is one launch; over many
// launches a hook that may show one does so in some of them, one that may not never does.
TEST(Interstitials, OnlyTheWaysOutThatReachLevelSixOrAboveMayShowOne) {
  enum class Way { next, main_win, main, retry };
  const struct {
    Way way;
    int level;
    bool may_show;
  } cases[] = {{Way::next, 4, false},    {Way::next, 5, true},  {Way::main_win, 4, false},
               {Way::main_win, 5, true}, {Way::main, 5, false}, {Way::main, 6, true},
               {Way::retry, 40, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.way) << " at level " << c.level);
    int launches_with_one = 0;
    constexpr int kLaunches = 60;
    for (std::uint64_t seed = 1; seed <= kLaunches; ++seed) {
      struct Launch : Screens {
        explicit Launch(std::uint64_t s) : Screens(s) {}
        void TestBody() override {}
      } launch(seed);
      if (c.way == Way::next || c.way == Way::main_win) {
        launch.win(c.level, 2);
        launch.global().candy_num = 5;  // the level laid next must not decide at once
        c.way == Way::next ? launch.tap_next() : launch.tap_main_win();
      } else {
        launch.fail(c.level);
        c.way == Way::main ? launch.tap_main() : launch.tap_retry();
      }
      const int shown = testing_support::interstitials(launch.session());
      EXPECT_LE(shown, 1);
      if (shown > 0) ++launches_with_one;
    }
    if (c.may_show) {
      EXPECT_GT(launches_with_one, kLaunches / 6);  // about one in three
      EXPECT_LT(launches_with_one, kLaunches / 2);
    } else {
      EXPECT_EQ(launches_with_one, 0);
    }
  }
}

// The hook itself, called many times from a level past 5: one call in three shows an
// interstitial, and each network shows half of them.
TEST(Interstitials, TheHookDrawsEitherNetworkWithEqualChance) {
  headless::Session s(headless::SessionOptions::at_level(40));
  s.start();
  s.journal().clear();
  constexpr int kCalls = 3000;
  s.world().run([&] {
    for (int i = 0; i < kCalls; ++i) game::full(s.world());
  });
  const int a = s.journal().count("ad_a", "show_interstitial");
  const int b = s.journal().count("ad_b", "show_interstitial");
  EXPECT_NEAR(a + b, kCalls / 3, kCalls / 20);
  EXPECT_NEAR(a, kCalls / 6, kCalls / 20);
  EXPECT_NEAR(b, kCalls / 6, kCalls / 20);
}

}  // namespace
