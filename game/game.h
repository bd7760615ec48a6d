#pragma once

#include <cstdint>
#include <string>

#include "game/globals.h"
#include "game/services/services.h"
#include "runtime/world.h"

namespace game {

// Everything the handlers reach besides the runtime: the game state and the services.
struct Game {
  Globals global;
  Services services;
  std::uint64_t seed = 1;  // the start-up seeds the random generator with it
  int money = 0;  // the reminders' coin count; nothing shows or stores it
};

inline Game& ctx(rt::World& world) { return world.context<Game>(); }

}  // namespace game
