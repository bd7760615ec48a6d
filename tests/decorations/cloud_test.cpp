// The cloud's drift and its wrap.
#include "game/decorations/cloud.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "decor_fixture.h"

namespace {

using decor_testing::Decor;

TEST_F(Decor, ACloudDriftsLeftAtItsOwnSpeedWithAFixedFrame) {
  std::set<double> speeds, frames;
  for (int k = 0; k < 60; ++k) {
    rt::Instance& c = place(game::obj_cloud(), 240, 70);
    EXPECT_EQ(c.direction, 180);
    EXPECT_GE(c.speed, 5);
    EXPECT_LE(c.speed, 9);
    EXPECT_EQ(c.speed, std::floor(c.speed));
    speeds.insert(c.speed);
    frames.insert(c.image_index);
    const double frame_at_start = c.image_index, speed = c.speed;
    session->frames(5);
    EXPECT_EQ(c.image_index, frame_at_start);  // no frame animation
    EXPECT_EQ(c.x, 240 - 5 * speed);
    EXPECT_EQ(c.y, 70);
    world().destroy(c);
  }
  EXPECT_EQ(speeds, (std::set<double>{5, 6, 7, 8, 9}));
  EXPECT_EQ(frames, (std::set<double>{0, 1, 2}));
}

// The wrap is decided in the step, before the frame's motion moves the cloud on.
TEST_F(Decor, ACloudWrapsOnlyOncePastMinusAHundred) {
  struct Case {
    double x;
    int display_width;
    double after_step;  // where the step leaves it, before the frame's motion
  } cases[] = {{-100, 480, -100}, {-99.5, 480, -99.5}, {-100.5, 480, 640}, {-101, 480, 640},
               {-400, 480, 640},  {-101, 600, 760},    {-100, 600, -100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " on " << c.display_width);
    session->game().services.device.display_width = c.display_width;
    rt::Instance& cloud = place(game::obj_cloud(), 0, 70);
    const double speed = cloud.speed;
    cloud.x = c.x;
    frame();
    EXPECT_EQ(cloud.x, c.after_step - speed);
    EXPECT_EQ(cloud.y, 70);
    EXPECT_EQ(cloud.speed, speed);
    EXPECT_EQ(cloud.direction, 180);
    world().destroy(cloud);
  }
}

// Across many laps the frame is drawn again at each wrap (every frame turns up, each a whole
// frame of the picture) and holds between wraps, while the speed never changes.
TEST_F(Decor, EachWrapDrawsANewFrameAndKeepsTheSpeed) {
  rt::Instance& cloud = place(game::obj_cloud(), 240, 70);
  const double speed = cloud.speed;
  std::set<double> seen;
  int wraps = 0, changes = 0;
  double last_x = cloud.x, last_frame = cloud.image_index;
  for (int n = 0; n < 20000 && wraps < 60; ++n) {
    frame();
    const bool wrapped = cloud.x > last_x;
    if (wrapped) {
      ++wraps;
      seen.insert(cloud.image_index);
      if (cloud.image_index != last_frame) ++changes;
    } else {
      EXPECT_EQ(cloud.image_index, last_frame);
    }
    EXPECT_EQ(cloud.speed, speed);
    last_x = cloud.x;
    last_frame = cloud.image_index;
  }
  EXPECT_EQ(wraps, 60);
  EXPECT_EQ(seen, (std::set<double>{0, 1, 2}));
  EXPECT_GT(changes, 20);  // a new draw each time, not a fixed sequence or the old frame kept
}

}  // namespace
