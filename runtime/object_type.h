#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

class World;
struct Instance;

using Handler = std::function<void(World&, Instance&)>;
using CollisionHandler = std::function<void(World&, Instance& self, Instance& other)>;
// The platform's asynchronous notification callback: a map of texts ("type", "status", ...).
using Notification = std::map<std::string, std::string>;
using NotificationHandler = std::function<void(World&, Instance&, const Notification&)>;

inline constexpr int kTimerCount = 12;

// A box around an instance's (x, y): |px - x| < half_width etc. Used for taps (tap_box) and for
// contacts (hit_box). An empty box (0 x 0) takes no taps and meets nothing.
struct HalfBox {
  double left = 0, top = 0, right = 0, bottom = 0;  // extents from (x, y), all >= 0
  bool empty() const { return left + right <= 0 || top + bottom <= 0; }
};

// An object type: its name, picture, boxes and event handlers. Handlers that are empty are simply
// not called. The runtime never looks inside the game's handlers; the rules of when each runs are
// World's (see world.h).
struct ObjectType {
  std::string name;
  std::string sprite;       // picture drawn by default (when there is no draw handler)
  double image_speed = 0;   // default frames advanced per game frame
  int depth = 0;            // drawing order: higher depth is drawn first (further back)
  int step_priority = 0;    // steps run in ascending priority, then creation order
  HalfBox tap_box;          // where a release counts as a tap on an instance of this type
  HalfBox hit_box;          // where it meets other instances

  Handler on_create, on_destroy, on_step, on_draw;
  // A second drawing of each instance, at its own depth, for a type whose parts stand at
  // different heights among the other instances: the in-game display's frame lies behind the
  // pieces while its texts stand in front of them. It runs in the same drawing pass as every
  // on_draw, ordered with them by depth; at an equal depth after the instance's own on_draw.
  int front_depth = 0;
  Handler on_draw_front;
  Handler on_tap;              // a release over the instance's tap box
  Handler on_press_anywhere;   // any press, wherever it lands
  Handler on_release_anywhere;
  Handler on_back_held;        // every frame while the device back key is down
  Handler on_back_released;
  Handler on_room_start;
  NotificationHandler on_notification;
  std::array<Handler, kTimerCount> on_timer;
  // Contacts: this type's handler for meeting an instance of the named type.
  std::vector<std::pair<const ObjectType*, CollisionHandler>> on_collision;
};

}  // namespace rt
