/*
 * Builds menu buttons and draws their pictures and labels, taking sizes from the sprite table.
 * menu_button installs a handler that draws the picture, then the label; a button with its own
 * handler, such as the sound button, calls the drawing helpers itself.
 */
#include "game/menus/button_look.h"

#include "game/art/sprites.h"

namespace game {

namespace {

// Room between the bottom of a picture and the middle of its label.
inline constexpr double kLabelGap = 14;

}  // namespace

rt::HalfBox tap_box_of(const std::string& sprite) {
  const rt::SpriteInfo* s = sprites().find(sprite);
  if (!s) return {};
  // Distances from the origin to the left, top, right and bottom edges: a 100 by 60 picture with
  // origin (50, 20) gives 50, 20, 50, 40, which puts its label's middle at y + 54.
  return {static_cast<double>(s->origin_x), static_cast<double>(s->origin_y),
          static_cast<double>(s->width - s->origin_x),
          static_cast<double>(s->height - s->origin_y)};
}

void draw_own_sprite(rt::World& w, const rt::Instance& self) {
  draw_sprite_as(w, self, self.type->sprite);
}

void draw_sprite_as(rt::World& w, const rt::Instance& self, std::string_view sprite) {
  w.canvas().sprite(sprite, static_cast<int>(self.image_index), self.x, self.y, self.image_xscale,
                    self.image_yscale, self.image_angle, self.image_blend, self.image_alpha);
}

void draw_label(rt::World& w, const std::string& sprite, const std::string& label, double x,
                double y) {
  w.canvas().text("font0", label, x, y + tap_box_of(sprite).bottom + kLabelGap, kInk,
                  rt::HAlign::center, rt::VAlign::middle);
}

rt::ObjectType menu_button(const char* name, const char* sprite, const char* label) {
  rt::ObjectType t{name};
  t.sprite = sprite;
  t.tap_box = tap_box_of(sprite);
  const std::string text = label;
  // With an empty label no draw handler is set, and the runtime draws the picture.
  if (!text.empty()) {
    t.on_draw = [text](rt::World& w, rt::Instance& self) {
      draw_own_sprite(w, self);
      draw_label(w, self.type->sprite, text, self.x, self.y);
    };
  }
  return t;
}

}  // namespace game
