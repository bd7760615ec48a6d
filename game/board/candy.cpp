#include "game/board/candy.h"

#include "game/board/holders.h"
#include "game/game.h"

namespace game {

namespace {

// The bounds are strict and lopsided: 15 pixels past the left and top edges, 50 past the right
// and bottom ones.
bool out_of_room(const rt::World& w, const rt::Instance& c) {
  return c.x < -15 || c.x > w.room_width() + 50 || c.y < -15 || c.y > w.room_height() + 50;
}

void hit(rt::World& w, rt::Instance& self, rt::Instance& holder) {
  w.destroy(self);
  take_hit(w, holder);
}

}  // namespace

const rt::ObjectType& obj_candy() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t{"obj_candy"};
    t.sprite = "spr_candy";
    t.depth = -10;
    t.hit_box = {kCandyHalf, kCandyHalf, kCandyHalf, kCandyHalf};
    t.on_create = [](rt::World& w, rt::Instance&) { ctx(w).global.candies += 1; };
    t.on_destroy = [](rt::World& w, rt::Instance&) { ctx(w).global.candies -= 1; };
    t.on_step = [](rt::World& w, rt::Instance& self) {
      self.image_angle += 3;
      if (out_of_room(w, self)) w.destroy(self);
    };
    t.on_collision = {{&verybig_obj(), hit}, {&medium_obj(), hit}, {&little_obj(), hit},
                      {&big_obj(), hit}};
    return t;
  }();
  return type;
}

}  // namespace game
