#include "game/flow/gameplay.h"

#include <string>

#include "game/flow/gui_draw.h"
#include "game/flow/level_blocks.h"
#include "game/flow/skip.h"
#include "game/game.h"
#include "game/rooms.h"
#include "game/services/achievements.h"

namespace game {

// The monitor steps after every flying candy, so it sees the counters after the last candy of a
// chain has gone; input is read after the steps, so no tap slips in between the end of a chain
// and the decision.
inline constexpr int kMonitorStepPriority = 100;

const rt::ObjectType& gameplay() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t{"gameplay"};
    t.step_priority = kMonitorStepPriority;
    t.on_create = [](rt::World& w, rt::Instance&) {
      if (ctx(w).global.level_num != 1) w.create(gui_draw(), 0, 0);
    };
    t.on_step = [](rt::World& w, rt::Instance& self) {
      Game& game = ctx(w);
      Globals& g = game.global;
      if (g.level_num != kEndOfContentLevel) {
        if (g.candy_num == 0 && g.candies == 0) {
          w.goto_room(kWinRoom);
          g.candies = kInputLock;
        }
        if (g.candy_num > 0 && g.touch == 0 && g.candies == 0) {
          w.goto_room(kFailRoom);
          g.candies = kInputLock;
        }
        // More bursts than the level counts (a board whose count is one short of its holders,
        // all of them burst): neither test can hold again and nothing is left to tap, so once
        // that chain has come to rest the level is laid afresh, as the restart button does,
        // after a pause in which the player sees the empty board. The lock keeps taps off and
        // the test from starting the pause twice. A try with no taps made has no chain of its
        // own: a board without a record, entered with a count left below 0, is not restarted
        // for ever.
        if (g.candy_num < 0 && g.touched > 0 && g.candies == 0) {
          g.candies = kInputLock;
          self.timer[0] = kOverBurstRestartDelay;
        }
      }
      post_monitor_achievements(game);
    };
    // A skip the player has paid for with an interstitial moves play on when its own wait
    // ends; laying the level afresh before that would take the skip away.
    t.on_timer[0] = [](rt::World& w, rt::Instance&) {
      if (!skip_under_way(w)) w.restart_room();
    };
    return t;
  }();
  return type;
}

const rt::ObjectType& leveling() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t{"leveling"};
    t.on_create = [](rt::World& w, rt::Instance&) {
      Game& game = ctx(w);
      const int level = game.global.level_num;
      game.services.analytics->event("level", std::to_string(level));
      if (level < 200)
        level1_199(w);
      else if (level <= 400)
        level200_400(w);
      else
        level401_600(w);
      post_pack_without_skips(game);
    };
    return t;
  }();
  return type;
}

const rt::ObjectType& obj_restart2() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t{"obj_restart2"};
    t.sprite = "spr_restart";
    t.depth = -30;
    t.tap_box = {36, 36, 36, 36};
    // The button is not offered at the end of content, where a release anywhere leads to the
    // main menu and a restart would take that release; the monitor it adds is made first and
    // stays, as it posts the end-of-content achievement.
    t.on_create = [](rt::World& w, rt::Instance& self) {
      w.create(gameplay(), 0, 0);
      if (ctx(w).global.level_num == kEndOfContentLevel) w.destroy(self);
    };
    // No input-lock test: a restart works mid-chain and while locked.
    t.on_tap = [](rt::World& w, rt::Instance&) { w.restart_room(); };
    return t;
  }();
  return type;
}

}  // namespace game
