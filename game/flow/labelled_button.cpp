#include "game/flow/labelled_button.h"

#include <string>

#include "game/art/sprites.h"
#include "game/menus/button_look.h"

namespace game {

rt::ObjectType labelled_button(const char* name, const char* sprite, const char* label) {
  rt::ObjectType t{name};
  t.sprite = sprite;
  if (const rt::SpriteInfo* info = sprites().find(sprite))
    t.tap_box = {static_cast<double>(info->origin_x), static_cast<double>(info->origin_y),
                 static_cast<double>(info->width - info->origin_x),
                 static_cast<double>(info->height - info->origin_y)};
  std::string text = label;
  t.on_draw = [text](rt::World& w, rt::Instance& self) {
    draw_own_sprite(w, self);
    w.canvas().text("font0", text, self.x, self.y, kInk, rt::HAlign::center,
                    rt::VAlign::middle);
  };
  return t;
}

}  // namespace game
