/*
 * Schedules the come-back reminders at launch and pays out coins when one of them arrives. The two
 * halves are tied by the tags "first_week", "second_week" and "first_month": a tag changed in one
 * place must be changed in the other, or the reward is silently lost.
 */
#include "game/services/reminders.h"

#include "game/progress/progress_files.h"

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>

namespace game {

std::int64_t add_one_month(std::int64_t t) {
  using namespace std::chrono;
  const sys_seconds time{seconds{t}};
  const sys_days day = floor<days>(time);
  const auto time_of_day = time - day;
  year_month_day ymd{day};
  year_month_day next = ymd + months{1};
  // January 31 plus one month is first February 31, which is not a valid date; it becomes February
  // 28, or 29 in a leap year. The time of day is kept.
  if (!next.ok()) next = year_month_day{next.year() / next.month() / last};
  return duration_cast<seconds>((sys_days{next} + time_of_day).time_since_epoch()).count();
}

void on_notification(rt::World& world, rt::Instance&, const rt::Notification& n) {
  auto text = [&n](const char* key) {
    auto it = n.find(key);
    return it == n.end() ? std::string() : it->second;
  };
  Game& game = ctx(world);
  // "status" is a number: 0 reports a failure.
  const std::string status = text("status");
  // A notification without a status passes. Text that is not a number reads as 0 and so counts as
  // a failure.
  if (!status.empty() && std::strtod(status.c_str(), nullptr) == 0) {
    game.services.log->line("Notification error: " + text("error"));
    return;
  }
  if (text("type") == "register") return;
  const std::string tag = text("data");
  if (tag == "first_week")
    game.money += world.random().range(10, 50);
  else if (tag == "second_week")
    game.money += world.random().range(50, 100);
  else if (tag == "first_month")
    game.money += 200;
  else
    return;
  save(world);
}

void schedule_reminders(Game& game) {
  Services& sv = game.services;
  if (!sv.on_phone()) return;
  std::map<std::string, std::string> details;
  // Cancelling first keeps reminders from piling up, three more with each launch. A negative id
  // ends the walk.
  for (int id = sv.notifications->first_pending(details); id >= 0;
       id = sv.notifications->next_pending(details))
    sv.notifications->cancel(id);
  constexpr std::int64_t kWeek = 7 * 24 * 3600;
  const std::int64_t now = sv.clock->now();
  sv.notifications->schedule(now + kWeek, "We miss You",
                             "We didn't seen You since a week. Come to play and You got 10-50 coins",
                             "first_week");
  sv.notifications->schedule(now + 2 * kWeek, "Still miss You",
                             "Two weeks...We really miss You. Come to play and You got 50-100 coins",
                             "second_week");
  sv.notifications->schedule(add_one_month(now), "A month passed...",
                             "Now we are saddon't You miss Us? Come to play and You got 200 coins",
                             "first_month");
}

}  // namespace game
