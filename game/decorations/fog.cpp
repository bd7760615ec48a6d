#include "game/decorations/fog.h"

namespace game {

namespace {

inline constexpr double kLeft = 180, kRight = 0;

// Every stretch begins the same way: a heading, a fresh speed, and the other timer wound up
// for the turn that ends the stretch.
void drift(rt::World& w, rt::Instance& self, double direction, int next_timer) {
  self.direction = direction;
  self.speed = w.random().range(kFogSlowest, kFogFastest);
  self.timer[next_timer] = kFogStretch;
}

// Timer 0 ends the first heading's stretch and timer 1 the other's, so the two alternate for
// as long as the fog exists.
rt::ObjectType fog(const char* name, double first, double second) {
  rt::ObjectType t{name};
  t.sprite = "spr_fog";
  t.depth = 800;  // over the backdrop and the clouds, under every button and title
  t.on_create = [first](rt::World& w, rt::Instance& self) { drift(w, self, first, 0); };
  t.on_timer[0] = [second](rt::World& w, rt::Instance& self) { drift(w, self, second, 1); };
  t.on_timer[1] = [first](rt::World& w, rt::Instance& self) { drift(w, self, first, 0); };
  return t;
}

}  // namespace

const rt::ObjectType& obj_fog1() {
  static const rt::ObjectType type = fog("obj_fog1", kLeft, kRight);
  return type;
}

const rt::ObjectType& obj_fog2() {
  static const rt::ObjectType type = fog("obj_fog2", kRight, kLeft);
  return type;
}

}  // namespace game
