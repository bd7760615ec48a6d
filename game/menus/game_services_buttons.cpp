/*
 * Each button is a labelled menu button whose tap hands over to the game services object, looked
 * up through the world at the moment of the tap. The types are built once, on first use, and
 * shared by later callers.
 */
#include "game/menus/game_services_buttons.h"

#include "game/game.h"
#include "game/menus/button_look.h"

namespace game {

const rt::ObjectType& obj_achievements() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t = menu_button("obj_achievements", "spr_icon_achievements", "Awards");
    t.on_tap = [](rt::World& w, rt::Instance&) {
      ctx(w).services.game_services->show_achievements();
    };
    return t;
  }();
  return type;
}

const rt::ObjectType& obj_leaderboard() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t = menu_button("obj_leaderboard", "spr_icon_leaderboard", "Scores");
    t.on_tap = [](rt::World& w, rt::Instance&) {
      ctx(w).services.game_services->show_leaderboards();
    };
    return t;
  }();
  return type;
}

}  // namespace game
