#include "game/levelselect/level_button.h"

#include <string>

#include "game/game.h"
#include "game/levelselect/pack_gates.h"
#include "game/menus/button_look.h"
#include "game/rooms.h"

namespace game {

namespace {

inline constexpr int kBannerKind = 1;
inline constexpr int kBannerX = 80, kBannerY = 0;

int num_of(const rt::Instance& self) { return static_cast<int>(self.field("num")); }

void tap(rt::World& w, rt::Instance& self) {
  Game& game = ctx(w);
  Globals& g = game.global;
  const int num = num_of(self);
  game.services.ad_a->add_banner(g.bannerId, kBannerKind, kBannerX, kBannerY);
  game.services.analytics->event("levelselect", std::to_string(num));
  if (!level_opens(g, num)) return;  // refused: no message, no sound
  g.level_num = num;
  g.points = 0;
  w.goto_room(kGameRoom);
}

// The star mark by the level's star value: frames 0-2 for one to three stars, frame 3 for a
// skipped level, nothing for a level not won.
void draw_star_mark(rt::World& w, const rt::Instance& self, int star) {
  if (star < 1 || star > 4) return;
  w.canvas().sprite("spr_star", star - 1, self.x, self.y - kStarMarkRise, 1, 1, 0, rt::kWhite, 1);
}

void draw(rt::World& w, rt::Instance& self) {
  const Globals& g = ctx(w).global;
  const int num = num_of(self);
  draw_own_sprite(w, self);
  w.canvas().text("font1", std::to_string(num), self.x, self.y, rt::kBlack, rt::HAlign::center,
                  rt::VAlign::middle);
  self.image_blend = level_tint(g, num);
  draw_star_mark(w, self, num >= 0 && num < kStarCount ? g.stars[num] : 0);
}

}  // namespace

const rt::ObjectType& obj_levelchoose() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t{"obj_levelchoose"};
    t.sprite = "spr_levelbutton";
    t.tap_box = tap_box_of(t.sprite);
    t.on_tap = tap;
    t.on_draw = draw;
    return t;
  }();
  return type;
}

// The draw works the tint out after drawing the picture; working it out here as well keeps a
// locked level from showing untinted in the first frame of a page.
rt::Instance& make_level_button(rt::World& w, int num, double x, double y) {
  rt::Instance& button = w.create(obj_levelchoose(), x, y);
  button.fields["num"] = num;
  button.image_blend = level_tint(ctx(w).global, num);
  return button;
}

}  // namespace game
