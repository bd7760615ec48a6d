/*
 * One builder makes both arrows, which differ in their step and the turned picture. A tap changes
 * the shared page number first and then restarts the room, so the layout runs again with the new
 * page.
 */
#include "game/levelselect/page_arrows.h"

#include "game/game.h"
#include "game/levelselect/pack_gates.h"
#include "game/menus/button_look.h"

namespace game {

namespace {

rt::ObjectType arrow(const char* name, int step) {
  rt::ObjectType t{name};
  t.sprite = "spr_arrow";
  t.tap_box = tap_box_of(t.sprite);
  t.on_tap = [step](rt::World& w, rt::Instance&) {
    int& page = ctx(w).global.page;
    // The remainder of a negative number is negative in C++, so the page count is added before a
    // second remainder: back from page 0, -1 % 12 is -1, and -1 + 12 gives 11.
    page = ((page + step) % kPageCount + kPageCount) % kPageCount;
    w.restart_room();
  };
  return t;
}

}  // namespace

const rt::ObjectType& obj_jobb() {
  static const rt::ObjectType t = arrow("obj_jobb", 1);
  return t;
}

const rt::ObjectType& obj_bal() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t = arrow("obj_bal", -1);
    t.on_create = [](rt::World&, rt::Instance& self) { self.image_angle = 180; };
    return t;
  }();
  return type;
}

}  // namespace game
