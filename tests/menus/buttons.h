#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "headless/session.h"

namespace menus_testing {

// The instances of the current room whose type bears `name`, in creation order.
inline std::vector<rt::Instance*> all_named(headless::Session& s, std::string_view name) {
  std::vector<rt::Instance*> out;
  for (rt::Instance* i : s.world().all_instances())
    if (i->type->name == name) out.push_back(i);
  return out;
}

inline rt::Instance* named(headless::Session& s, std::string_view name) {
  auto all = all_named(s, name);
  return all.empty() ? nullptr : all.front();
}

// The middle of an instance's tap area, where a player's thumb lands.
struct Point {
  double x, y;
};
inline Point centre_of(const rt::Instance& i) {
  const rt::HalfBox& b = i.type->tap_box;
  return {i.x + (b.right - b.left) / 2, i.y + (b.bottom - b.top) / 2};
}

// Taps the middle of the first button of that type, as a player would; false when the current
// room has none.
inline bool tap_button(headless::Session& s, std::string_view name) {
  rt::Instance* i = named(s, name);
  if (!i) return false;
  const Point p = centre_of(*i);
  s.tap(p.x, p.y);
  return true;
}

// The level-select button that stands for `num`, or nullptr.
inline rt::Instance* level_button(headless::Session& s, int num) {
  for (rt::Instance* i : all_named(s, "obj_levelchoose"))
    if (i->field("num") == num) return i;
  return nullptr;
}

inline bool tap_level(headless::Session& s, int num) {
  rt::Instance* i = level_button(s, num);
  if (!i) return false;
  const Point p = centre_of(*i);
  s.tap(p.x, p.y);
  return true;
}

}  // namespace menus_testing
