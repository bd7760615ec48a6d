#include <gtest/gtest.h>

#include <cstdint>

#include "platform/sdl/frame_clock.h"

namespace {

constexpr std::uint64_t kSecond = 1'000'000'000;

// Ten seconds of a display refreshing at `hz`, the loop waking once per refresh.
int frames_in_ten_seconds(int hz) {
  sdl::FrameClock clock;
  int frames = 0;
  std::uint64_t t = 0;
  for (int i = 1; i <= 10 * hz; ++i) {
    std::uint64_t next = i * kSecond / hz;
    frames += clock.advance(next - t);
    t = next;
  }
  return frames;
}

TEST(FrameClock, RunsSixtyFramesASecondAtAnyRefreshRate) {
  for (int hz : {24, 30, 50, 59, 60, 61, 75, 120, 144, 165, 240, 1000})
    EXPECT_EQ(frames_in_ten_seconds(hz), 600) << hz << " Hz";
}

TEST(FrameClock, FastDisplayGetsAtMostOneFramePerRefresh) {
  sdl::FrameClock clock;
  for (int i = 0; i < 144; ++i) EXPECT_LE(clock.advance(kSecond / 144), 1);
}

TEST(FrameClock, CatchesUpAFewFramesThenDropsTheRest) {
  sdl::FrameClock clock(5);
  EXPECT_EQ(clock.advance(kSecond / 20), 3);  // 50 ms late: all three frames run
  EXPECT_EQ(clock.dropped(), 0u);
  EXPECT_EQ(clock.advance(kSecond), 5);  // a second lost: five run, the rest go
  EXPECT_EQ(clock.dropped(), 55u);
  EXPECT_EQ(clock.advance(kSecond / 60 + 1), 1);  // and the pace is back
}

TEST(FrameClock, SaysHowLongUntilTheNextFrame) {
  sdl::FrameClock clock;
  EXPECT_EQ(clock.advance(kSecond / 120), 0);
  std::uint64_t wait = clock.until_next();
  EXPECT_NEAR(static_cast<double>(wait), kSecond / 120.0, 2);
  EXPECT_EQ(clock.advance(wait), 1);
}

TEST(FrameClock, HugePausesDoNotOverflow) {
  sdl::FrameClock clock(5);
  EXPECT_EQ(clock.advance(~std::uint64_t{0}), 5);
  EXPECT_EQ(clock.advance(kSecond / 60 + 1), 1);
}

}  // namespace
