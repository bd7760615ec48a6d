/*
 * Answers service calls from a little state in memory and records them in a journal. Pending
 * notifications are read through fill(), which first_pending() and next_pending() share along with
 * cursor_.
 */
#include "platform/stand-ins/services.h"

#include <chrono>

namespace standins {

void AdNetworkA::add_banner(const std::string& unit, int kind, int x, int y) {
  banner_ = true;
  j_.add("ad_a", "add_banner", {unit, std::to_string(kind), std::to_string(x), std::to_string(y)});
}

void AdNetworkA::remove_banner() {
  banner_ = false;
  j_.add("ad_a", "remove_banner");
}

void GameServices::login() {
  available_ = true;
  j_.add("game_services", "login");
}

void GameServices::post_achievement(const std::string& id, double percent) {
  // Partial progress reaches only the journal, cut to a whole number: 99.9 is written as 99 and
  // unlocks nothing.
  if (percent >= 100) unlocked_.insert(id);
  j_.add("game_services", "post_achievement", {id, std::to_string(static_cast<int>(percent))});
}

void GameServices::post_score(const std::string& board, double value) {
  // The latest score replaces the earlier one, even a higher one.
  scores_[board] = value;
  j_.add("game_services", "post_score", {board, std::to_string(static_cast<long long>(value))});
}

int Notifications::fill(std::size_t index, std::map<std::string, std::string>& details) {
  cursor_ = index;
  // At the end `details` is left untouched; -1 cannot clash with an id, as those count up from 1.
  if (index >= pending_.size()) return -1;
  const Pending& p = pending_[index];
  details = {{"title", p.title}, {"text", p.text}, {"tag", p.tag}};
  return p.id;
}

int Notifications::first_pending(std::map<std::string, std::string>& details) {
  return fill(0, details);
}

// With ids 1 and 2 pending, the first call gives 1, cancel(1) moves 2 to index 0, and this gives
// 2. Without the cancel it would give 1 again.
int Notifications::next_pending(std::map<std::string, std::string>& details) {
  // A cancel removed the current entry, so the next one now stands at the cursor.
  return fill(cursor_, details);
}

void Notifications::cancel(int id) {
  std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
  j_.add("notifications", "cancel", {std::to_string(id)});
}

void Notifications::schedule(std::int64_t due, const std::string& title, const std::string& text,
                             const std::string& tag) {
  // The due time is only stored; nothing here acts on it.
  pending_.push_back({next_id_++, due, title, text, tag});
  j_.add("notifications", "schedule", {std::to_string(due), title, text, tag});
}

std::int64_t SystemClock::now() const {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace standins
