#include "game/flow/tutorials.h"

#include "game/flow/gameplay.h"
#include "game/flow/gui_draw.h"
#include "game/game.h"
#include "game/services/achievements.h"

namespace game {

const rt::ObjectType& obj_maintutor() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t{"obj_maintutor"};
    t.sprite = "spr_maintutor";
    t.depth = -100;
    t.on_create = [](rt::World& w, rt::Instance&) { ctx(w).global.candies = kInputLock; };
    // The level start and the monitor both leave the display out at level 1, so it is added here.
    t.on_destroy = [](rt::World& w, rt::Instance&) {
      w.create(gui_draw(), 0, 0);
      w.create(touchobj(), kPointerX, kPointerY);
    };
    // The pointer made while this press is handled does not receive the same press, so it
    // waits for the next one.
    t.on_press_anywhere = [](rt::World& w, rt::Instance& self) {
      w.destroy(self);
      w.create(gameplay(), 0, 0);
      // Both of the monitor's end-of-level tests need candies at 0, so neither can pass until this
      // release.
      ctx(w).global.candies = 0;
    };
    return t;
  }();
  return type;
}

const rt::ObjectType& touchobj() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t{"touchobj"};
    t.sprite = "spr_pointer";
    t.depth = -60;
    t.on_press_anywhere = [](rt::World& w, rt::Instance& self) {
      post_first_tap(ctx(w));
      w.destroy(self);
    };
    return t;
  }();
  return type;
}

namespace {

// The overlays lie across the bottom row of the board, so they are drawn behind the board's
// pieces (over the background and the display's frame): every holder on that row stays wholly
// in sight, and each overlay's drawing keeps to the places its level leaves free there.
constexpr int kOverlayDepth = 7;  // behind every piece, in front of the display's frame (10)

rt::ObjectType overlay(const char* name, const char* sprite) {
  rt::ObjectType t{name};
  t.sprite = sprite;
  t.depth = kOverlayDepth;
  return t;
}

}  // namespace

const rt::ObjectType& tutorial1() {
  static const rt::ObjectType t = overlay("tutorial1", "spr_tutorial1");
  return t;
}

const rt::ObjectType& tutor2() {
  static const rt::ObjectType t = overlay("tutor2", "spr_tutorial2");
  return t;
}

const rt::ObjectType& tutor3() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t = overlay("tutor3", "spr_tutorial3");
    t.on_create = [](rt::World&, rt::Instance& self) { self.timer[0] = 60; };
    t.on_timer[0] = [](rt::World& w, rt::Instance& self) { w.destroy(self); };
    return t;
  }();
  return type;
}

}  // namespace game
