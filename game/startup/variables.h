#pragma once

#include "runtime/world.h"

namespace game {

// The start-up controller: its creation prepares the game state once per launch, before any
// screen uses it. It is persistent, so it is there whenever a notification arrives.
const rt::ObjectType& variables();

// The level-select page that shows a level: 50 levels a page, pages 0-11.
int page_of_level(int levelsave);
// The stars collected: every star value but 4 (skipped) counts.
int star_total(const int* stars, int count);

}  // namespace game
