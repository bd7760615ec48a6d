#pragma once

#include <cstdint>

namespace sdl {

// The fixed step of the game: 60 frames to each second of wall time, whatever the display does.
// The loop tells it how much time has gone and runs as many frames as are due. When it falls far
// behind (a slow machine, the window dragged, the system asleep), it runs at most `max_catch_up`
// frames at once and lets the rest of the lost time go, rather than racing to catch up.
// Times are nanoseconds; the count is kept exact (no drift from rounding 1/60 s).
class FrameClock {
 public:
  static constexpr int kFramesPerSecond = 60;

  explicit FrameClock(int max_catch_up = 5) : max_catch_up_(max_catch_up) {}

  // Frames to run now for `elapsed` nanoseconds since the last call.
  int advance(std::uint64_t elapsed);
  // Nanoseconds until the next frame is due.
  std::uint64_t until_next() const;
  std::uint64_t dropped() const { return dropped_; }

 private:
  static constexpr std::uint64_t kSecond = 1'000'000'000;
  int max_catch_up_;
  std::uint64_t owed_ = 0;  // time owed to the game, in units of 1/60 ns (time x 60)
  std::uint64_t dropped_ = 0;
};

}  // namespace sdl
