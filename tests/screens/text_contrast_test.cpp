// Every text the game draws reads plainly against what stands behind it: at least 4.5:1 by the
// contrast ratio of the Web Content Accessibility Guidelines, 3:1 for the titles' large type
// (font2, 36 pixels bold). Each screen is drawn by the headless renderer as a player sees it,
// on every in-game background where it has one, and each text is measured alone against the
// drawn pixels around its glyphs; a stray pixel or two may fall short (a snowflake passing),
// not more than 3% of them.
#include "tests/screens/text_contrast.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/art/sprites.h"
#include "game/decorations/hatter.h"
#include "game/rooms.h"
#include "headless/session.h"
#include "tests/support/screens.h"

namespace {

using screens_test::measure_texts;
using screens_test::TextContrast;

constexpr double kShareAllowedShort = 0.03;

double required_ratio(const std::string& font) { return font == "font2" ? 3.0 : 4.5; }

// Draws the session's next frame and checks every text in it; `where` names the screen.
void expect_readable_texts(headless::Session& s, const std::string& where) {
  sdl::HeadlessRenderer renderer(game::sprites());
  ASSERT_TRUE(renderer.ok());
  rt::RecordingCanvas frame;
  s.frames(1, frame);
  const std::vector<TextContrast> texts = measure_texts(frame, renderer);
  ASSERT_FALSE(texts.empty()) << where;
  double lowest = 21;
  for (const TextContrast& t : texts) {
    if (t.text_pixels == 0) continue;  // wholly covered by a picture in front of it
    const double reached = t.reached_by_all_but(kShareAllowedShort);
    lowest = std::min(lowest, reached);
    EXPECT_GE(reached, required_ratio(t.font))
        << where << ": \"" << t.text << "\" (" << t.font << ") reads at " << reached
        << ":1 or better over all but 3% of what stands behind it; the worst is "
        << t.ratios.front() << ":1";
  }
  std::printf("%-40s lowest %.2f:1\n", where.c_str(), lowest);
}

std::unique_ptr<headless::Session> session_at(const char* room, int level = 57) {
  headless::SessionOptions o;
  o.start_room = room;
  o.start_level = level;
  o.seed = 3;
  auto s = std::make_unique<headless::Session>(o);
  s->start();
  return s;
}

void show_background(headless::Session& s, int index) {
  for (rt::Instance* i : s.world().instances_of(game::hatter())) i->fields["i"] = index;
}

// The measure itself, on figures the guidelines give: black on white is 21:1, a colour on itself
// 1:1, mid grey (119) on white just passes 4.5:1; the game's coral on white reads at 3:1 only.
TEST(TextContrast, RatiosFollowTheGuidelines) {
  using screens_test::contrast_ratio;
  EXPECT_NEAR(contrast_ratio(rt::kBlack, rt::kWhite), 21.0, 1e-9);
  EXPECT_NEAR(contrast_ratio({241, 108, 86}, {241, 108, 86}), 1.0, 1e-9);
  EXPECT_NEAR(contrast_ratio({119, 119, 119}, rt::kWhite), 4.48, 0.01);
  EXPECT_NEAR(contrast_ratio(rt::kWhite, {241, 108, 86}), 2.99, 0.01);
}

// The win or fail screen entered from level 2, with scores of many digits.
std::unique_ptr<headless::Session> end_of_level_screen(const char* room) {
  auto s = session_at(game::kGameRoom, 2);
  s->frames(2);
  s->global().points = 12345;
  s->global().allpoints = 9876543;
  testing_support::enter(*s, room);
  s->frames(2);
  EXPECT_EQ(s->world().room_name(), room);
  return s;
}

constexpr int kBackgroundCount = static_cast<int>(std::size(game::kBackgrounds));

// The game room's display over every background, at levels whose top row stands on the top
// bar (201, 501: the longest pack name), with a tutorial banner (7) and a busy board (57).
TEST(TextContrast, GameRoomOnEveryBackground) {
  for (int level : {7, 57, 201, 501}) {
    auto s = session_at(game::kGameRoom, level);
    s->frames(10);
    for (int b = 0; b < kBackgroundCount; ++b) {
      show_background(*s, b);
      expect_readable_texts(*s, "level " + std::to_string(level) + " on " + game::kBackgrounds[b]);
    }
  }
}

// The skip button's text, in both its states.
TEST(TextContrast, SkipButtonOnEveryBackground) {
  auto s = session_at(game::kGameRoom, 57);
  s->frames(10);
  for (int b = 0; b < kBackgroundCount; ++b) {
    show_background(*s, b);
    expect_readable_texts(*s, std::string("skip on ") + game::kBackgrounds[b]);
  }
  s->tap(96, 36);
  for (int b = 0; b < kBackgroundCount; ++b) {
    show_background(*s, b);
    expect_readable_texts(*s, std::string("fetching ad on ") + game::kBackgrounds[b]);
  }
}

TEST(TextContrast, WinAndFailScreensOnEveryBackground) {
  for (const char* room : {game::kWinRoom, game::kFailRoom}) {
    auto s = end_of_level_screen(room);
    for (int b = 0; b < kBackgroundCount; ++b) {
      show_background(*s, b);
      expect_readable_texts(*s, std::string(room) + " on " + game::kBackgrounds[b]);
    }
  }
}

// The win screen's score lines stand on the plate of its picture: with the texts left out, all
// that is drawn around both lines, a few pixels beyond their ink on every side, is the plate's
// dark chocolate.
TEST(WinScreen, ItsPlateStandsBehindBothScoreLines) {
  constexpr int kClear = 6;
  auto s = end_of_level_screen(game::kWinRoom);
  sdl::HeadlessRenderer renderer(game::sprites());
  ASSERT_TRUE(renderer.ok());
  rt::RecordingCanvas frame;
  s->frames(1, frame);
  using Kind = rt::RecordingCanvas::Call::Kind;
  // The ink of the two lines.
  int x0 = 480, y0 = 800, x1 = -1, y1 = -1;
  for (std::size_t i = 0; i < frame.calls.size(); ++i) {
    const rt::RecordingCanvas::Call& c = frame.calls[i];
    if (c.kind != Kind::text || (c.y != 465 && c.y != 495)) continue;
    const screens_test::Box b = screens_test::ink_box(frame, i, renderer);
    x0 = std::min(x0, b.x0), y0 = std::min(y0, b.y0), x1 = std::max(x1, b.x1),
    y1 = std::max(y1, b.y1);
  }
  screens_test::replay(frame, renderer.canvas(),
                       [](std::size_t, const auto& c) { return c.kind != Kind::text; });
  int light = 0;
  for (int y = y0 - kClear; y <= y1 + kClear; ++y)
    for (int x = x0 - kClear; x <= x1 + kClear; ++x)
      light += screens_test::relative_luminance(renderer.pixel(x, y)) > 0.03;
  EXPECT_EQ(light, 0) << "pixels lighter than the plate around the lines (" << x0 << ", " << y0
                      << ") to (" << x1 << ", " << y1 << ")";
}

// The menu screens once their title lines, clouds and fog have moved for a while; the sound
// button's label with the sound on and off.
TEST(TextContrast, MenuScreens) {
  for (const char* room : {game::kMainMenu, game::kCreditsRoom, game::kResetRoom}) {
    auto s = session_at(room);
    for (int n = 0; n < 4; ++n) {
      s->frames(40);
      expect_readable_texts(*s, std::string(room) + " after " + std::to_string(40 * (n + 1)));
    }
  }
  auto s = session_at(game::kMainMenu);
  s->frames(40);
  s->tap(100, 450);
  ASSERT_EQ(s->global().zene, 0);
  expect_readable_texts(*s, "main menu, sound off");
}

// The level select's texts and the numbers of its buttons in each of their tints: locked
// (beyond the highest level reached), silver (a pack whose tint threshold is not met) and plain.
TEST(TextContrast, LevelSelectInEveryTint) {
  struct Case {
    int levelsave, collectstars, page;
  } const cases[] = {{1, 0, 0}, {601, 0, 2}, {601, 1300, 11}, {230, 600, 4}};
  for (const Case& c : cases) {
    auto s = session_at(game::kMainMenu);
    s->global().levelsave = c.levelsave;
    s->global().collectstars = c.collectstars;
    s->global().page = c.page;
    for (int level = 1; level <= 600; level += 7) s->global().stars[level] = 1 + level % 4;
    testing_support::enter(*s, game::kLevelSelect);
    s->frames(30);
    expect_readable_texts(*s, "level select page " + std::to_string(c.page) + ", reached " +
                                  std::to_string(c.levelsave));
  }
}

}  // namespace
