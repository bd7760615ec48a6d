#include "game/rooms.h"

#include <string>

#include "game/flow/fail_screen.h"
#include "game/flow/gameplay.h"
#include "game/flow/win_screen.h"
#include "game/game.h"

namespace game {

namespace {

rt::Room room(const char* name, const char* screen_view,
              std::vector<rt::Room::Placement> instances) {
  rt::Room r;
  r.name = name;
  r.instances = std::move(instances);
  std::string view = screen_view;
  r.creation_code = [view](rt::World& w) { ctx(w).services.analytics->screen_view(view); };
  return r;
}

}  // namespace

void add_rooms(rt::World& w) {
  w.add_room(room(kGameRoom, "ingame", {{&leveling(), 0, 0}, {&obj_restart2(), 444, 36}}));
  w.add_room(room(kMainMenu, "main menu", {}));
  w.add_room(room(kCreditsRoom, "credits", {}));
  w.add_room(room(kResetRoom, "Game reset", {}));
  w.add_room(room(kWinRoom, "WIN",
                  {{&obj_win(), kWinX, kWinY},
                   {&obj_next(), kNextX, kNextY},
                   {&obj_main_win(), kMainWinX, kMainWinY}}));
  w.add_room(room(kFailRoom, "FAILED",
                  {{&obj_fail(), kFailX, kFailY},
                   {&obj_restart(), kRetryX, kRetryY},
                   {&obj_main(), kMainX, kMainY}}));
  w.add_room(room(kLevelSelect, "level select", {}));
}

}  // namespace game
