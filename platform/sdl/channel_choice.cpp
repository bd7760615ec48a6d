/*
 * Scans the channels once, returning at the first free one and otherwise remembering the best busy
 * candidate.
 */
#include "platform/sdl/channel_choice.h"

namespace sdl {

int choose_channel(std::span<const ChannelState> channels, int priority) {
  int best = -1;
  for (int i = 0; i < static_cast<int>(channels.size()); ++i) {
    const ChannelState& c = channels[i];
    if (!c.playing) return i;
    if (c.priority > priority) continue;
    // Priorities 2, 1, 1 started at 5, 9, 7 give channel 2 to a new sound of priority 2.
    if (best < 0 || c.priority < channels[best].priority ||
        (c.priority == channels[best].priority && c.started < channels[best].started))
      best = i;
  }
  return best;
}

}  // namespace sdl
