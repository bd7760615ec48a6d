#pragma once

#include "game/game.h"
#include "runtime/world.h"

namespace game {

// The start-up's reads of the two saved files.
void read_progress(Game& game);
void read_stars(Game& game);

// Writes the progress file (in the main menu the sound flag alone; elsewhere every value, the
// highest level reached only when the current level raises it) and posts the leaderboard
// scores of the running system.
void save(rt::World& world);
// Writes the key "level" of the progress file on its own (the reset's first write).
void write_level_key(Game& game, int level);
// Writes the 601 star values to the stars file and posts the star total.
void starsave(rt::World& world);

}  // namespace game
