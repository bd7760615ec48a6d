#pragma once

#include "runtime/world.h"

namespace game {

// The buttons that show the store's own achievements and leaderboards screens. Neither asks
// whether the services are available or logged in: the store's screen handles that itself.
const rt::ObjectType& obj_achievements();
const rt::ObjectType& obj_leaderboard();

}  // namespace game
