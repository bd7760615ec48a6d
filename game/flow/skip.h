#pragma once

#include "runtime/world.h"

namespace game {

// The skip button of the game room: a tap shows an interstitial from a network drawn at random;
// 90 frames after the last tap the level is marked skipped and play moves on. It shows only its
// text ("Skip level", then "Fetching ad"); a tap counts over its picture's area. It is not
// offered at the end of content, where there is nothing to skip to.
const rt::ObjectType& obj_skip();

// Whether a skip is under way: a skip button has been tapped and waits to move play on.
bool skip_under_way(const rt::World& world);

inline constexpr int kSkipDelay = 90;  // frames from the last tap to the skip
// Its place in the game room: the top left, clear of the restart button at the top right and
// wide enough for "Fetching ad".
inline constexpr double kSkipX = 96, kSkipY = 36;

}  // namespace game
