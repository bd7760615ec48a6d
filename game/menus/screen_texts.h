#pragma once

#include "runtime/world.h"

namespace game {

// The menu screens' backdrop: the menu background picture behind everything else.
const rt::ObjectType& menu_backdrop();

// The level select's backdrop: a pale picture under a chocolate header, behind everything else.
const rt::ObjectType& levels_backdrop();

// The credits screen's words: who made the game, and the font and libraries it ships with
// under their licences. Place it at (240, 0); the lines are centred on its x.
const rt::ObjectType& credits_text();

// The reset confirmation's question, what a reset clears, and the yes button's label. Place it
// at the yes button's place; the question is centred on the screen.
const rt::ObjectType& reset_text();

}  // namespace game
