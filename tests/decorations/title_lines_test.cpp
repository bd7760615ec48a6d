// The title lines' glide into place.
#include "game/decorations/title_lines.h"

#include <gtest/gtest.h>

#include <cmath>

#include "decor_fixture.h"
#include "runtime/recording_canvas.h"

namespace {

using decor_testing::Decor;

struct Line {
  const rt::ObjectType& (*type)();
  double target_y;
};
const Line kLines[] = {{game::obj_title1, 190}, {game::obj_title2, 260}};

TEST_F(Decor, ATitleLineWithinFivePixelsOfItsTargetNeverMoves) {
  const double offsets[][2] = {{0, 0}, {5, 5}, {-5, -5}, {5, -5}, {-5, 5}, {4.9, 0}, {0, -3}};
  for (const Line& line : kLines) {
    for (const auto& d : offsets) {
      rt::Instance& t = place(line.type(), 320 + d[0], line.target_y + d[1]);
      session->frames(50);
      EXPECT_EQ(t.x, 320 + d[0]) << line.type().name << " " << d[0] << "," << d[1];
      EXPECT_EQ(t.y, line.target_y + d[1]) << line.type().name << " " << d[0] << "," << d[1];
      world().destroy(t);
    }
  }
}

// Each frame takes a tenth of what is left, so n frames leave 100 * 0.9^n pixels; the glide
// stops at the first n that leaves 5 or less: 0.9^28 = 0.0523, 0.9^29 = 0.0471.
TEST_F(Decor, ATitleLineAHundredPixelsRightGlidesInTenthsAndRestsAfterTwentyNineFrames) {
  for (const Line& line : kLines) {
    SCOPED_TRACE(line.type().name);
    rt::Instance& t = place(line.type(), 420, line.target_y);
    double before = t.x;
    for (int n = 1; n <= 60; ++n) {
      frame();
      const double expected = 320 + 100 * std::pow(0.9, std::min(n, 29));
      EXPECT_NEAR(t.x, expected, 1e-9) << "frame " << n;
      EXPECT_EQ(t.y, line.target_y);
      if (n <= 2) {
        EXPECT_NEAR(before - t.x, n == 1 ? 10 : 9, 1e-9) << "frame " << n;
      }
      before = t.x;
    }
    EXPECT_NEAR(t.x - 320, 4.71, 0.005);
    world().destroy(t);
  }
}

TEST_F(Decor, ATitleLineGlidesOnBothAxesTogether) {
  rt::Instance& t = place(game::obj_title2(), 820, 60);
  frame();
  EXPECT_NEAR(t.x, 770, 1e-9);
  EXPECT_NEAR(t.y, 80, 1e-9);
  session->frames(100);
  EXPECT_LE(std::abs(t.x - 320), 5);
  EXPECT_LE(std::abs(t.y - 260), 5);
}

TEST_F(Decor, TheFirstTitleLineCarriesTheNameOverTheMiddleOfItsPicture) {
  place(game::obj_title1(), 320, 190);
  place(game::obj_title2(), 320, 260);
  rt::RecordingCanvas canvas;
  session->frames(1, canvas);
  auto names = canvas.texts_equal("Toffelix");
  ASSERT_EQ(names.size(), 1u);
  // The picture is 360 wide with its origin 260 from its left edge: its middle is at x 240.
  EXPECT_EQ(names[0]->x, 240);
  EXPECT_EQ(names[0]->y, 190);
  EXPECT_EQ(names[0]->name, "font2");
  EXPECT_EQ(names[0]->halign, rt::HAlign::center);
  EXPECT_EQ(names[0]->valign, rt::VAlign::middle);
  EXPECT_EQ(canvas.sprites_named("spr_title1").size(), 1u);
  EXPECT_EQ(canvas.sprites_named("spr_title2").size(), 1u);
}

}  // namespace
