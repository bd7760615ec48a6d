#pragma once

#include "game/game.h"

namespace game {

// Fills `global.TRANS` from the section of the device's language in Languages.ini; a missing
// file, section or key gives that entry's default text.
void init_language(Game& game);

}  // namespace game
