/*
 * Lets callers log in, post progress and scores and open the store's lists through pure virtual
 * calls, without depending on a particular service.
 */
#pragma once

#include <string>

namespace rt {

// The store's achievements and leaderboards.
class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual void login() = 0;
  virtual bool available() = 0;
  virtual void post_achievement(const std::string& id, double percent) = 0;
  virtual void post_score(const std::string& board, double value) = 0;
  virtual void show_achievements() = 0;
  virtual void show_leaderboards() = 0;
};

}  // namespace rt
