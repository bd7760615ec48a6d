#include "game/progress/progress_files.h"

#include "game/rooms.h"
#include "game/services/leaderboards.h"
#include "game/startup/variables.h"

namespace game {

// The progress file is not read yet: every value keeps its start-up value.
void read_progress(Game&) {}

// Until the stars file is read, the carrying list holds 601 zeros and so does every star value.
void read_stars(Game& game) {
  Globals& g = game.global;
  g.csillagok.assign(kStarCount, 0);
  for (int i = 0; i < kStarCount; ++i) g.stars[i] = g.csillagok[i];
}

void save(rt::World& world) {
  Game& game = ctx(world);
  Globals& g = game.global;
  if (world.room_name() != kMainMenu && g.levelsave < g.level_num) g.levelsave = g.level_num;
  post_leaderboards(game);
}

void write_level_key(Game&, int) {}

void starsave(rt::World& world) {
  Game& game = ctx(world);
  Globals& g = game.global;
  post_star_total(game, star_total(g.stars.data(), kStarCount));
}

}  // namespace game
