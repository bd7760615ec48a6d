#pragma once

#include "runtime/world.h"

namespace game {

// Level 1's intro screen: keeps the input lock on until the first press anywhere, then hands
// over to the tutorial pointer.
const rt::ObjectType& obj_maintutor();
// The pointer over level 1's holder, gone at the next press anywhere.
const rt::ObjectType& touchobj();
// The overlays of levels 4, 7 and 10, drawn behind the board's pieces; tutor3 goes by itself
// after 60 frames.
const rt::ObjectType& tutorial1();
const rt::ObjectType& tutor2();
const rt::ObjectType& tutor3();

inline constexpr double kPointerX = 242, kPointerY = 510;  // level 1's only holder

}  // namespace game
