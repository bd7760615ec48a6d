/*
 * Builds the menu buttons that change the room from one helper, which joins the common button look
 * to a tap handler for a fixed target. Buttons that need more, such as a creation step or a key
 * handler, add it to the helper's result before the type is stored. The exit button has no target
 * room, so it starts from the plain menu button.
 */
#include "game/menus/navigation_buttons.h"

#include "game/game.h"
#include "game/menus/button_look.h"
#include "game/rooms.h"

namespace game {

namespace {

rt::ObjectType goes_to(const char* name, const char* sprite, const char* label, const char* room) {
  rt::ObjectType t = menu_button(name, sprite, label);
  // Only the pointer is captured, so the room name must live as long as the type does.
  t.on_tap = [room](rt::World& w, rt::Instance&) { w.goto_room(room); };
  return t;
}

}  // namespace

const rt::ObjectType& obj_play() {
  static const rt::ObjectType type = [] {
    // The empty label leaves this type without a draw handler, so its picture appears with no
    // words below it.
    rt::ObjectType t = goes_to("obj_play", "spr_icon_play", "", kLevelSelect);
    t.on_create = [](rt::World& w, rt::Instance&) { ctx(w).services.ad_a->remove_banner(); };
    return t;
  }();
  return type;
}

const rt::ObjectType& obj_credits() {
  static const rt::ObjectType t =
      goes_to("obj_credits", "spr_icon_credits", "Credits", kCreditsRoom);
  return t;
}

const rt::ObjectType& obj_resetall() {
  static const rt::ObjectType t = goes_to("obj_resetall", "spr_icon_reset", "Reset", kResetRoom);
  return t;
}

const rt::ObjectType& obj_back() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t = goes_to("obj_back", "spr_icon_back", "Back", kMainMenu);
    // The key's handler is separate from the tap's, so a change of target has to be made in both.
    t.on_back_released = [](rt::World& w, rt::Instance&) { w.goto_room(kMainMenu); };
    return t;
  }();
  return type;
}

const rt::ObjectType& obj_no() {
  static const rt::ObjectType t = goes_to("obj_no", "spr_icon_no", "No", kMainMenu);
  return t;
}

const rt::ObjectType& obj_exit() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t = menu_button("obj_exit", "spr_icon_exit", "Exit");
    t.on_tap = [](rt::World& w, rt::Instance&) { w.end_game(); };
    return t;
  }();
  return type;
}

}  // namespace game
