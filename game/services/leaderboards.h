#pragma once

#include "game/game.h"

namespace game {

// The end of every `save`: the statistics, eleven boards on Android, nine on iOS, none
// elsewhere. The level board gets the current level, not the highest reached.
void post_leaderboards(Game& game);
// The end of every `starsave`, on every system.
void post_star_total(Game& game, int total);

}  // namespace game
