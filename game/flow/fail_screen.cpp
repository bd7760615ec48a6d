#include "game/flow/fail_screen.h"

#include "game/flow/gui_draw.h"
#include "game/flow/labelled_button.h"
#include "game/game.h"
#include "game/progress/progress_files.h"
#include "game/progress/stored_totals.h"
#include "game/rooms.h"
#include "game/services/ads.h"

namespace game {

namespace {

constexpr int kFailSoundPriority = 5;

void score_the_fail(rt::World& w, rt::Instance&) {
  Game& game = ctx(w);
  Globals& g = game.global;
  adload();
  if (g.zene == 0)
    game.services.sound->stop_all();
  else
    game.services.sound->play("fail", kFailSoundPriority, false);
  add_to_total(g.fails, 1);
  g.wins = 0;
  if (g.fails > g.failrecord) {
    g.failrecord = g.fails;
    save(w);
  }
  w.destroy_all(gui_draw());
}

}  // namespace

const rt::ObjectType& obj_fail() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t{"obj_fail"};
    t.sprite = "spr_fail";
    t.on_create = score_the_fail;
    t.on_destroy = [](rt::World& w, rt::Instance&) {
      w.goto_room(kGameRoom);
      full(w);
    };
    return t;
  }();
  return type;
}

const rt::ObjectType& obj_restart() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t = labelled_button("obj_restart", "spr_button", "Retry");
    // Nothing is destroyed, so no interstitial comes and nothing is written.
    t.on_tap = [](rt::World& w, rt::Instance&) { w.goto_room(kGameRoom); };
    return t;
  }();
  return type;
}

const rt::ObjectType& obj_main() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t = labelled_button("obj_main", "spr_button", "Main menu");
    t.on_tap = [](rt::World& w, rt::Instance&) {
      w.destroy_all(obj_restart());
      w.destroy_all(obj_main());
      w.destroy_all(obj_fail());  // asks for the game room and runs the interstitial hook
      w.goto_room(kMainMenu);     // asked for last, so the main menu is entered
    };
    return t;
  }();
  return type;
}

}  // namespace game
