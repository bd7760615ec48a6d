#include "game/flow/win_screen.h"

#include <algorithm>
#include <string>

#include "game/flow/gameplay.h"
#include "game/flow/gui_draw.h"
#include "game/flow/labelled_button.h"
#include "game/flow/packs.h"
#include "game/game.h"
#include "game/menus/button_look.h"
#include "game/progress/progress_files.h"
#include "game/progress/stored_totals.h"
#include "game/rooms.h"
#include "game/services/ads.h"

namespace game {

namespace {

constexpr int kApplausePriority = 5;

// The points global of each level pack, in pack order.
int* pack_points(Globals& g, int level) {
  int Globals::*const totals[] = {&Globals::muffin, &Globals::biscuit, &Globals::pie,
                                  &Globals::cookie, &Globals::choco,   &Globals::icecream};
  const int pack = pack_of_level(level);
  return pack >= 0 ? &(g.*totals[pack]) : nullptr;
}

// Levels 1-600 have a star value. Any other number (the end of content, or a number laid for
// testing) has no slot: its win earns no stored stars, so nothing is added to the stars
// collected either, which keeps them the sum of the stored values.
bool has_star_slot(int level) { return level >= 1 && level < kStarCount; }

void score_the_win(rt::World& w, rt::Instance& self) {
  Game& game = ctx(w);
  Globals& g = game.global;
  w.destroy_all(gui_draw());
  self.image_speed = 0;
  const int stars = stars_for_taps_left(g.touch);
  if (has_star_slot(g.level_num)) {
    g.stars[g.level_num] = stars;  // over a better earlier result, or a skip's 4
    g.collectstars += stars;       // a replay adds again; the next launch re-derives the sum
  }
  self.image_index = stars - 1;
  starsave(w);
  if (int* total = pack_points(g, g.level_num)) add_to_total(*total, g.points);
  if (g.zene == 0)
    game.services.sound->stop_all();
  else
    game.services.sound->play("applause", kApplausePriority, false);
  add_to_total(g.wins, 1);
  g.fails = 0;
  if (g.wins > g.winrecord) {
    g.winrecord = g.wins;
    save(w);
  }
}

void draw_the_win(rt::World& w, rt::Instance& self) {
  const Globals& g = ctx(w).global;
  draw_own_sprite(w, self);
  rt::Canvas& c = w.canvas();
  c.text("font0", "You scored: " + std::to_string(g.points) + " points", 240, 465, g.c_candy,
         rt::HAlign::center, rt::VAlign::middle);
  c.text("font0", std::to_string(g.allpoints) + " points in all", 240, 495, g.c_candy,
         rt::HAlign::center, rt::VAlign::middle);
}

// Both buttons leave the same way: the next-level button, the main-menu button, then the
// controller, whose destruction asks for the game room and runs the interstitial hook.
void leave_win_screen(rt::World& w) {
  w.destroy_all(obj_next());
  w.destroy_all(obj_main_win());
  w.destroy_all(obj_win());
}

}  // namespace

int stars_for_taps_left(int taps_left) {
  if (taps_left >= 2) return 3;
  return taps_left == 1 ? 2 : 1;
}

std::optional<int> next_level_gate(int level) {
  // The bands begin at the last level of each pack: leaving level 100 already needs the
  // Biscuit pack's 250 stars.
  static constexpr struct {
    int first, last, stars;
  } kGates[] = {{1, 99, 0},      {100, 199, 250},  {200, 299, 500},
                {300, 399, 750}, {400, 499, 1000}, {500, 600, 1250}};
  for (const auto& band : kGates)
    if (level >= band.first && level <= band.last) return band.stars;
  return std::nullopt;
}

const rt::ObjectType& obj_win() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t{"obj_win"};
    t.sprite = "spr_win";
    t.on_create = score_the_win;
    t.on_destroy = [](rt::World& w, rt::Instance&) {
      w.goto_room(kGameRoom);
      full(w);
    };
    t.on_draw = draw_the_win;
    return t;
  }();
  return type;
}

const rt::ObjectType& obj_next() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t = labelled_button("obj_next", "spr_button", "Next Level");
    t.on_tap = [](rt::World& w, rt::Instance&) {
      Globals& g = ctx(w).global;
      const std::optional<int> gate = next_level_gate(g.level_num);
      const bool met = gate && g.collectstars >= *gate;
      if (met) ++g.level_num;
      leave_win_screen(w);  // the game room lays the advanced level, or the same one again
      if (met) save(w);
    };
    return t;
  }();
  return type;
}

const rt::ObjectType& obj_main_win() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t = labelled_button("obj_main_win", "spr_button", "Main menu");
    t.on_tap = [](rt::World& w, rt::Instance&) {
      // No level follows the end of content: there the button stays at level 601, as the
      // next-level button does, so the level number never passes the last level there is.
      int& level = ctx(w).global.level_num;
      level = std::min(level + 1, kEndOfContentLevel);
      leave_win_screen(w);
      save(w);  // still on the win screen, so the full set, raising the highest level reached
      w.goto_room(kMainMenu);  // asked for after the controller's game room, so it wins
    };
    return t;
  }();
  return type;
}

}  // namespace game
