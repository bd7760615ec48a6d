#pragma once

#include "game/game.h"

namespace game {

// The streak and level achievements the game monitor posts in every frame while their condition
// holds (on Android and iOS; the services are asked for availability before each post).
void post_monitor_achievements(Game& game);

// At the start of levels 101, 201, ... 601: the finished pack's achievement when none of its
// levels was skipped (the same identifier on every system).
void post_pack_without_skips(Game& game);

// The tutorial pointer's first-tap achievement, posted without asking for availability.
void post_first_tap(Game& game);

}  // namespace game
