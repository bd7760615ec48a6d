// The game room drawn by the headless renderer at a few levels, written as PNG and read back:
// the pictures a screenshot would hold, checked for size, for being a real picture, for the
// holders standing where the board has them, and for the tutorial overlay at the bottom.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "game/art/sprites.h"
#include "game/decorations/hatter.h"
#include "game/rooms.h"
#include "headless/session.h"
#include "platform/sdl/headless_renderer.h"
#include "tests/screens/png_picture.h"
#include "tests/sdl/sdl_test_support.h"
#include "tests/support/screens.h"

namespace {

using screens_test::PngPicture;

constexpr int kWidth = 480, kHeight = 800;
constexpr int kSettleFrames = 10;

bool is_holder(const rt::Instance& i) {
  const std::string_view n = i.type->name;
  return n == "little_obj" || n == "medium_obj" || n == "big_obj" || n == "verybig_obj";
}

bool is_overlay(const rt::Instance& i) {
  const std::string_view n = i.type->name;
  return n == "tutorial1" || n == "tutor2" || n == "tutor3";
}

// One run of the game room at a level, drawn into a headless renderer.
class GameRoom {
 public:
  explicit GameRoom(int level)
      : session_(options(level)), renderer_(game::sprites()) {
    session_.draw_into(&renderer_.canvas());
    session_.start();
    session_.frames(kSettleFrames);
  }
  bool ok() const { return renderer_.ok(); }
  headless::Session& session() { return session_; }

  // Writes the last frame and reads the file back.
  PngPicture shot(const std::filesystem::path& file) {
    EXPECT_TRUE(renderer_.save_png(file.string())) << file;
    return PngPicture::load(file);
  }
  // Shows the in-game background `index` and draws one more frame.
  void show_background(int index) {
    for (rt::Instance* i : session_.world().instances_of(game::hatter())) i->fields["i"] = index;
    session_.frames(1);
  }
  // Hides the instances `which` picks (they stay in the room) and draws one more frame.
  template <class Pick>
  void hide_and_redraw(Pick which) {
    for (rt::Instance* i : session_.world().all_instances())
      if (which(*i)) i->image_alpha = 0;
    session_.frames(1);
  }

 private:
  static headless::SessionOptions options(int level) {
    headless::SessionOptions o = headless::SessionOptions::at_level(level);
    o.seed = 7;
    return o;
  }
  headless::Session session_;
  sdl::HeadlessRenderer renderer_;
};

class GameRoomPicture : public ::testing::TestWithParam<int> {
 protected:
  sdl_test::TempDir dir;
};

// A blank, a black or a one-colour picture has a handful of colours; the drawn room with its
// art and anti-aliased text has thousands. Every holder must show in its own cell, a tutorial
// banner's row included: hiding the holders changes most of each one's box, and the box holds
// art, not a flat placeholder.
TEST_P(GameRoomPicture, IsAFullSizeRealPictureWithEveryHolderInItsCell) {
  const int level = GetParam();
  GameRoom room(level);
  ASSERT_TRUE(room.ok());
  ASSERT_EQ(room.session().world().room_name(), "room0");
  const PngPicture shown = room.shot(dir.path() / "shown.png");
  ASSERT_EQ(shown.width, kWidth);
  ASSERT_EQ(shown.height, kHeight);
  EXPECT_GT(shown.colours(), 500u);

  std::vector<rt::Instance> holders;
  for (const rt::Instance* i : room.session().world().all_instances())
    if (is_holder(*i)) holders.push_back(*i);
  ASSERT_FALSE(holders.empty());
  room.hide_and_redraw(is_holder);
  const PngPicture bare = room.shot(dir.path() / "bare.png");

  for (const rt::Instance& h : holders) {
    const rt::SpriteInfo* info = game::sprites().find(h.type->sprite);
    ASSERT_NE(info, nullptr) << h.type->name;
    // The middle half of the picture's box: the jar itself, not its transparent margin.
    const int x0 = static_cast<int>(h.x) - info->width / 4, x1 = x0 + info->width / 2;
    const int y0 = static_cast<int>(h.y) - info->height / 4, y1 = y0 + info->height / 2;
    SCOPED_TRACE(std::string(h.type->name) + " at " + std::to_string(h.x) + ", " +
                 std::to_string(h.y));
    EXPECT_GT(shown.share_differing(bare, x0, y0, x1, y1), 0.5);
    EXPECT_GT(shown.colours(x0, y0, x1, y1), 40u);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, GameRoomPicture, ::testing::Values(1, 4, 7, 10));

// Levels 4 and 10 show their tutorial overlay across the bottom of the screen, over the strip
// where level 2 (no overlay) shows its board and background; hiding the overlay brings that
// strip back to the board.
class TutorialOverlay : public ::testing::TestWithParam<int> {
 protected:
  sdl_test::TempDir dir;
};

TEST_P(TutorialOverlay, ShowsAcrossTheBottomOfTheScreen) {
  constexpr int x0 = 24, y0 = 680, x1 = 456, y1 = 790;
  GameRoom plain(2);
  const PngPicture without = plain.shot(dir.path() / "level2.png");
  GameRoom room(GetParam());
  const PngPicture with = room.shot(dir.path() / "overlay.png");
  ASSERT_EQ(with.width, kWidth);
  ASSERT_EQ(without.width, kWidth);
  EXPECT_GT(with.share_differing(without, x0, y0, x1, y1), 0.5);

  room.hide_and_redraw(is_overlay);
  const PngPicture hidden = room.shot(dir.path() / "hidden.png");
  EXPECT_GT(with.share_differing(hidden, x0, y0, x1, y1), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Levels, TutorialOverlay, ::testing::Values(4, 7, 10));

// The holders of the bottom row stand in front of their level's banner, whole: each jar looks
// the same with the banner shown and hidden, but for the faint tint its glass takes from what
// lies behind it.
TEST_P(TutorialOverlay, LeavesEveryHolderOfItsRowPlainlyInSight) {
  GameRoom room(GetParam());
  // The jars breathe from frame to frame: held still, both pictures show them alike.
  for (rt::Instance* i : room.session().world().all_instances())
    if (is_holder(*i)) i->image_speed = 0;
  room.session().frames(1);
  const PngPicture with = room.shot(dir.path() / "overlay.png");
  std::vector<rt::Instance> on_row;
  for (const rt::Instance* i : room.session().world().all_instances())
    if (is_holder(*i) && i->y == 704) on_row.push_back(*i);
  room.hide_and_redraw(is_overlay);
  const PngPicture hidden = room.shot(dir.path() / "hidden.png");
  ASSERT_GT(with.share_differing(hidden, 150, 690, 330, 720), 0.2) << "no banner drawn";
  for (const rt::Instance& h : on_row) {
    SCOPED_TRACE(std::string(h.type->name) + " at x " + std::to_string(h.x));
    const int x = static_cast<int>(h.x), y = static_cast<int>(h.y);
    EXPECT_LT(with.share_differing(hidden, x - 14, y - 18, x + 14, y + 18, 40), 0.02);
  }
}

// Each pack's name stands inside the right half of the display's top bar, between the rule
// that parts the bar (x 274) and the screen's right edge, 8 pixels clear of both: the
// longest, "Ice cream pack", is drawn smaller to fit.
TEST(DisplayTexts, EveryPackNameFitsItsPanel) {
  sdl_test::TempDir dir;
  constexpr rt::Rgb kCoral{241, 108, 86};
  constexpr int kPanelLeft = 274, kPanelRight = 480, kMargin = 8;
  for (int level : {57, 101, 201, 301, 401, 501}) {
    SCOPED_TRACE(level);
    GameRoom room(level);
    ASSERT_TRUE(room.ok());
    // The pack name only: the board hidden, so no jar of the top row stands in the way.
    room.hide_and_redraw(is_holder);
    const PngPicture shot = room.shot(dir.path() / "pack.png");
    int left = kWidth, right = -1;
    for (int y = 106; y < 133; ++y)
      for (int x = 240; x < kWidth; ++x) {
        const rt::Rgb c = shot.at(x, y);
        if (std::abs(c.r - kCoral.r) < 8 && std::abs(c.g - kCoral.g) < 8 &&
            std::abs(c.b - kCoral.b) < 8) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    ASSERT_GT(right - left, 60) << "no pack name drawn";
    EXPECT_GE(left, kPanelLeft + kMargin);
    EXPECT_LE(right, kPanelRight - kMargin);
    EXPECT_NEAR((left + right) / 2.0, 378, 3);  // still centred where it belongs
  }
}

// The display's frame belongs to the display: the game room shows its two bars, and the win
// and fail screens, which show none of the display's numbers, show the bare background there,
// on every in-game background. The boxes are the bars' left ends, where no text, pictogram or
// piece stands.
TEST(DisplayFrame, ShowsOnlyWhereTheDisplaysNumbersAre) {
  sdl_test::TempDir dir;
  struct Box {
    int x0, y0, x1, y1;
  } const bars[] = {{20, 64, 80, 136}, {20, 772, 110, 798}};
  constexpr int kTolerance = 6;
  for (const char* screen : {game::kWinRoom, game::kFailRoom}) {
    GameRoom game_room(2);
    GameRoom other(2);
    ASSERT_TRUE(game_room.ok() && other.ok());
    testing_support::enter(other.session(), screen);
    other.session().frames(1);
    ASSERT_EQ(other.session().world().room_name(), screen);
    for (int i = 0; i < static_cast<int>(std::size(game::kBackgrounds)); ++i) {
      SCOPED_TRACE(std::string(screen) + " on " + game::kBackgrounds[i]);
      game_room.show_background(i);
      other.show_background(i);
      const PngPicture with_display = game_room.shot(dir.path() / "game.png");
      const PngPicture without = other.shot(dir.path() / "screen.png");
      for (const Box& b : bars)
        EXPECT_GT(with_display.share_differing(without, b.x0, b.y0, b.x1, b.y1, kTolerance), 0.8)
            << "bar at y " << b.y0;
    }
  }
}

}  // namespace
