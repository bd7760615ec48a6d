#include "game/board/holders.h"

#include "game/board/candy.h"
#include "game/game.h"
#include "game/progress/stored_totals.h"

namespace game {

namespace {

constexpr rt::Rgb kBurstSmoke{194, 170, 114};

// One size smaller: the next kind takes the holder's place, or a little holder bursts.
void make_smaller(rt::World& w, rt::Instance& holder) {
  int size = holder_size(*holder.type);
  if (size > 1) w.create(holder_of_size(size - 1), holder.x, holder.y);
  w.destroy(holder);
}

// The burst: four candies out along the holder's row and column, one burst fewer needed.
void burst(rt::World& w, rt::Instance& self) {
  for (double direction : {0.0, 90.0, 180.0, 270.0}) {
    rt::Instance& candy = w.create(obj_candy(), self.x, self.y);
    candy.direction = direction;
    candy.speed = kCandySpeed;
  }
  ctx(w).global.candy_num -= 1;
  w.create_effect(rt::EffectKind::smoke, rt::EffectSize::large, self.x, self.y, kBurstSmoke);
}

// A tap counts only while nothing flies and the input lock is off; the taps left are not
// tested here (the game monitor decides the level before input is read each frame).
void tap(rt::World& w, rt::Instance& self) {
  Game& game = ctx(w);
  Globals& global = game.global;
  const bool little = self.is(little_obj());
  if (global.candies == 0) {
    const bool medium = self.is(medium_obj());
    make_smaller(w, self);
    global.touch -= 1;
    global.touched += 1;
    global.points += 10;
    add_to_total(global.allpoints, 10);
    if (medium) global.combo += 1;
    if (global.combo > global.maxcombo) global.maxcombo = global.combo;
    global.combo = 0;
  }
  if (little && global.zene == 1) game.services.sound->play("woo", 10, false);
}

void start_animation(rt::World&, rt::Instance& self) { self.image_speed = 0.3; }

rt::ObjectType holder_type(const char* name, const char* sprite, bool bursts) {
  rt::ObjectType t{name};
  t.sprite = sprite;
  t.tap_box = {kHolderTapHalf, kHolderTapHalf, kHolderTapHalf, kHolderTapHalf};
  t.hit_box = {kHolderHalf, kHolderHalf, kHolderHalf, kHolderHalf};
  t.on_create = start_animation;
  t.on_tap = tap;
  if (bursts) t.on_destroy = burst;
  return t;
}

}  // namespace

const rt::ObjectType& little_obj() {
  static const rt::ObjectType t = holder_type("little_obj", "spr_little", true);
  return t;
}
const rt::ObjectType& medium_obj() {
  static const rt::ObjectType t = holder_type("medium_obj", "spr_medium", false);
  return t;
}
const rt::ObjectType& big_obj() {
  static const rt::ObjectType t = holder_type("big_obj", "spr_big", false);
  return t;
}
const rt::ObjectType& verybig_obj() {
  static const rt::ObjectType t = holder_type("verybig_obj", "spr_verybig", false);
  return t;
}

const rt::ObjectType& no_obj() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t{"no_obj"};
    t.sprite = "spr_no";
    t.depth = 5;
    return t;
  }();
  return type;
}

int holder_size(const rt::ObjectType& type) {
  if (&type == &little_obj()) return 1;
  if (&type == &medium_obj()) return 2;
  if (&type == &big_obj()) return 3;
  if (&type == &verybig_obj()) return 4;
  return 0;
}

const rt::ObjectType& holder_of_size(int size) {
  switch (size) {
    case 1: return little_obj();
    case 2: return medium_obj();
    case 3: return big_obj();
    default: return verybig_obj();
  }
}

void take_hit(rt::World& w, rt::Instance& holder) {
  Globals& global = ctx(w).global;
  const bool medium = holder.is(medium_obj());
  make_smaller(w, holder);
  global.points += 15;
  add_to_total(global.allpoints, 15);
  if (!medium) global.combo += 1;
}

}  // namespace game
