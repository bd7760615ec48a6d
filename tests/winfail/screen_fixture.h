#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/flow/fail_screen.h"
#include "game/flow/win_screen.h"
#include "game/rooms.h"
#include "headless/session.h"
#include "tests/support/counting_store.h"
#include "tests/support/screens.h"

namespace winfail_test {

// A started game over counted in-memory files, with the ways into the win and fail screens
// that the game monitor takes, and taps on their buttons.
class Screens : public ::testing::Test {
 public:
  explicit Screens(std::uint64_t seed = 1, rt::PhoneSystem system = rt::PhoneSystem::desktop) {
    headless::SessionOptions o;
    o.seed = seed;
    o.system = system;
    o.files = &store_;
    session_ = std::make_unique<headless::Session>(o);
    session_->start();
  }

  // The level `level` ends with `taps_left` taps and `points` points, as the monitor sees it.
  void win(int level, int taps_left, int points = 0) {
    end_level(level, taps_left, points);
    testing_support::enter(*session_, game::kWinRoom);
  }
  void fail(int level) {
    end_level(level, 0, 0);
    global().candy_num = 3;
    testing_support::enter(*session_, game::kFailRoom);
  }
  void end_level(int level, int taps_left, int points) {
    global().level_num = level;
    global().touch = taps_left;
    global().points = points;
    global().candy_num = 0;
    global().candies = game::kInputLock;
  }

  void tap_next() { session_->tap(game::kNextX, game::kNextY); }
  void tap_main_win() { session_->tap(game::kMainWinX, game::kMainWinY); }
  void tap_retry() { session_->tap(game::kRetryX, game::kRetryY); }
  void tap_main() { session_->tap(game::kMainX, game::kMainY); }

  int progress_writes() const { return store_.writes_of(testing_support::kProgressFile); }
  int stars_writes() const { return store_.writes_of(testing_support::kStarsFile); }
  std::string room() { return session_->world().room_name(); }
  game::Globals& global() { return session_->global(); }
  headless::Session& session() { return *session_; }

  testing_support::CountingStore store_;
  std::unique_ptr<headless::Session> session_;
};

}  // namespace winfail_test
