// The level select: the page's layout, its texts, the tint and the select gate by pack, the
// star marks, the page arrows and the back key.
#include <gtest/gtest.h>

#include <string>

#include "game/flow/packs.h"
#include "game/levelselect/pack_gates.h"
#include "game/rooms.h"
#include "headless/script.h"
#include "headless/session.h"
#include "runtime/recording_canvas.h"
#include "tests/menus/buttons.h"

namespace {

using menus_testing::level_button;
using menus_testing::tap_button;
using menus_testing::tap_level;

// The colour expected on a level not yet reached; kSilver is the one for a pack whose tint
// threshold the stars have not met.
constexpr rt::Rgb kDark{64, 64, 64};
constexpr rt::Rgb kSilver{192, 192, 192};

// The defaults are a new game: level 1 reached, no stars, first page. Tests name just the fields
// that differ, and designated initializers must follow the declaration order.
struct Progress {
  int levelsave = 1;
  int collectstars = 0;
  int page = 0;
};

// A started session showing the level select with this progress, entered anew so that the page
// is laid out as a player would see it, after one frame drawn.
struct Shown {
  // The progress goes into the globals after the session starts and before the room is entered,
  // because the level buttons are numbered for the page on entry. The frame drawn at the end fills
  // the canvas, so a test can read tints and texts at once.
  explicit Shown(const Progress& p) {
    s.start();
    s.global().levelsave = p.levelsave;
    s.global().collectstars = p.collectstars;
    s.global().page = p.page;
    s.world().run([&] { s.world().goto_room(game::kLevelSelect); });
    s.frames(1, canvas);
  }
  // The tint the button of `num` was drawn with in the last frame.
  rt::Rgb drawn_tint(int num) {
    const rt::Instance* b = level_button(s, num);
    // A failed EXPECT does not stop the function, so the null check below is still needed before
    // the button's position is read.
    EXPECT_NE(b, nullptr) << num;
    if (!b) return {};
    // A recorded sprite is matched to its button by exact position, which works because no two
    // level buttons share a place on the grid.
    for (const auto* c : canvas.sprites_named("spr_levelbutton"))
      if (c->x == b->x && c->y == b->y) return c->colour;
    ADD_FAILURE() << "level " << num << " was not drawn";
    return {};
  }
  headless::Session s;
  rt::RecordingCanvas canvas;
};

TEST(LevelSelect, LaysOutFiftyButtonsLeftToRightThenTopToBottom) {
  Shown v(Progress{.page = 3});
  const auto buttons = menus_testing::all_named(v.s, "obj_levelchoose");
  ASSERT_EQ(buttons.size(), 50u);
  for (int i = 1; i <= 50; ++i) {
    // Numbers and places both follow creation order. On page 3 the seventh button is level 157, in
    // the second column of the second row: x = 40 + 100 * 1 = 140, y = 128 + 70 * 1 = 198.
    const rt::Instance& b = *buttons[i - 1];
    EXPECT_EQ(b.field("num"), 150 + i);
    EXPECT_EQ(b.x, 40 + 100 * ((i - 1) % 5)) << i;
    EXPECT_EQ(b.y, 128 + 70 * ((i - 1) / 5)) << i;
  }
}

TEST(LevelSelect, ANewGameOpensLevelOneOnly) {
  Shown v(Progress{});
  EXPECT_EQ(v.s.global().page, 0);
  EXPECT_EQ(v.drawn_tint(1), rt::kWhite);
  for (int num = 2; num <= 50; ++num) EXPECT_EQ(v.drawn_tint(num), kDark) << num;
  // A true result from tap_level says only that the button exists and was tapped; the room
  // afterwards shows whether the level opened. These shut levels are tapped before level 1, since
  // opening that one leaves the level select.
  for (int num : {2, 50}) {
    ASSERT_TRUE(tap_level(v.s, num));
    EXPECT_EQ(v.s.world().room_name(), game::kLevelSelect) << num;
  }
  ASSERT_TRUE(tap_level(v.s, 1));
  EXPECT_EQ(v.s.world().room_name(), game::kGameRoom);
  EXPECT_EQ(v.s.global().level_num, 1);
}

TEST(LevelSelect, OpeningSetsTheLevelAndClearsItsPoints) {
  Shown v(Progress{.levelsave = 80, .page = 1});
  // Starts from a value other than 0, so that the check below proves the points were cleared.
  v.s.global().points = 470;
  ASSERT_TRUE(tap_level(v.s, 77));
  EXPECT_EQ(v.s.world().room_name(), game::kGameRoom);
  EXPECT_EQ(v.s.global().level_num, 77);
  EXPECT_EQ(v.s.global().points, 0);
  EXPECT_EQ(v.s.journal().count("analytics", "event", {"level", "77"}), 1);
}

// Every pack after the Muffin pack, on both of its pages, around its two thresholds: silver and
// shut below the tint threshold, untinted but shut up to the select gate, open from it on.
TEST(LevelSelectGates, EachPackAtItsThresholds) {
  for (int pack = 1; pack <= 5; ++pack) {
    // Pack 1 has gate 500 and tint threshold 250, so it is tried with 249, 250, 499 and 500 stars;
    // pack 5 has gate 1500 and threshold 1250. Each threshold is tested at its own value and one
    // below, which pins that reaching it exactly is enough.
    const int gate = 250 * (pack + 1);
    const int tint = gate - 250;
    const struct {
      int stars;
      rt::Rgb tint;
      bool opens;
    } cases[] = {{tint - 1, kSilver, false},
                 {tint, rt::kWhite, false},
                 {gate - 1, rt::kWhite, false},
                 {gate, rt::kWhite, true}};
    for (int page : {2 * pack, 2 * pack + 1}) {
      for (const auto& c : cases) {
        SCOPED_TRACE("page " + std::to_string(page) + ", stars " + std::to_string(c.stars));
        // With all 600 levels reached no button is dark for lack of progress, so the stars alone
        // decide the tint and the gate. Each case gets its own session, as an opened level would
        // leave the room.
        Shown v(Progress{.levelsave = 600, .collectstars = c.stars, .page = page});
        const auto drawn = v.canvas.sprites_named("spr_levelbutton");
        ASSERT_EQ(drawn.size(), 50u);
        for (const auto* d : drawn) EXPECT_EQ(d->colour, c.tint);
        // Page 2 gives 101 and page 3 gives 150 + 1 + 49 = 200.
        const int num = 50 * page + 1 + (page % 2) * 49;  // the first and the last of the pack
        ASSERT_TRUE(tap_level(v.s, num));
        EXPECT_EQ(v.s.world().room_name(), c.opens ? game::kGameRoom : game::kLevelSelect);
        // A tap on a shut level must leave the level number at the 1 it had before.
        EXPECT_EQ(v.s.global().level_num, c.opens ? num : 1);
      }
    }
  }
}

TEST(LevelSelect, TheMuffinPackOpensWhateverTheStarsAndIsNeverSilver) {
  Shown v(Progress{.levelsave = 100, .collectstars = 0, .page = 1});
  for (int num = 51; num <= 100; ++num) EXPECT_EQ(v.drawn_tint(num), rt::kWhite) << num;
  ASSERT_TRUE(tap_level(v.s, 100));
  EXPECT_EQ(v.s.global().level_num, 100);
}

// A player who moved on into the Biscuit pack from the win screen with 250-499 stars plays on
// there, but cannot open those levels from here.
TEST(LevelSelect, AReachedLevelOfALaterPackStaysShutBelowItsGate) {
  // 300 stars lie between this pack's tint threshold of 250 and its gate of 500, so a reached
  // level looks open and yet stays shut.
  Shown v(Progress{.levelsave = 120, .collectstars = 300, .page = 2});
  EXPECT_EQ(v.drawn_tint(110), rt::kWhite);
  EXPECT_EQ(v.drawn_tint(121), kDark);
  ASSERT_TRUE(tap_level(v.s, 110));
  EXPECT_EQ(v.s.world().room_name(), game::kLevelSelect);
}

TEST(LevelSelect, TheTintFollowsTheProgressEveryFrame) {
  Shown v(Progress{.levelsave = 150, .collectstars = 100, .page = 2});
  EXPECT_EQ(v.drawn_tint(101), kSilver);
  // Now the stars pass the threshold of 250 but level 101 is one beyond the progress, so silver
  // gives way to dark. Raising levelsave to exactly 101 then clears the tint: the level equal to
  // levelsave counts as reached.
  v.s.global().collectstars = 260;
  v.s.global().levelsave = 100;
  v.s.frames(2, v.canvas);
  EXPECT_EQ(v.drawn_tint(101), kDark);
  v.s.global().levelsave = 101;
  v.s.frames(2, v.canvas);
  EXPECT_EQ(v.drawn_tint(101), rt::kWhite);
}

TEST(LevelSelect, AboveLevelSixHundredEveryButtonIsReached) {
  for (int page : {0, 11}) {
    SCOPED_TRACE(page);
    // 1500 stars is the gate of the last pack, so page 11 opens as well as page 0.
    Shown v(Progress{.levelsave = 5000, .collectstars = 1500, .page = page});
    for (int i = 1; i <= 50; ++i) EXPECT_EQ(v.drawn_tint(50 * page + i), rt::kWhite);
    ASSERT_TRUE(tap_level(v.s, 50 * page + 50));
    EXPECT_EQ(v.s.global().level_num, 50 * page + 50);
  }
}

TEST(LevelSelect, ALockedLevelsTapStillAddsTheBannerAndSendsTheEvent) {
  Shown v(Progress{.levelsave = 3});
  ASSERT_TRUE(tap_level(v.s, 9));
  EXPECT_EQ(v.s.world().room_name(), game::kLevelSelect);
  const std::string unit = v.s.global().bannerId;
  EXPECT_EQ(v.s.journal().count("ad_a", "add_banner", {unit, "1", "80", "0"}), 1);
  EXPECT_EQ(v.s.journal().count("analytics", "event", {"levelselect", "9"}), 1);
  // The banner comes first, then the event.
  const auto& e = v.s.journal().entries();
  // Stops the test before the unsigned size() - 2 below could wrap round on a short journal.
  ASSERT_GE(e.size(), 2u);
  EXPECT_EQ(e[e.size() - 2].call, "add_banner");
  EXPECT_EQ(e.back().args, (std::vector<std::string>{"levelselect", "9"}));
}

TEST(LevelSelect, StarMarksShowTheStarValue) {
  Shown v(Progress{.levelsave = 10});
  // A value v from 1 to 4 is drawn as frame v - 1 and 0 draws no mark, so level 5 has none and
  // four marks are expected, in level order.
  const int values[] = {0, 1, 2, 3, 4, 0};  // levels 1-5 (index 0 is no level)
  for (int num = 1; num <= 5; ++num) v.s.global().stars[num] = values[num];
  v.s.frames(1, v.canvas);
  const auto marks = v.canvas.sprites_named("spr_star");
  ASSERT_EQ(marks.size(), 4u);
  for (int num = 1; num <= 4; ++num) {
    const rt::Instance* b = level_button(v.s, num);
    EXPECT_EQ(marks[num - 1]->x, b->x);
    EXPECT_EQ(marks[num - 1]->y, b->y - 25);
    EXPECT_EQ(marks[num - 1]->frame, num - 1);
  }
  // A skipped level opens like any other reached level.
  ASSERT_TRUE(tap_level(v.s, 4));
  EXPECT_EQ(v.s.global().level_num, 4);
}

TEST(LevelSelect, NumbersAreDrawnInBlackOnTheirButtons) {
  Shown v(Progress{.page = 6});
  for (int num : {301, 327, 350}) {
    const auto texts = v.canvas.texts_equal(std::to_string(num));
    ASSERT_EQ(texts.size(), 1u) << num;
    const rt::Instance* b = level_button(v.s, num);
    EXPECT_EQ(texts[0]->name, "font1");
    EXPECT_EQ(texts[0]->colour, rt::kBlack);
    EXPECT_EQ(texts[0]->x, b->x);
    EXPECT_EQ(texts[0]->y, b->y);
    EXPECT_EQ(texts[0]->halign, rt::HAlign::center);
    EXPECT_EQ(texts[0]->valign, rt::VAlign::middle);
  }
}

TEST(LevelSelectTexts, ThePacksTitleAndTheStarsCollected) {
  const struct {
    // The number after the slash is the select gate of the following pack: 250 + 250 per pack, so
    // page 5, in the third pack, shows 750. The Muffin pack shows 250 although its own gate is 0.
    int page;
    const char* title;
    const char* stars;
  } cases[] = {{0, "Muffin pack", "Stars collected: 42/250"},
               {1, "Muffin pack", "Stars collected: 42/250"},
               {2, "Biscuit pack", "Stars collected: 42/500"},
               {5, "Pie pack", "Stars collected: 42/750"},
               {6, "Popcorn pack", "Stars collected: 42/1000"},
               {9, "Choco pack", "Stars collected: 42/1250"},
               {11, "Ice cream pack", "Stars collected: 42/1500"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    Shown v(Progress{.collectstars = 42, .page = c.page});
    const rt::Instance* levels = menus_testing::named(v.s, "Levels");
    ASSERT_NE(levels, nullptr);
    const auto title = v.canvas.texts_equal(c.title);
    const auto stars = v.canvas.texts_equal(c.stars);
    ASSERT_EQ(title.size(), 1u);
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(title[0]->y, levels->y - 5);
    EXPECT_EQ(stars[0]->y, levels->y + 20);
    for (const auto* t : {title[0], stars[0]}) {
      EXPECT_EQ(t->x, levels->x);
      EXPECT_EQ(t->name, "font1");
      EXPECT_EQ(t->colour, v.s.global().c_choco);
      EXPECT_EQ(t->halign, rt::HAlign::center);
      EXPECT_EQ(t->valign, rt::VAlign::middle);
    }
  }
}

TEST(LevelSelectPages, TheArrowsTurnThePageAndWrap) {
  const struct {
    int from;
    const char* arrow;
    int to;
  } cases[] = {{11, "obj_jobb", 0}, {0, "obj_bal", 11}, {5, "obj_jobb", 6}, {5, "obj_bal", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.arrow) + " from " + std::to_string(c.from));
    Shown v(Progress{.page = c.from});
    headless::Session& s = v.s;
    // Counted before the tap, so that the check afterwards sees just the one view the page turn
    // adds, however many were sent while the session was set up.
    const int views = s.journal().count("analytics", "screen_view", {"level select"});
    ASSERT_TRUE(tap_button(s, c.arrow));
    EXPECT_EQ(s.global().page, c.to);
    EXPECT_EQ(s.world().room_name(), game::kLevelSelect);
    EXPECT_EQ(s.journal().count("analytics", "screen_view", {"level select"}), views + 1);
    const auto buttons = menus_testing::all_named(s, "obj_levelchoose");
    ASSERT_EQ(buttons.size(), 50u);
    EXPECT_EQ(buttons.front()->field("num"), 50 * c.to + 1);
    EXPECT_EQ(buttons.back()->field("num"), 50 * c.to + 50);
  }
}

TEST(LevelSelect, TheLeftArrowIsTheRightArrowTurnedRound) {
  Shown v(Progress{});
  const auto arrows = v.canvas.sprites_named("spr_arrow");
  ASSERT_EQ(arrows.size(), 2u);
  const rt::Instance* bal = menus_testing::named(v.s, "obj_bal");
  // Both arrows use the same sprite, so they are told apart by x: the one at obj_bal is turned by
  // 180 degrees, the other is not.
  for (const auto* a : arrows) EXPECT_EQ(a->angle, a->x == bal->x ? 180 : 0);
}

TEST(LevelSelect, HoldingTheBackKeyLeadsToTheMainMenu) {
  Shown v(Progress{});
  // Only the press is queued, with no release, and a single frame must be enough to leave the
  // room.
  v.s.world().queue_input({rt::InputEvent::Kind::back_down});
  v.s.frames(1);
  EXPECT_EQ(v.s.world().room_name(), game::kMainMenu);
}

// The back key as a script gives it: held over a frame, or down and up within one frame among
// other input, as a phone may deliver it. Every way leads to the main menu.
TEST(LevelSelect, AQuickBackPressLeadsToTheMainMenuToo) {
  // The tap at 5, 790 comes both after and before the back press, and the last line presses back
  // twice; neither the order nor the repeat may change where the player ends up.
  for (const char* line : {"back", "back ; tap 5 790", "tap 5 790 ; back", "back ; back"}) {
    SCOPED_TRACE(line);
    Shown v(Progress{});
    std::vector<headless::ScriptLine> script;
    std::string error;
    ASSERT_TRUE(headless::parse_script(line, script, error)) << error;
    headless::run_script(v.s, script, {});
    EXPECT_EQ(v.s.world().room_name(), game::kMainMenu);
  }
}

TEST(LevelSelectTable, GatesThresholdsAndDenominatorsByPage) {
  const int gates[] = {0, 0, 500, 500, 750, 750, 1000, 1000, 1250, 1250, 1500, 1500};
  for (int page = 0; page < 12; ++page) {
    EXPECT_EQ(game::select_gate(page), gates[page]) << page;
    // Pages 0 and 1 are set apart because gate minus 250 would give -250 there; page 2 gives 500 -
    // 250 = 250.
    EXPECT_EQ(game::tint_threshold(page), page < 2 ? 0 : gates[page] - 250) << page;
    EXPECT_EQ(game::denominator(page), "/" + std::to_string(page < 2 ? 250 : gates[page]));
  }
}

}  // namespace
