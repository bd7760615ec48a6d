#pragma once

#include <cstdint>
#include <span>

namespace sdl {

// What the mixer's channel table says about one channel.
struct ChannelState {
  bool playing = false;
  int priority = 0;          // of the sound it plays
  std::uint64_t started = 0; // when that sound began, in play calls; smaller is older
};

// The channel a new sound of `priority` plays on, or -1 when it must not play. A free channel is
// taken first (the lowest numbered). When all are busy, the new sound replaces the one of the
// lowest priority, provided that is lower than or equal to its own, and of those the oldest: a
// sound never cuts off one of higher priority.
int choose_channel(std::span<const ChannelState> channels, int priority);

}  // namespace sdl
