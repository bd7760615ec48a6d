// The win screen: the stars by the taps left, the next-level gate, the main-menu button, the
// streaks and what each step writes.
#include "game/flow/win_screen.h"

#include <gtest/gtest.h>

#include "game/flow/gui_draw.h"
#include "game/services/settings.h"
#include "runtime/recording_canvas.h"
#include "runtime/storage/number_list.h"
#include "tests/winfail/screen_fixture.h"

namespace {

using winfail_test::Screens;

// The star values the stars file holds now.
std::vector<std::int64_t> stored_stars(testing_support::CountingStore& store) {
  // A missing file reads as an empty document, and a missing or malformed list ends as an empty
  // vector, so callers check the size before they index.
  auto text = store.document(testing_support::kStarsFile).text("Lists", "0");
  auto list = text ? rt::parse_number_list(*text) : std::nullopt;
  return list.value_or(std::vector<std::int64_t>{});
}

class WinScreen : public Screens {};

TEST_F(WinScreen, StarsByTheTapsLeftOverWhateverTheLevelHeld) {
  // Two or more taps left give 3 stars, one gives 2 and none gives 1. The picture's frame is the
  // star count less one, so 3 stars show frame 2.
  const struct {
    int taps_left, held, stored, frame;
  } cases[] = {
      {5, 0, 3, 2}, {2, 0, 3, 2}, {1, 0, 2, 1},
      {0, 0, 1, 0}, {0, 3, 1, 0},  // a poorer replay still stores its own result and adds its stars
      {2, 4, 3, 2},                // a win at a skipped level replaces the 4
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.taps_left << " taps left over " << c.held);
    global().stars[7] = c.held;
    // Set again for each case because all cases share one session. The win adds the full new
    // result without subtracting what the level held: 3 stars over a held 4 give 43.
    global().collectstars = 40;
    win(7, c.taps_left);
    EXPECT_EQ(global().stars[7], c.stored);
    EXPECT_EQ(global().collectstars, 40 + c.stored);
    const auto file = stored_stars(store_);
    // Index 0 is part of the list, so levels up to 600 need 601 entries. The assertion also guards
    // the indexing below.
    ASSERT_EQ(file.size(), 601u);
    EXPECT_EQ(file[7], c.stored);
    rt::RecordingCanvas canvas;
    session().frames(3, canvas);  // the frame stays put: no animation
    auto pictures = canvas.sprites_named("spr_win");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->frame, c.frame);
    EXPECT_EQ(pictures[0]->x, game::kWinX);
    EXPECT_EQ(pictures[0]->y, game::kWinY);
  }
}

TEST_F(WinScreen, ShowsTheLevelsPointsAndAllPoints) {
  // The win's 120 points leave this total as it is on the screen: the second line still reads
  // 3450.
  global().allpoints = 3450;
  win(3, 2, 120);
  rt::RecordingCanvas canvas;
  session().frames(1, canvas);
  const struct {
    const char* text;
    double y;
  } lines[] = {{"You scored: 120 points", 465}, {"3450 points in all", 495}};
  for (const auto& line : lines) {
    auto found = canvas.texts_equal(line.text);
    ASSERT_EQ(found.size(), 1u) << line.text;
    EXPECT_EQ(found[0]->name, "font0");
    EXPECT_EQ(found[0]->x, 240);
    EXPECT_EQ(found[0]->y, line.y);
    EXPECT_EQ(found[0]->colour, global().c_candy);
    EXPECT_EQ(found[0]->halign, rt::HAlign::center);
    EXPECT_EQ(found[0]->valign, rt::VAlign::middle);
  }
}

TEST_F(WinScreen, TheLevelsPointsGoToItsPack) {
  // Pointers to members let the loops below reach a pack's total by index; their order must match
  // the pack numbers in the cases.
  int game::Globals::*const packs[] = {&game::Globals::muffin, &game::Globals::biscuit,
                                       &game::Globals::pie,    &game::Globals::cookie,
                                       &game::Globals::choco,  &game::Globals::icecream};
  const struct {
    int level, pack;  // -1: none
  } cases[] = {{1, 0},   {100, 0}, {101, 1}, {200, 1}, {201, 2}, {300, 2},
               {301, 3}, {401, 4}, {500, 4}, {501, 5}, {600, 5}, {601, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // Every total starts equal, so the 37 points show up as 1037 in the one pack that got them,
    // and a level outside the packs leaves all six at 1000.
    for (auto pack : packs) global().*pack = 1000;
    win(c.level, 0, 37);
    for (int p = 0; p < 6; ++p) EXPECT_EQ(global().*packs[p], p == c.pack ? 1037 : 1000) << p;
  }
}

TEST_F(WinScreen, TheNextLevelGateBeginsAtTheLastLevelOfEachPack) {
  // Level 99 moves on with no stars, but level 100 needs 250, and that threshold still holds at
  // 199. Level 200 needs 500, and level 600 needs 1250. From level 601 no number of stars leads
  // on.
  const struct {
    int level, collected;
    bool moves;
  } cases[] = {{1, 0, true},       {99, 0, true},      {100, 249, false}, {100, 250, true},
               {199, 249, false},  {199, 250, true},   {200, 499, false}, {200, 500, true},
               {299, 500, true},   {300, 749, false},  {400, 999, false}, {499, 1000, true},
               {500, 1249, false}, {600, 1249, false}, {600, 1250, true}, {601, 100000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " with " << c.collected);
    global().levelsave = c.level;
    global().winrecord = 1000;  // the win itself writes no progress
    win(c.level, 0);
    // Set after the win because the win adds its own star: set before, 249 would become 250 and
    // open the gate.
    global().collectstars = c.collected;
    // Counted after the win, so the difference below belongs to the button alone.
    const int writes = progress_writes();
    tap_next();
    // The game room follows in either case; a closed gate only means that the same level is played
    // again.
    EXPECT_EQ(room(), game::kGameRoom);
    EXPECT_EQ(global().level_num, c.moves ? c.level + 1 : c.level);
    EXPECT_EQ(global().levelsave, c.moves ? c.level + 1 : c.level);
    EXPECT_EQ(progress_writes(), writes + (c.moves ? 1 : 0));
    if (c.moves) {
      EXPECT_EQ(store_.document(testing_support::kProgressFile).number("level", "level", 0),
                c.level + 1);
    }
  }
}

TEST_F(WinScreen, AtLevel100EachWinAddsItsStarsUntilThe250thOpensTheNextPack) {
  // Each win with no taps left adds one star, giving 248, 249 and then 250, so only the third
  // attempt reaches level 101.
  global().collectstars = 247;
  global().winrecord = 1000;
  for (int attempt = 1; attempt <= 3; ++attempt) {
    win(100, 0);  // one star each time
    tap_next();
    EXPECT_EQ(global().collectstars, 247 + attempt);
    EXPECT_EQ(global().level_num, attempt < 3 ? 100 : 101) << attempt;
    EXPECT_EQ(room(), game::kGameRoom);
  }
}

TEST_F(WinScreen, TheMainMenuButtonMovesOnWithoutAGate) {
  global().levelsave = 100;
  win(100, 0);
  // With no stars the next-level button would stay at level 100, so reaching 101 shows that this
  // button skips the gate.
  global().collectstars = 0;
  tap_main_win();
  EXPECT_EQ(room(), game::kMainMenu);  // asked for after the controller's game room
  EXPECT_EQ(global().level_num, 101);
  EXPECT_EQ(global().levelsave, 101);
  EXPECT_EQ(store_.document(testing_support::kProgressFile).number("level", "level", 0), 101);
}

TEST_F(WinScreen, EachButtonLeavesWithTheWholeScreen) {
  for (bool next : {true, false}) {
    win(5, 3);
    auto& w = session().world();
    // Press and release are sent apart, with a frame between them, to show that the screen stays
    // while the finger is down and leaves only after the release.
    session().press(next ? game::kNextX : game::kMainWinX, next ? game::kNextY : game::kMainWinY);
    session().frames(1);
    EXPECT_EQ(w.count(game::obj_win()), 1);
    session().release(next ? game::kNextX : game::kMainWinX, next ? game::kNextY : game::kMainWinY);
    session().frames(1);
    EXPECT_EQ(room(), next ? game::kGameRoom : game::kMainMenu);
    EXPECT_EQ(w.count(game::obj_win()) + w.count(game::obj_next()) + w.count(game::obj_main_win()),
              0);
  }
}

TEST_F(WinScreen, ANewWinRecordWritesTheProgressFileEachTimeItIsBeaten) {
  // The streak goes from 1 to 2, 3 and 4 against a record of 2, so the first win writes no
  // progress and the next two write once each.
  global().wins = 1;
  global().winrecord = 2;
  const struct {
    int wins, progress_writes;
  } expected[] = {{2, 0}, {3, 1}, {4, 2}};  // equalling the record writes nothing
  for (int i = 0; i < 3; ++i) {
    win(10, 2);
    EXPECT_EQ(global().wins, expected[i].wins);
    EXPECT_EQ(global().winrecord, std::max(2, expected[i].wins));
    EXPECT_EQ(progress_writes(), expected[i].progress_writes) << i;
    EXPECT_EQ(stars_writes(), i + 1);  // the stars file on every win
  }
  auto file = store_.document(testing_support::kProgressFile);
  EXPECT_EQ(file.number("winrec", "winrec", 0), 4);
  EXPECT_EQ(file.number("wins", "wins", 0), 4);
}

TEST_F(WinScreen, AWinEndsTheFailStreak) {
  // The streak of 4 is below the record of 6, so the record must come through the reset unchanged.
  global().fails = 4;
  global().failrecord = 6;
  win(10, 2);
  EXPECT_EQ(global().fails, 0);
  EXPECT_EQ(global().failrecord, 6);
  EXPECT_EQ(global().wins, 1);
}

TEST_F(WinScreen, TheSkippedStarCountsNothingInThePostedTotal) {
  // The posted total is 3 for level 1, nothing for the 4 at level 2 and 2 for this win, which
  // makes 5; counting the 4 would give 9.
  global().stars[1] = 3;
  global().stars[2] = 4;
  win(3, 1);  // 2 stars
  const auto& board = game::build_settings().lb_star_total;
  EXPECT_EQ(session().journal().count("game_services", "post_score", {board, "5"}), 1);
}

}  // namespace
