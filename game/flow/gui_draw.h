#pragma once

#include "runtime/color.h"
#include "runtime/world.h"

namespace game {

// The in-game display: the level's points, taps left, combo, taps made, level number and pack,
// drawn as text every frame in front of the board's pieces, on its frame (two bars) drawn behind
// them. Only the display draws the frame, so a screen without its numbers shows none.
const rt::ObjectType& gui_draw();

// The dark chocolate of the display's two bars (the pictures spr_gui_top and spr_gui_bottom),
// which rings the display's texts too.
inline constexpr rt::Rgb kDisplayOutline{54, 26, 41};

}  // namespace game
