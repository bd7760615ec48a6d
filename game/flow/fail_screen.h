#pragma once

#include "runtime/world.h"

namespace game {

// The fail controller: its creation plays the fail sound, extends the fail streak, ends the win
// streak, writes the progress file on a new fail record and removes the in-game display. Its
// destruction sends the game to the game room and runs the interstitial hook.
const rt::ObjectType& obj_fail();
// The retry button: back to the game room with the failed level, and nothing else.
const rt::ObjectType& obj_restart();
// The main-menu button: removes the screen's objects, then asks for the main menu.
const rt::ObjectType& obj_main();

inline constexpr double kFailX = 240, kFailY = 400;
inline constexpr double kRetryX = 240, kRetryY = 610;
inline constexpr double kMainX = 240, kMainY = 710;

}  // namespace game
