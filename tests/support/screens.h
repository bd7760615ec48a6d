#pragma once

#include <string>

#include "headless/session.h"

namespace testing_support {

// Enters a room from outside the frame loop, the way a handler asks for it (the game monitor
// for the win and fail screens, the level select for the game room).
inline void enter(headless::Session& s, const char* room) {
  s.world().run([&] { s.world().goto_room(room); });
}

// The interstitials shown so far, from either network.
inline int interstitials(headless::Session& s) {
  auto& j = s.journal();
  return j.count("ad_a", "show_interstitial") + j.count("ad_b", "show_interstitial");
}

}  // namespace testing_support
