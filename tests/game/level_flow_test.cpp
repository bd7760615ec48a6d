// Level start, the intro screen of level 1, the pointer, the display and the blocks.
#include <gtest/gtest.h>

#include "game/board/holders.h"
#include "game/flow/gui_draw.h"
#include "game/flow/level_blocks.h"
#include "game/flow/tutorials.h"
#include "game/rooms.h"
#include "game/services/settings.h"
#include "headless/session.h"
#include "runtime/recording_canvas.h"
#include "tests/support/board_queries.h"

namespace {

// Returns the session it was given, not a copy, so the caller's object must outlive any use of the
// result.
headless::Session& started(headless::Session& s) {
  s.start();
  return s;
}

using testing_support::holders;

TEST(LevelOne, StartsLockedWithTheIntroScreenAndNoDisplay) {
  headless::Session s(headless::SessionOptions::at_level(1));
  started(s);
  // With no input the intro must hold by itself: after five frames the lock is still set and no
  // display has been made.
  s.frames(5);
  EXPECT_EQ(s.global().candies, game::kInputLock);
  EXPECT_EQ(s.world().count(game::gui_draw()), 0);
  EXPECT_EQ(s.world().count(game::obj_maintutor()), 1);
  EXPECT_EQ(holders(s.world()), 1);
  EXPECT_EQ(s.world().room_name(), game::kGameRoom);  // the monitor decides nothing yet
}

TEST(LevelOne, AFirstPressAwayFromTheHolderOnlyDismissesTheIntro) {
  headless::Session s(headless::SessionOptions::at_level(1));
  started(s);
  // This tap is spent on the intro alone. The lock falls to 0 and the display and the pointer
  // appear, but touch still reads 3 because no holder was hit.
  s.tap(50, 50);
  EXPECT_EQ(s.world().count(game::obj_maintutor()), 0);
  EXPECT_EQ(s.world().count(game::gui_draw()), 1);
  EXPECT_EQ(s.world().count(game::touchobj()), 1);
  EXPECT_EQ(s.global().candies, 0);
  EXPECT_EQ(s.global().touch, 3);
  // The pointer waits for the next press; the holder takes taps from now on.
  s.tap(game::kPointerX, game::kPointerY);
  EXPECT_EQ(s.world().count(game::touchobj()), 0);
  EXPECT_EQ(s.global().touch, 2);
}

TEST(LevelOne, APressThatBeginsAndEndsOverTheHolderIsATap) {
  headless::Session s(headless::SessionOptions::at_level(1));
  started(s);
  // One tap does both jobs here: it dismisses the intro and plays the holder, so touch is 2 where
  // a tap elsewhere leaves 3, and candy_num reaches 0.
  s.tap(game::kPointerX, game::kPointerY);
  EXPECT_EQ(s.global().touch, 2);
  EXPECT_EQ(s.global().candy_num, 0);
}

TEST(LevelOne, TheFirstTapAchievementComesWithThePressAfterTheIntroOnPhonesOnly) {
  const auto& settings = game::build_settings();
  struct Case {
    rt::PhoneSystem system;
    // Points into the strings of settings, so it is valid only as long as those strings are
    // unchanged.
    const char* id;  // nullptr: nothing posted
  } cases[] = {{rt::PhoneSystem::android, settings.android.ach_first_tap.c_str()},
               {rt::PhoneSystem::ios, settings.ios.ach_first_tap.c_str()},
               {rt::PhoneSystem::desktop, nullptr}};
  for (const Case& c : cases) {
    headless::Session s(headless::SessionOptions::at_level(1, c.system));
    started(s);
    s.tap(10, 790);  // dismiss
    EXPECT_EQ(s.journal().count("game_services", "post_achievement"), 0);
    s.tap(470, 10);  // anywhere
    EXPECT_EQ(s.world().count(game::touchobj()), 0);
    const int expected = c.id ? 1 : 0;
    // Counts posts under any id, while the check below counts only those with this id and "100".
    // Both being 1 rules out a second post under another id.
    EXPECT_EQ(s.journal().count("game_services", "post_achievement"), expected);
    if (c.id) {
      EXPECT_EQ(s.journal().count("game_services", "post_achievement", {c.id, "100"}), 1);
    }
  }
}

TEST(LevelTwo, OneTapOnEitherHolderWinsWithTwoTapsLeft) {
  for (double y : {510.0, 704.0}) {
    headless::Session s(headless::SessionOptions::at_level(2));
    started(s);
    s.frames(1);
    EXPECT_EQ(s.global().candies, 0);
    EXPECT_EQ(s.world().count(game::gui_draw()), 2);  // the block's and the monitor's
    s.tap(242, y);
    // Leaves time for the burst to play out and for the monitor to change the room; touch must
    // still be 2 after that.
    s.frames(120);
    EXPECT_EQ(s.world().room_name(), game::kWinRoom) << y;
    EXPECT_EQ(s.global().touch, 2);
  }
}

TEST(Display, DrawsTheSixTextsWhereTheyBelong) {
  headless::Session s(headless::SessionOptions::at_level(2));
  started(s);
  // The four numbers differ from one another, so each text can be looked up by its content and
  // found exactly once.
  s.global().points = 1234;
  s.global().touch = 3;
  s.global().combo = 7;
  s.global().touched = 5;
  // Two displays stand after the start and would draw each text twice. Replacing them with a
  // single one is what lets the loop below expect one match per text.
  s.world().destroy_all(game::gui_draw());
  s.world().create(game::gui_draw(), 0, 0);
  rt::RecordingCanvas canvas;
  s.frames(1, canvas);
  const rt::Rgb c{241, 108, 86};
  using rt::HAlign;
  struct Want {
    const char* text;
    double x, y;
    HAlign h;
  } wants[] = {{"1234", 118, 80, HAlign::left},      {"3", 212, 119, HAlign::left},
               {"7", 150, 785, HAlign::left},        {"5", 351, 785, HAlign::left},
               {"Level 2", 376, 80, HAlign::center}, {"Muffin pack", 378, 119, HAlign::center}};
  for (const Want& want : wants) {
    auto found = canvas.texts_equal(want.text);
    ASSERT_EQ(found.size(), 1u) << want.text;
    EXPECT_EQ(found[0]->x, want.x) << want.text;
    EXPECT_EQ(found[0]->y, want.y) << want.text;
    EXPECT_EQ(found[0]->halign, want.h) << want.text;
    EXPECT_EQ(found[0]->valign, rt::VAlign::middle) << want.text;
    EXPECT_EQ(found[0]->name, "font0");
    EXPECT_EQ(found[0]->colour, c);
  }
}

// The boards of these levels use the top row (y 125), which stands on the display's top bar.
// Each piece (holders and candies in flight, as a tap on the top row's small holder starts a
// chain) is drawn after the display's frame and before every text, and the display's texts
// are outlined in the bars' chocolate, so its numbers stay legible over any jar.
TEST(Display, ItsTextsStandInFrontOfEveryPieceAndItsFrameBehind) {
  for (int level : {201, 501}) {
    SCOPED_TRACE(level);
    headless::Session s(headless::SessionOptions::at_level(level));
    started(s);
    s.frames(2);
    s.tap(147, 125);
    // The tap needs these frames to put candies in flight; without them the recorded frame could
    // hold no spr_candy and the test would stop at its own check.
    s.frames(2);
    rt::RecordingCanvas canvas;
    s.frames(1, canvas);
    // Positions in canvas.calls, which follow the drawing order: a lower index is drawn earlier
    // and so lies further behind. Each list is filled in ascending order, so comparing the back of
    // one with the front of the next covers every pair.
    std::vector<std::size_t> frame, pieces, texts;
    bool top_row = false;
    for (std::size_t i = 0; i < canvas.calls.size(); ++i) {
      const rt::RecordingCanvas::Call& c = canvas.calls[i];
      if (c.kind == rt::RecordingCanvas::Call::Kind::text) texts.push_back(i);
      if (c.kind != rt::RecordingCanvas::Call::Kind::sprite) continue;
      if (c.name == "spr_gui_top" || c.name == "spr_gui_bottom") frame.push_back(i);
      for (const char* piece : {"spr_little", "spr_medium", "spr_big", "spr_verybig", "spr_no",
                                "spr_candy"})
        if (c.name == piece) {
          pieces.push_back(i);
          top_row = top_row || c.y == 125;
        }
    }
    // Two displays stand here (the block's and the monitor's), each with its two bars.
    ASSERT_EQ(frame.size(), 4u);
    // These checks come before back() and front() are called, which are undefined on an empty
    // vector. They also keep the test from passing on a frame without a flying candy or a piece at
    // y 125.
    ASSERT_FALSE(canvas.sprites_named("spr_candy").empty()) << "no chain under way";
    ASSERT_TRUE(top_row);
    ASSERT_FALSE(texts.empty());
    EXPECT_LT(frame.back(), pieces.front());
    EXPECT_LT(pieces.back(), texts.front());
    const std::string taps_left = std::to_string(s.global().touch);
    for (const std::string& t : {taps_left, "Level " + std::to_string(level)}) {
      const auto found = canvas.texts_equal(t);
      // One match from each of the two displays. The count of taps left is looked up by its digits
      // alone, so another text with the same digits would upset it.
      ASSERT_EQ(found.size(), 2u) << t;
      for (const auto* f : found) EXPECT_EQ(f->outline, game::kDisplayOutline) << t;
    }
  }
}

TEST(Display, NamesThePackOfTheLevel) {
  // The cases sit on both sides of most pack borders: 100 is still Muffin and 101 is Biscuit, 400
  // is Popcorn and 401 is Choco. 601 lies past the last pack and has no name.
  struct Case {
    int level;
    const char* pack;  // empty: no pack text
  } cases[] = {{100, "Muffin pack"}, {101, "Biscuit pack"}, {200, "Biscuit pack"},
               {201, "Pie pack"},    {400, "Popcorn pack"}, {401, "Choco pack"},
               {501, "Ice cream pack"}, {600, "Ice cream pack"}, {601, ""}};
  for (const Case& c : cases) {
    // The session starts at 602 and only level_num is changed afterwards, so the display has to
    // take the pack from the current number and not from the level that was laid.
    headless::Session s(headless::SessionOptions::at_level(602));
    started(s);
    s.global().level_num = c.level;
    s.global().candy_num = 99;  // undecided
    s.global().touch = 99;
    rt::RecordingCanvas canvas;
    s.frames(1, canvas);
    auto texts = canvas.texts();
    // Two displays (the block's and the monitor's) draw the same texts at the same places.
    ASSERT_EQ(texts.size(), std::string(c.pack).empty() ? 10u : 12u) << c.level;
    // The first half of the list is one display's texts and the second half the other's, in the
    // same order, so with 12 texts number 0 is compared with number 6.
    for (std::size_t i = 0; i < texts.size() / 2; ++i) {
      EXPECT_EQ(texts[i]->text, texts[i + texts.size() / 2]->text);
      EXPECT_EQ(texts[i]->x, texts[i + texts.size() / 2]->x);
    }
    EXPECT_EQ(canvas.texts_equal("Level " + std::to_string(c.level)).size(), 2u);
    if (*c.pack) {
      EXPECT_EQ(canvas.texts_equal(c.pack).size(), 2u) << c.level;
    }
  }
}

TEST(Blocks, ANumberWithoutARecordGetsTheResetAndTheDisplayOnly) {
  struct Case {
    // The block is called directly with a level number for which it has no board, so whatever
    // changes is its common part.
    void (*block)(rt::World&);
    int level;
  } cases[] = {{game::level1_199, 250}, {game::level200_400, 999}, {game::level401_600, 602}};
  for (const Case& c : cases) {
    headless::Session s(headless::SessionOptions::at_level(602));
    started(s);
    s.world().destroy_all(game::gui_draw());
    game::Globals& g = s.global();
    g.level_num = c.level;
    // Every value starts away from 0, so a reset shows. candy_num and touch must keep their 7 and
    // 5, since without a record there is nothing to set them from.
    g.touched = 4;
    g.points = 50;
    g.combo = 2;
    g.candies = game::kInputLock;
    g.candy_num = 7;
    g.touch = 5;
    const auto before = s.world().all_instances().size();
    // No frame is run between this call and the checks, so the monitor has no turn to change the
    // counts or add a display of its own.
    s.world().run([&] { c.block(s.world()); });
    EXPECT_EQ(g.touched, 0);
    EXPECT_EQ(g.points, 0);
    EXPECT_EQ(g.combo, 0);
    EXPECT_EQ(g.candies, 0);
    EXPECT_EQ(g.candy_num, 7);
    EXPECT_EQ(g.touch, 5);
    EXPECT_EQ(s.world().all_instances().size(), before + 1);
    EXPECT_EQ(s.world().count(game::gui_draw()), 1);
  }
}

TEST(Blocks, OnlyTheLastBlockAddsTheDisplayAtLevelOne) {
  struct Case {
    void (*block)(rt::World&);
    int displays;
    // Both blocks release the input lock at level 1; they differ only in whether they add a
    // display.
    int candies_after;
  } cases[] = {{game::level200_400, 0, 0}, {game::level401_600, 1, 0}};
  for (const Case& c : cases) {
    headless::Session s(headless::SessionOptions::at_level(602));
    started(s);
    s.world().destroy_all(game::gui_draw());
    s.global().level_num = 1;
    s.global().candies = game::kInputLock;
    s.world().run([&] { c.block(s.world()); });
    EXPECT_EQ(s.world().count(game::gui_draw()), c.displays);
    EXPECT_EQ(s.global().candies, c.candies_after);
  }
}

TEST(LevelStart, SendsTheLevelEventAndTheScreenViewOnEveryStart) {
  headless::Session s(headless::SessionOptions::at_level(2));
  started(s);
  s.tap(444, 36);  // restart
  // The journal keeps adding up across the restart: one event from the first start and one from
  // the restart make 2.
  EXPECT_EQ(s.journal().count("analytics", "event", {"level", "2"}), 2);
  EXPECT_EQ(s.journal().count("analytics", "screen_view", {"ingame"}), 2);
}

}  // namespace
