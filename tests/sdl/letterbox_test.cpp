#include <gtest/gtest.h>

#include "platform/sdl/letterbox.h"

namespace {

using sdl::Letterbox;

struct FitCase {
  int w, h;
  double x, y, scale;
};

TEST(Letterbox, FitsTheScreenCentredWithBarsOnTheSpareSides) {
  const FitCase cases[] = {
      {480, 800, 0, 0, 1},       // exact
      {960, 1600, 0, 0, 2},      // high-DPI pixels of the same window
      {1920, 1080, 636, 0, 1.35},  // landscape: bars left and right
      {480, 1000, 0, 100, 1},    // tall: bars above and below
      {481, 800, 0, 0, 1},       // one spare column: the bar rounds down to nothing
  };
  for (const auto& c : cases) {
    Letterbox b = Letterbox::fit(c.w, c.h);
    EXPECT_DOUBLE_EQ(b.x, c.x) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(b.y, c.y) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(b.scale, c.scale) << c.w << "x" << c.h;
  }
}

TEST(Letterbox, MapsWindowPointsToLogicalAndRejectsTheBars) {
  Letterbox b = Letterbox::fit(1920, 1080);  // screen at x 636..1284, scale 1.35
  auto centre = b.inside(960, 540);
  ASSERT_TRUE(centre);
  EXPECT_NEAR(centre->x, 240, 1e-9);
  EXPECT_NEAR(centre->y, 400, 1e-9);
  auto corner = b.inside(636, 0);
  ASSERT_TRUE(corner);
  EXPECT_NEAR(corner->x, 0, 1e-9);
  EXPECT_FALSE(b.inside(635, 540));            // left bar
  EXPECT_FALSE(b.inside(1285, 540));           // right bar
  EXPECT_FALSE(b.inside(960, 1080));           // below the screen
}

TEST(Letterbox, ZeroSizedOutputDoesNotDivideByZero) {
  Letterbox b = Letterbox::fit(0, 0);
  EXPECT_GT(b.scale, 0);
}

TEST(Letterbox, FirstWindowFitsTheDesktopInQuarterSteps) {
  struct Case {
    int w, h;
    double scale;
  } cases[] = {
      {1920, 1040, 1.0},   // 1080p with a panel
      {2560, 1400, 1.5},   // 1440p
      {3840, 2120, 2.25},  // 4K without desktop scaling
      {1366, 728, 0.75},   // small laptop
      {800, 400, 0.5},     // tiny: never below half size
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(sdl::initial_window_scale(c.w, c.h), c.scale) << c.w << "x" << c.h;
}

}  // namespace
