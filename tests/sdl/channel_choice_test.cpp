/*
 * Runs sdl::choose_channel over a table of channel states and compares the index it returns, where
 * -1 means no channel may be used. Each state gives whether the channel is busy, its priority and
 * a number that is lower the older its sound is.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/channel_choice.h"

namespace {

using sdl::ChannelState;

TEST(ChannelChoice, PicksTheChannelTheReplacementRuleAllows) {
  struct Case {
    const char* what;
    std::vector<ChannelState> channels;
    int priority;
    int expected;
  } cases[] = {
      {"first free channel", {{true, 9, 1}, {false, 0, 0}, {false, 0, 0}}, 0, 1},
      {"free beats replacing a lower one", {{true, 0, 1}, {false, 5, 2}}, 5, 1},
      {"replaces the lowest priority", {{true, 3, 1}, {true, 1, 2}, {true, 2, 3}}, 5, 1},
      {"replaces an equal priority", {{true, 4, 1}, {true, 4, 2}}, 4, 0},
      {"of equal lowest, the oldest", {{true, 2, 9}, {true, 2, 3}, {true, 2, 5}}, 2, 1},
      {"never one of higher priority", {{true, 6, 1}, {true, 7, 2}}, 5, -1},
      {"lower ones only, even if older higher", {{true, 9, 1}, {true, 5, 8}}, 5, 1},
      {"no channels at all", {}, 5, -1},
  };
  // The row's text goes into the failure message to tell which rule broke.
  for (const auto& c : cases) EXPECT_EQ(sdl::choose_channel(c.channels, c.priority), c.expected) << c.what;
}

}  // namespace
