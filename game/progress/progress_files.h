#pragma once

#include "game/game.h"
#include "runtime/world.h"

namespace game {

// The start-up's reads of the two saved files. Reading never fails: a missing file, section or
// key, or a damaged value, reads as that value's default (a star entry as 0, not won).
void read_progress(Game& game);
void read_stars(Game& game);

// Writes the progress file and posts the leaderboard scores of the running system. In the main
// menu it writes the sound flag alone. Elsewhere it first raises the highest level reached to
// the current level when that is higher, then writes the whole file afresh with every value;
// a valid stored highest level is never lowered. A full save therefore also repairs a damaged
// file.
void save(rt::World& world);
// Writes the key "level" of the progress file on its own (the reset's first write).
void write_level_key(Game& game, int level);
// Writes the 601 star values to the stars file (afresh, so it also repairs a damaged one) and
// posts the star total.
void starsave(rt::World& world);

}  // namespace game
