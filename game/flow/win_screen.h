#pragma once

#include <optional>

#include "runtime/world.h"

namespace game {

// The win controller: its creation scores the win (stars by the taps left, the stars file, the
// pack points, the applause, the streaks and the win record); it shows the stars and the two
// score lines. Its destruction sends the game to the game room and runs the interstitial hook.
const rt::ObjectType& obj_win();
// Moves on to the next level when the stars collected meet the next-level gate, else lays the
// same level again.
const rt::ObjectType& obj_next();
// Moves on to the next level without a gate and leaves for the main menu.
const rt::ObjectType& obj_main_win();

// The star value a win earns with `taps_left`: 3 for two or more, 2 for one, 1 for none.
int stars_for_taps_left(int taps_left);
// The stars collected that moving on from `level` needs; nullopt where the gate is never met.
std::optional<int> next_level_gate(int level);

// Where the screen's objects stand: the stars card over the middle, the buttons below it.
inline constexpr double kWinX = 240, kWinY = 400;
inline constexpr double kNextX = 240, kNextY = 610;
inline constexpr double kMainWinX = 240, kMainWinY = 710;

}  // namespace game
