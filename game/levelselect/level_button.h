#pragma once

#include "runtime/world.h"

namespace game {

// A level button of the level select; its field "num" is the level it stands for (1-600), set
// by the level-select controller right after it makes the button.
//
// Every tap adds network A's banner and sends the "levelselect" event, whether or not the level
// opens; the level opens when it has been reached and the page's select gate is met. Every
// frame it draws its picture with its tint, the level number and the star mark, and works the
// tint out anew, so the tint follows the highest level reached and the stars collected.
const rt::ObjectType& obj_levelchoose();

// Makes the button for level `num` at (x, y), with its tint already worked out.
rt::Instance& make_level_button(rt::World& world, int num, double x, double y);

inline constexpr double kStarMarkRise = 25;  // the star mark stands this far above the number

}  // namespace game
