#pragma once

#include "runtime/world.h"

namespace game {

// The game monitor: every frame, once the last candy of a chain is gone, it sends the game to
// the win or the fail screen, or restarts a level burst past its count; it also posts the
// streak and level achievements.
const rt::ObjectType& gameplay();

// The level start: its creation lays the level of `global.level_num`.
const rt::ObjectType& leveling();

// The in-game restart button; its creation adds the game monitor. Not offered at the end of
// content.
const rt::ObjectType& obj_restart2();

inline constexpr int kEndOfContentLevel = 601;

// Frames (one second) between the rest of a chain that burst more holders than the level
// counts and the monitor's restart of the level.
inline constexpr int kOverBurstRestartDelay = 60;

}  // namespace game
