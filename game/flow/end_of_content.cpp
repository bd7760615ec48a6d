#include "game/flow/end_of_content.h"

#include "game/rooms.h"

namespace game {

const rt::ObjectType& obj_sorry() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t{"obj_sorry"};
    t.sprite = "spr_sorry";
    t.depth = -40;  // over the in-game display: the end of content, not the counters, is shown
    t.on_release_anywhere = [](rt::World& w, rt::Instance&) { w.goto_room(kMainMenu); };
    return t;
  }();
  return type;
}

}  // namespace game
