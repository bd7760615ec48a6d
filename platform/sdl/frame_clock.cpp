#include "platform/sdl/frame_clock.h"

namespace sdl {

int FrameClock::advance(std::uint64_t elapsed) {
  // Elapsed times beyond a few seconds are clamped before the multiplication cannot overflow.
  if (elapsed > 60 * kSecond) elapsed = 60 * kSecond;
  owed_ += elapsed * kFramesPerSecond;
  std::uint64_t due = owed_ / kSecond;
  owed_ %= kSecond;
  if (due > static_cast<std::uint64_t>(max_catch_up_)) {
    dropped_ += due - max_catch_up_;
    due = max_catch_up_;
  }
  return static_cast<int>(due);
}

std::uint64_t FrameClock::until_next() const {
  return (kSecond - owed_ + kFramesPerSecond - 1) / kFramesPerSecond;
}

}  // namespace sdl
