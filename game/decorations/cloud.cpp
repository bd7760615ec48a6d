#include "game/decorations/cloud.h"

#include "game/game.h"

namespace game {

namespace {

inline constexpr const char* kPicture = "spr_cloud";

void pick_frame(rt::World& w, rt::Instance& self) { self.image_index = w.random().range(0, 2); }

void create(rt::World& w, rt::Instance& self) {
  self.image_speed = 0;
  pick_frame(w, self);
  self.direction = 180;
  self.speed = w.random().range(kCloudSlowest, kCloudFastest);
}

// The width comes from what the platform reports for the display, not from the room, so on a
// wider display the cloud still re-enters from out of sight.
void step(rt::World& w, rt::Instance& self) {
  if (self.x >= kCloudWrapX) return;
  self.x = ctx(w).services.device.display_width + w.sprite_width(kPicture);
  pick_frame(w, self);
}

}  // namespace

const rt::ObjectType& obj_cloud() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t{"obj_cloud"};
    t.sprite = kPicture;
    t.depth = 900;  // just over the backdrop, behind everything else
    t.on_create = create;
    t.on_step = step;
    return t;
  }();
  return type;
}

}  // namespace game
