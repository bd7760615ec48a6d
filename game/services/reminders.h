#pragma once

#include <cstdint>

#include "game/game.h"

namespace game {

// Every launch on a phone replaces the game's pending reminders with three new ones, due one
// week, two weeks and one calendar month from now.
void schedule_reminders(Game& game);

// The start-up controller's notification handler: a failure gives one debug line, a
// registration nothing, and a reminder with a known tag its coin reward, then a `save`.
void on_notification(rt::World& world, rt::Instance& self, const rt::Notification& n);

// `t` plus one calendar month; a day past the end of the next month falls on its last day.
std::int64_t add_one_month(std::int64_t t);

}  // namespace game
