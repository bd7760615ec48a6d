#include "game/progress/progress_files.h"

namespace game {

// The progress file is not read yet: every value keeps its start-up value.
void read_progress(Game&) {}

// Until the stars file is read, the carrying list holds 601 zeros and so does every star value.
void read_stars(Game& game) {
  Globals& g = game.global;
  g.csillagok.assign(kStarCount, 0);
  for (int i = 0; i < kStarCount; ++i) g.stars[i] = g.csillagok[i];
}

}  // namespace game
