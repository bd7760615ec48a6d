#pragma once

#include "game/game.h"
#include "runtime/world.h"

namespace game {

// The two saved files, by their names in the storage folder.
inline constexpr const char* kProgressFile = "toffelix_new.ini";
inline constexpr const char* kStarsFile = "tz_stars.ini";

// The start-up's reads of the two saved files. Reading never fails: a missing file, section or
// key, or a damaged value, reads as that value's default (a star entry as 0, not won). A number
// above its limit (a level above 601, a total above 1 000 000 000) reads as the limit.
void read_progress(Game& game);
void read_stars(Game& game);

// Writes the progress file and posts the leaderboard scores of the running system. In the main
// menu it changes the sound flag alone: every other value stays as it is read. Elsewhere it
// first raises the highest level reached to the current level (601 at most) when that is
// higher, then writes every value; a valid stored highest level is never lowered. Either way
// the file is written afresh with nothing but the game's keys, within the limits they are read
// with, so a save also repairs a damaged file.
void save(rt::World& world);
// Changes the key "level" of the progress file alone (the reset's first write), writing the
// file afresh as the main menu's save does.
void write_level_key(Game& game, int level);
// Writes the 601 star values to the stars file (afresh, so it also repairs a damaged one) and
// posts the star total.
void starsave(rt::World& world);

}  // namespace game
