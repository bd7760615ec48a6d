#pragma once

#include <string>
#include <string_view>

#include "runtime/world.h"

namespace game {

// The ink of the menu screens' words: the dark outline colour of the button pictures, which
// reads well on the light menu background.
inline constexpr rt::Rgb kInk{107, 45, 74};

// The tap area of a picture: the whole picture around its origin, so a button takes a tap
// exactly where the player sees it.
rt::HalfBox tap_box_of(const std::string& sprite);

// A menu button: its picture, a tap area that matches it and, when `label` is not empty, the
// label drawn in font0 just below the picture (the pictures hold no words). Handlers are the
// caller's to add.
rt::ObjectType menu_button(const char* name, const char* sprite, const char* label);

// Draws an instance's picture as the runtime would without a draw handler.
void draw_own_sprite(rt::World& world, const rt::Instance& self);
// The same with another picture of the same size in place of its type's own.
void draw_sprite_as(rt::World& world, const rt::Instance& self, std::string_view sprite);
// Draws a button's label below its picture, for a button of `sprite` standing at (x, y).
void draw_label(rt::World& world, const std::string& sprite, const std::string& label, double x,
                double y);

}  // namespace game
