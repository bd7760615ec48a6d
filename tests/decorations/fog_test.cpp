// The fogs' drift.
#include "game/decorations/fog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "decor_fixture.h"

namespace {

using decor_testing::Decor;

struct Fog {
  const rt::ObjectType& (*type)();
  int first_heading;  // -1 left, +1 right
};
const Fog kFogs[] = {{game::obj_fog1, -1}, {game::obj_fog2, +1}};

// The motion of every frame, read from the positions: each stretch of 60 frames keeps one
// heading and one whole speed of 3 to 5, the next stretch turns, and the fog never rises or
// sinks. The first stretch ends when the creation's timer of 60 runs out, at frame 60.
TEST_F(Decor, AFogTurnsEverySixtyFramesAtANewSpeedAndNeverMovesVertically) {
  for (const Fog& f : kFogs) {
    SCOPED_TRACE(f.type().name);
    rt::Instance& fog = place(f.type(), 240, 740);
    std::set<double> speeds;
    double x = fog.x, stretch_speed = 0;
    for (int n = 1; n <= 60 * 40; ++n) {
      frame();
      const double dx = fog.x - x;
      x = fog.x;
      ASSERT_EQ(fog.y, 740) << "frame " << n;
      const int stretch = n / 60;  // frames 1-59 the first, 60-119 the second, ...
      const int heading = stretch % 2 == 0 ? f.first_heading : -f.first_heading;
      ASSERT_EQ(dx > 0 ? 1 : -1, heading) << "frame " << n;
      const double speed = std::abs(dx);
      ASSERT_GE(speed, 3) << "frame " << n;
      ASSERT_LE(speed, 5) << "frame " << n;
      ASSERT_EQ(speed, std::floor(speed)) << "frame " << n;
      if (n == 1 || n % 60 == 0) {
        stretch_speed = speed;
        speeds.insert(speed);
      } else {
        ASSERT_EQ(speed, stretch_speed) << "frame " << n;
      }
    }
    EXPECT_EQ(speeds, (std::set<double>{3, 4, 5}));
    world().destroy(fog);
  }
}

}  // namespace
