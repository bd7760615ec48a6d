#include "game/startup/variables.h"

#include <algorithm>
#include <string>

#include "game/game.h"
#include "game/progress/progress_files.h"
#include "game/services/ads.h"
#include "game/services/reminders.h"
#include "game/startup/translations.h"
#include "runtime/storage/file_store.h"

namespace game {

// Level 50 gives page 0 and level 51 page 1. Level 0 gives 0 as well, and levels above 600 stay on
// page 11.
int page_of_level(int levelsave) { return std::clamp((levelsave - 1) / 50, 0, 11); }

int star_total(const int* stars, int count) {
  int total = 0;
  for (int i = 0; i < count; ++i)
    if (stars[i] != 4) total += stars[i];
  return total;
}

namespace {

// The start-up values of every number of the game state.
void reset_state(Globals& g) {
  // Values set earlier in the start-up are carried over; whatever is not listed here falls back to
  // its default.
  Globals fresh;
  fresh.c_candy = g.c_candy;
  fresh.c_choco = g.c_choco;
  fresh.drawlang = g.drawlang;
  fresh.csillagok = std::move(g.csillagok);
  fresh.TRANS = std::move(g.TRANS);
  fresh.bannerId = std::move(g.bannerId);
  g = std::move(fresh);
}

// A save killed before its rename leaves its temporary file in the storage folder. Nothing
// reads it, but nothing else would ever remove it, and each kill adds one; the start, before
// any save of this run, is the moment to remove them. The store leaves the files of other
// programs, and those young enough to be a save of another game running on the same folder.
void remove_unfinished_saves(Game& game) {
  if (!game.services.files) return;
  const int removed = game.services.files->remove_unfinished_writes({kProgressFile, kStarsFile});
  if (removed > 0 && game.services.log)
    game.services.log->line("storage: removed " + std::to_string(removed) +
                            " temporary files of saves that did not finish");
}

void start_up(rt::World& w, rt::Instance&) {
  Game& game = ctx(w);
  Globals& g = game.global;
  Services& sv = game.services;
  w.random().seed(game.seed);
  if (sv.device.network_connected) sv.game_services->login();
  g.c_candy = rt::Rgb{241, 108, 86};
  g.c_choco = rt::Rgb{241, 108, 86};
  g.drawlang = sv.device.language;
  init(game);
  anal(game);
  init_language(game);
  reset_state(g);
  remove_unfinished_saves(game);
  read_progress(game);
  read_stars(game);
  g.page = page_of_level(g.levelsave);
  g.collectstars = star_total(g.csillagok.data(), static_cast<int>(g.csillagok.size()));
  schedule_reminders(game);
}

}  // namespace

const rt::ObjectType& variables() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t{"variables"};
    t.on_create = start_up;
    t.on_notification = on_notification;
    return t;
  }();
  return type;
}

}  // namespace game
