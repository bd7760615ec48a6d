#pragma once

#include "runtime/world.h"

namespace game {

// The level-select controller. Its creation lays out the page `global.page`: 50 level buttons,
// five columns at x 40-440 and ten rows at y 128-758, numbered left to right, then top to bottom.
// It draws the pack's title 5 pixels above its place and "Stars collected: " with the stars
// collected and the page's denominator 20 pixels below, and while the device back key is held
// it leads to the main menu.
const rt::ObjectType& Levels();

}  // namespace game
