#pragma once

#include "game/game.h"

namespace game {

// Starts both advertising networks and sets `global.bannerId` (the start-up's script `init`).
void init(Game& game);
// Starts the analytics client (the start-up's script `anal`).
void anal(Game& game);
// The interstitial hook of the win and fail controllers: from level 6 on, one chance in three,
// from either network with equal chance.
void full(rt::World& world);
// The fail controller's ad hook. Nothing of its own happens here.
void adload();

}  // namespace game
