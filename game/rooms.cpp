#include "game/rooms.h"

#include <string>

#include "game/decorations/cloud.h"
#include "game/decorations/fog.h"
#include "game/decorations/hatter.h"
#include "game/decorations/title_lines.h"
#include "game/flow/fail_screen.h"
#include "game/flow/gameplay.h"
#include "game/flow/skip.h"
#include "game/flow/win_screen.h"
#include "game/game.h"
#include "game/levelselect/levels_controller.h"
#include "game/levelselect/page_arrows.h"
#include "game/menus/game_services_buttons.h"
#include "game/menus/navigation_buttons.h"
#include "game/menus/screen_texts.h"
#include "game/menus/share_buttons.h"
#include "game/menus/sound_button.h"
#include "game/progress/reset.h"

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
  // The game room: the background decoration first, so that it stands behind everything.
  w.add_room(room(kGameRoom, "ingame",
                  {{&hatter(), 0, 0},
                   {&leveling(), 0, 0},
                   {&obj_restart2(), 444, 36},
                   {&obj_skip(), kSkipX, kSkipY}}));
  // The main menu: play under the title lines (which rest near y 190 and 260), then three rows
  // of round buttons, each with its label below it. The title lines glide in from above and
  // from the right; two clouds cross high up and the fogs drift along the bottom, behind the
  // last row of buttons.
  w.add_room(room(kMainMenu, "main menu",
                  {{&menu_backdrop(), 0, 0},
                   {&obj_cloud(), 120, 60},
                   {&obj_cloud(), 460, 110},
                   {&obj_fog1(), 240, 740},
                   {&obj_fog2(), 240, 790},
                   {&obj_title1(), 320, -60},
                   {&obj_title2(), 820, 260},
                   {&obj_play(), 240, 350},
                   {&obj_sound(), 100, 450},
                   {&obj_achievements(), 240, 450},
                   {&obj_leaderboard(), 380, 450},
                   {&obj_credits(), 100, 570},
                   {&obj_rate(), 240, 570},
                   {&obj_resetall(), 380, 570},
                   {&obj_facebook(), 100, 690},
                   {&obj_google(), 240, 690},
                   {&obj_exit(), 380, 690}}));
  w.add_room(room(kCreditsRoom, "credits",
                  {{&menu_backdrop(), 0, 0}, {&credits_text(), 240, 0}, {&obj_back(), 240, 690}}));
  w.add_room(room(kResetRoom, "Game reset",
                  {{&menu_backdrop(), 0, 0},
                   {&reset_text(), 120, 470},
                   {&obj_yes(), 120, 470},
                   {&obj_no(), 360, 470}}));
  // The win and fail screens stand on an in-game background too, the board gone from it.
  w.add_room(room(kWinRoom, "WIN",
                  {{&hatter(), 0, 0},
                   {&obj_win(), kWinX, kWinY},
                   {&obj_next(), kNextX, kNextY},
                   {&obj_main_win(), kMainWinX, kMainWinY}}));
  w.add_room(room(kFailRoom, "FAILED",
                  {{&hatter(), 0, 0},
                   {&obj_fail(), kFailX, kFailY},
                   {&obj_restart(), kRetryX, kRetryY},
                   {&obj_main(), kMainX, kMainY}}));
  // The level select: the page's 50 buttons fill the screen from y 96 down; the controller's
  // two lines of text stand on the backdrop's chocolate header, between the page arrows. No
  // decoration moves here: there is no place where it would pass behind neither a text nor a
  // button.
  w.add_room(room(kLevelSelect, "level select",
                  {{&levels_backdrop(), 0, 0},
                   {&Levels(), 240, 40},
                   {&obj_bal(), 40, 40},
                   {&obj_jobb(), 440, 40}}));
}

}  // namespace game
