/*
 * Joins the common button look to taps that pass the game on to the rating and sharing routines.
 * No result is kept and no game state is changed here.
 */
#include "game/menus/share_buttons.h"

#include "game/game.h"
#include "game/menus/button_look.h"
#include "game/services/sharing.h"

namespace game {

const rt::ObjectType& obj_rate() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t = menu_button("obj_rate", "spr_icon_rate", "Rate");
    t.on_tap = [](rt::World& w, rt::Instance&) { show_rating_prompt(ctx(w)); };
    return t;
  }();
  return type;
}

// Both share buttons send the Android store page, on every system.
const rt::ObjectType& obj_facebook() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t = menu_button("obj_facebook", "spr_icon_facebook", "Share");
    t.on_tap = [](rt::World& w, rt::Instance&) {
      Game& game = ctx(w);
      // The link is read from the settings at each tap, not stored when the type is built.
      SHARE_Facebook(game, game.services.settings->share_store_link);
    };
    return t;
  }();
  return type;
}

// Despite the name, both the picture and the tap of this button belong to Twitter; unlike the
// Facebook button it passes no link of its own.
const rt::ObjectType& obj_google() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t = menu_button("obj_google", "spr_icon_twitter", "Share");
    t.on_tap = [](rt::World& w, rt::Instance&) { SHARE_Twitter(ctx(w)); };
    return t;
  }();
  return type;
}

}  // namespace game
