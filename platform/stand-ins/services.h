#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/stand-ins/journal.h"
#include "runtime/services/ads.h"
#include "runtime/services/analytics.h"
#include "runtime/services/clock.h"
#include "runtime/services/game_services.h"
#include "runtime/services/links.h"
#include "runtime/services/notifications.h"

namespace standins {

// The phone services where no phone is. Each behaves like the real service as far as the game
// can tell, and writes every call into the journal.

class AdNetworkA final : public rt::AdNetworkA {
 public:
  explicit AdNetworkA(Journal& j) : j_(j) {}
  void start(const std::string& unit) override { j_.add("ad_a", "start", {unit}); }
  void show_interstitial() override { j_.add("ad_a", "show_interstitial"); }
  void add_banner(const std::string& unit, int kind, int x, int y) override;
  void remove_banner() override;
  bool banner_shown() const { return banner_; }

 private:
  Journal& j_;
  bool banner_ = false;
};

class AdNetworkB final : public rt::AdNetworkB {
 public:
  explicit AdNetworkB(Journal& j) : j_(j) {}
  void start(const std::string& id, const std::string& sig) override {
    j_.add("ad_b", "start", {id, sig});
  }
  void cache_interstitial() override { j_.add("ad_b", "cache_interstitial"); }
  void cache_more_apps() override { j_.add("ad_b", "cache_more_apps"); }
  void cache_rewarded_video() override { j_.add("ad_b", "cache_rewarded_video"); }
  void show_interstitial() override { j_.add("ad_b", "show_interstitial"); }

 private:
  Journal& j_;
};

class Analytics final : public rt::Analytics {
 public:
  explicit Analytics(Journal& j) : j_(j) {}
  void start(const std::string& id, bool dry_run) override {
    j_.add("analytics", "start", {id, dry_run ? "1" : "0"});
  }
  void event(const std::string& name, const std::string& value) override {
    j_.add("analytics", "event", {name, value});
  }
  void screen_view(const std::string& name) override { j_.add("analytics", "screen_view", {name}); }

 private:
  Journal& j_;
};

// Achievements stay unlocked once posted; a repeated unlock is a no-op for the service (the
// journal still shows the call). The services are available once logged in, unless a test
// says otherwise.
class GameServices final : public rt::GameServices {
 public:
  explicit GameServices(Journal& j) : j_(j) {}
  void login() override;
  bool available() override { return available_; }
  void post_achievement(const std::string& id, double percent) override;
  void post_score(const std::string& board, double value) override;
  void show_achievements() override { j_.add("game_services", "show_achievements"); }
  void show_leaderboards() override { j_.add("game_services", "show_leaderboards"); }

  void set_available(bool a) { available_ = a; }
  const std::set<std::string>& unlocked() const { return unlocked_; }
  const std::map<std::string, double>& scores() const { return scores_; }

 private:
  Journal& j_;
  bool available_ = false;
  std::set<std::string> unlocked_;
  std::map<std::string, double> scores_;
};

class Notifications final : public rt::Notifications {
 public:
  struct Pending {
    int id;
    std::int64_t due;
    std::string title, text, tag;
  };
  explicit Notifications(Journal& j) : j_(j) {}
  int first_pending(std::map<std::string, std::string>& details) override;
  int next_pending(std::map<std::string, std::string>& details) override;
  void cancel(int id) override;
  void schedule(std::int64_t due, const std::string& title, const std::string& text,
                const std::string& tag) override;
  const std::vector<Pending>& pending() const { return pending_; }

 private:
  int fill(std::size_t index, std::map<std::string, std::string>& details);
  Journal& j_;
  std::vector<Pending> pending_;
  std::size_t cursor_ = 0;
  int next_id_ = 1;
};

// Records links and rating prompts. On its own it opens nothing; a front end with real links
// (the SDL window) hands them on with hand_on_to, so the journal shows every link and prompt
// beside its opening.
class Links final : public rt::Links {
 public:
  explicit Links(Journal& j) : j_(j) {}
  void hand_on_to(rt::Links* real) { real_ = real; }
  void open_url(const std::string& url, const std::string& target) override {
    j_.add("links", "open_url", {url, target});
    if (real_) real_->open_url(url, target);
  }
  void rating_prompt(const std::string& message, const std::string& accept,
                     const std::string& decline, const std::string& store_link) override {
    j_.add("links", "rating_prompt", {message, accept, decline, store_link});
    if (real_) real_->rating_prompt(message, accept, decline, store_link);
  }

 private:
  Journal& j_;
  rt::Links* real_ = nullptr;
};

// A clock that stands still unless told to move: runs and tests stay repeatable.
class FixedClock final : public rt::Clock {
 public:
  explicit FixedClock(std::int64_t now = 1798243200) : now_(now) {}  // 2026-12-26 00:00 UTC
  std::int64_t now() const override { return now_; }
  void set(std::int64_t t) { now_ = t; }

 private:
  std::int64_t now_;
};

class SystemClock final : public rt::Clock {
 public:
  std::int64_t now() const override;
};

}  // namespace standins
