#include "game/flow/skip.h"

#include "game/flow/gameplay.h"
#include "game/game.h"
#include "game/progress/progress_files.h"
#include "game/rooms.h"

namespace game {

namespace {

void tap(rt::World& w, rt::Instance& self) {
  Game& game = ctx(w);
  const int melyik = w.random().range(0, 1);
  self.fields["melyik"] = melyik;
  if (melyik == 0)
    game.services.ad_b->show_interstitial();
  else
    game.services.ad_a->show_interstitial();
  self.fields["tex"] = 1;
  self.timer[0] = kSkipDelay;
}

void skip(rt::World& w, rt::Instance&) {
  Globals& g = ctx(w).global;
  g.stars[g.level_num] = 4;
  g.level_num += 1;  // no next-level gate: a skip moves on from any level
  save(w);
  starsave(w);
  w.goto_room(kGameRoom);
}

void draw(rt::World& w, rt::Instance& self) {
  const Globals& g = ctx(w).global;
  w.canvas().text("font0", self.field("tex") == 0 ? "Skip level" : "Fetching ad", self.x, self.y,
                  g.c_choco, rt::HAlign::center, rt::VAlign::middle);
}

}  // namespace

const rt::ObjectType& obj_skip() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t{"obj_skip"};
    t.sprite = "spr_skip";  // not drawn: it gives the tap area
    t.depth = -30;
    t.tap_box = {80, 32, 80, 32};
    t.on_create = [](rt::World& w, rt::Instance& self) {
      self.fields["tex"] = 0;
      self.fields["melyik"] = 0;
      // The star values end at level 600: past it there is no level to mark skipped.
      if (ctx(w).global.level_num >= kEndOfContentLevel) w.destroy(self);
    };
    t.on_tap = tap;
    t.on_timer[0] = skip;
    t.on_draw = draw;
    return t;
  }();
  return type;
}

bool skip_under_way(const rt::World& world) {
  for (const rt::Instance* skip : world.instances_of(obj_skip()))
    if (skip->timer[0] > 0) return true;
  return false;
}

}  // namespace game
