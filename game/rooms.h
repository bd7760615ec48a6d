#pragma once

#include "runtime/world.h"

namespace game {

inline constexpr const char* kGameRoom = "room0";
inline constexpr const char* kMainMenu = "room1";
inline constexpr const char* kCreditsRoom = "room2";
inline constexpr const char* kResetRoom = "room4";
inline constexpr const char* kWinRoom = "room5";
inline constexpr const char* kFailRoom = "room6";
inline constexpr const char* kLevelSelect = "room7";

// Every screen of the game: what stands in it, in creation order, and the screen view its
// creation code sends.
void add_rooms(rt::World& world);

}  // namespace game
