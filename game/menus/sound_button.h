#pragma once

#include "runtime/world.h"

namespace game {

// The sound button of the main menu. Each time its screen is entered it stops every sound and,
// with the sound on, starts the music again from its beginning. A tap switches the setting
// (starting the music, or stopping every sound) and saves it. Its picture is the same whether
// the sound is on or off.
const rt::ObjectType& obj_sound();

inline constexpr const char* kMusic = "music";
inline constexpr int kMusicPriority = 10;

}  // namespace game
