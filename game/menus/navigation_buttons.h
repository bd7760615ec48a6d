#pragma once

#include "runtime/world.h"

namespace game {

// The buttons that lead from screen to screen, and the one that ends the game.

// The play button, the only way into the level select. Its creation takes away network A's
// banner, which a level button may have added, each time its screen is entered.
const rt::ObjectType& obj_play();
// To the credits screen.
const rt::ObjectType& obj_credits();
// To the reset confirmation.
const rt::ObjectType& obj_resetall();
// Back to the main menu, by a tap or by the device back key's release.
const rt::ObjectType& obj_back();
// The reset confirmation's no: back to the main menu with nothing reset.
const rt::ObjectType& obj_no();
// Ends the run at once; nothing is written.
const rt::ObjectType& obj_exit();

}  // namespace game
