#include "game/decorations/title_lines.h"

#include <cmath>

#include "game/menus/button_look.h"

namespace game {

namespace {

inline constexpr double kGlide = 0.1;  // the share of the remaining way taken each frame

rt::Handler glide_to(double tx, double ty) {
  return [tx, ty](rt::World&, rt::Instance& self) {
    if (std::abs(self.x - tx) <= kTitleCloseEnough && std::abs(self.y - ty) <= kTitleCloseEnough)
      return;
    self.x -= (self.x - tx) * kGlide;
    self.y -= (self.y - ty) * kGlide;
  };
}

// The name is centred on the middle of the picture, wherever the picture's origin lies.
void draw_name(rt::World& w, rt::Instance& self) {
  draw_own_sprite(w, self);
  const rt::SpriteInfo* s = w.sprites().find(self.type->sprite);
  if (!s) return;
  const double cx = self.x - s->origin_x + s->width / 2.0;
  const double cy = self.y - s->origin_y + s->height / 2.0;
  w.canvas().text("font2", "Toffelix", cx, cy, kInk, rt::HAlign::center, rt::VAlign::middle);
}

rt::ObjectType title_line(const char* name, const char* sprite, double ty) {
  rt::ObjectType t{name};
  t.sprite = sprite;
  t.depth = 100;  // over the backdrop, clouds and fog; no button stands where it rests
  t.on_step = glide_to(kTitleX, ty);
  return t;
}

}  // namespace

const rt::ObjectType& obj_title1() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t = title_line("obj_title1", "spr_title1", kTitle1Y);
    t.on_draw = draw_name;
    return t;
  }();
  return type;
}

const rt::ObjectType& obj_title2() {
  static const rt::ObjectType type = title_line("obj_title2", "spr_title2", kTitle2Y);
  return type;
}

}  // namespace game
