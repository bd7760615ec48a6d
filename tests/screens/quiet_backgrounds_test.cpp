// The background pictures keep their strong shapes away from where the front must be read:
// behind every board cell, every text and every button, a background is calm, or nearly so.
// A pixel of a background is a strong shape when it stands out from the middle colour of the
// place (the median of each channel) by more than 1.6:1 in contrast: a lollipop, a candy cane
// or an outline does; a faint pattern, a soft hill or a gradient does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/art/sprites.h"
#include "game/rooms.h"
#include "headless/session.h"
#include "levels/level_layout.h"
#include "tests/screens/frame_replay.h"
#include "tests/screens/text_contrast.h"
#include "tests/support/screens.h"

namespace {

using screens_test::Box;

constexpr double kStrong = 1.6;
constexpr double kFarColour = 70;
constexpr double kShareAllowed = 0.03;

// A background picture as a player sees it behind the front: drawn alone, or with the in-game
// display's two bars over it, as the game room draws them behind the board.
struct Picture {
  explicit Picture(const std::string& name, bool display_bars = false) : renderer(game::sprites()) {
    rt::Canvas& c = renderer.canvas();
    c.begin_frame();
    c.background(name, 0, 0);
    if (display_bars) {
      c.sprite("spr_gui_top", 0, 0, 52, 1, 1, 0, rt::kWhite, 1);
      c.sprite("spr_gui_bottom", 0, 0, 756, 1, 1, 0, rt::kWhite, 1);
    }
    c.end_frame();
  }
  // The share of the box's pixels that are strong shapes.
  double strong_share(const Box& b) {
    std::vector<rt::Rgb> px;
    for (int y = std::max(0, b.y0); y <= std::min(799, b.y1); ++y)
      for (int x = std::max(0, b.x0); x <= std::min(479, b.x1); ++x)
        px.push_back(renderer.pixel(x, y));
    if (px.empty()) return 0;
    const auto median = [&px](auto channel) {
      std::vector<int> v;
      for (const rt::Rgb& c : px) v.push_back(channel(c));
      std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
      return static_cast<std::uint8_t>(v[v.size() / 2]);
    };
    const rt::Rgb middle{median([](rt::Rgb c) { return c.r; }),
                         median([](rt::Rgb c) { return c.g; }),
                         median([](rt::Rgb c) { return c.b; })};
    const auto strong = std::count_if(px.begin(), px.end(), [&](rt::Rgb c) {
      const double dr = c.r - middle.r, dg = c.g - middle.g, db = c.b - middle.b;
      return screens_test::contrast_ratio(c, middle) > kStrong ||
             std::sqrt(dr * dr + dg * dg + db * db) > kFarColour;
    });
    return static_cast<double>(strong) / static_cast<double>(px.size());
  }
  sdl::HeadlessRenderer renderer;
};

// A long box (a line of text) is looked at in square pieces as tall as it is, each half a piece
// on from the last, so a shape crossing one end of a line counts against that end.
void expect_calm(Picture& picture, const Box& box, const std::string& what) {
  const int w = box.x1 - box.x0 + 1, h = box.y1 - box.y0 + 1, side = std::min(w, h);
  for (int y = box.y0; y + side <= box.y1 + 1; y += std::max(1, side / 2))
    for (int x = box.x0; x + side <= box.x1 + 1; x += std::max(1, side / 2)) {
      const Box piece{x, y, x + side - 1, y + side - 1};
      const double share = picture.strong_share(piece);
      EXPECT_LE(share, kShareAllowed)
          << what << ", at (" << piece.x0 << ", " << piece.y0 << ") to (" << piece.x1 << ", "
          << piece.y1 << "): " << share * 100 << "% strong shapes";
    }
}

// Each cell of the board, its whole 88-pixel picture, on each in-game background under the
// display's bars. The top row is left out: it stands on the top bar, whose edge crosses it.
TEST(QuietBackgrounds, BehindEveryBoardCell) {
  for (const char* name : game::kBackgrounds) {
    Picture picture(name, true);
    ASSERT_TRUE(picture.renderer.ok());
    for (int x : levels::kColumnX)
      for (std::size_t row = 1; row < levels::kRowY.size(); ++row) {
        const int y = levels::kRowY[row];
        expect_calm(
            picture, {x - 44, y - 44, x + 43, y + 43},
            std::string(name) + ", cell at " + std::to_string(x) + ", " + std::to_string(y));
      }
  }
}

// The board's holders take taps too; their cells are checked on their own, above.
bool is_board_piece(const rt::Instance& i) {
  for (const char* n : {"little_obj", "medium_obj", "big_obj", "verybig_obj", "no_obj"})
    if (i.type->name == n) return true;
  return false;
}

// The texts and the buttons of the screen the session shows, in its next frame: each text's ink
// and each button's picture, a few pixels beyond their edges, on the background `background`.
// `texts` leaves the texts out where they stand on a plate of their own.
void expect_calm_front(headless::Session& s, const char* background, bool texts = true) {
  const std::string room = s.world().room_name();
  rt::RecordingCanvas frame;
  s.frames(1, frame);
  Picture picture(background, room == game::kGameRoom);
  const std::string where = room + " on " + background;
  sdl::HeadlessRenderer ink_renderer(game::sprites());
  for (std::size_t i = 0; texts && i < frame.calls.size(); ++i) {
    const rt::RecordingCanvas::Call& c = frame.calls[i];
    if (c.kind != rt::RecordingCanvas::Call::Kind::text) continue;
    const Box ink = screens_test::ink_box(frame, i, ink_renderer);
    if (ink.x1 >= ink.x0) expect_calm(picture, ink.grown(4), where + " \"" + c.text + "\"");
  }
  for (const rt::Instance* i : s.world().all_instances()) {
    if (!i->type->on_tap || i->type->tap_box.empty() || is_board_piece(*i)) continue;
    const rt::HalfBox& t = i->type->tap_box;
    expect_calm(picture,
                Box{static_cast<int>(i->x - t.left), static_cast<int>(i->y - t.top),
                    static_cast<int>(i->x + t.right), static_cast<int>(i->y + t.bottom)}
                    .grown(4),
                where + " " + i->type->name);
  }
}

std::unique_ptr<headless::Session> settled(const char* room, int frames) {
  headless::SessionOptions o;
  o.start_room = room;
  o.start_level = 57;
  auto s = std::make_unique<headless::Session>(o);
  s->start();
  s->frames(frames);
  EXPECT_EQ(s->world().room_name(), room);
  return s;
}

TEST(QuietBackgrounds, BehindTheMenuScreensTextsAndButtons) {
  for (const char* room : {game::kMainMenu, game::kCreditsRoom, game::kResetRoom})
    expect_calm_front(*settled(room, 60), "bg_menu");
}

TEST(QuietBackgrounds, BehindTheLevelSelectsTextsAndButtons) {
  expect_calm_front(*settled(game::kLevelSelect, 2), "bg_levels");
}

// The game room's texts and buttons, and the win and fail screens' buttons (their texts stand on
// the panel), on each in-game background.
TEST(QuietBackgrounds, BehindTheInGameTextsAndButtons) {
  for (const char* room : {game::kGameRoom, game::kWinRoom, game::kFailRoom}) {
    auto s = settled(game::kGameRoom, 2);
    if (room != std::string(game::kGameRoom)) {
      testing_support::enter(*s, room);
      s->frames(1);
    }
    for (const char* name : game::kBackgrounds)
      expect_calm_front(*s, name, room == std::string(game::kGameRoom));
  }
}

}  // namespace
