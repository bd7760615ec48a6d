#pragma once

#include "runtime/sprites.h"

namespace game {

// Every picture of the game: name, frames, size and origin. The art in assets/art must match it
// (a test checks every SVG against this table).
const rt::SpriteCatalogue& sprites();

// The ten in-game backgrounds, by the index the background decoration draws.
inline constexpr const char* kBackgrounds[10] = {"ingame",  "ingame2", "ingame3", "ingame4",
                                                 "ingame5", "ingame6", "ingame7", "ingame8",
                                                 "ingame9", "ingame10"};

}  // namespace game
