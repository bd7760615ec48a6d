#pragma once

#include "game/game.h"

namespace game {

// The start-up's reads of the two saved files.
void read_progress(Game& game);
void read_stars(Game& game);

}  // namespace game
