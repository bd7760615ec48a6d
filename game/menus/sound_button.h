#pragma once

#include "runtime/world.h"

namespace game {

// The sound button of the main menu. Each time its screen is entered it stops every sound and,
// with the sound on, starts the music again from its beginning. A tap switches the setting
// (starting the music, or stopping every sound) and saves it. Its picture shows the setting:
// kSoundOnPicture while the sound is on, kSoundOffPicture while it is off (both the same size,
// so the tap area stays).
const rt::ObjectType& obj_sound();

inline constexpr const char* kSoundOnPicture = "spr_sound";
inline constexpr const char* kSoundOffPicture = "spr_sound_off";

inline constexpr const char* kMusic = "music";
inline constexpr int kMusicPriority = 10;

}  // namespace game
