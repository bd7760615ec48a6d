#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "runtime/color.h"
#include "runtime/object_type.h"

namespace rt {

using InstanceId = std::uint64_t;

// One instance of an object type in the current room. Directions are degrees counter-clockwise
// with 0 to the right; y grows downward, so direction 90 moves up the screen.
struct Instance {
  const ObjectType* type = nullptr;
  InstanceId id = 0;  // creation order within the run: a larger id was created later
  double x = 0, y = 0;
  double speed = 0, direction = 0;
  double image_index = 0, image_speed = 0;
  double image_angle = 0;  // drawn rotation only: boxes do not turn with it
  double image_xscale = 1, image_yscale = 1, image_alpha = 1;
  Rgb image_blend = kWhite;
  std::array<int, kTimerCount> timer{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::map<std::string, double, std::less<>> fields;  // the object type's own values
  bool alive = true;
  bool persistent = false;  // kept when the room changes

  bool is(const ObjectType& t) const { return type == &t; }
  double field(std::string_view name) const {
    auto it = fields.find(name);
    return it == fields.end() ? 0.0 : it->second;
  }
};

}  // namespace rt
