#pragma once

#include <cstdint>

#include "game/game.h"

namespace game {

// Every launch on a phone replaces the game's pending reminders with three new ones, due one
// week, two weeks and one calendar month from now.
void schedule_reminders(Game& game);

// `t` plus one calendar month; a day past the end of the next month falls on its last day.
std::int64_t add_one_month(std::int64_t t);

}  // namespace game
