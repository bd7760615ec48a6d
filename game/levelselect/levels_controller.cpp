/*
 * Creation turns the current page into a run of fifty level numbers and makes one button for each.
 * The draw handler only writes the title and the star count, read from the globals each frame. The
 * buttons handle their own taps and drawing, so no reference to them is kept here. The layout
 * reads the page once, so another page's buttons appear only when this object is created again.
 */
#include "game/levelselect/levels_controller.h"

#include <string>

#include "game/flow/packs.h"
#include "game/game.h"
#include "game/levelselect/level_button.h"
#include "game/levelselect/pack_gates.h"
#include "game/rooms.h"

namespace game {

namespace {

inline constexpr double kFirstX = 40, kFirstY = 128;
inline constexpr double kColumnStep = 100, kRowStep = 70;
inline constexpr double kRowEnd = 480;  // past this x the next button starts a new row

void lay_out(rt::World& w, rt::Instance&) {
  // The loop counts from 1, so page 0 gives levels 1-50 and page 11 gives 551-600.
  const int first = kLevelsPerPage * ctx(w).global.page;
  double x = kFirstX, y = kFirstY;
  for (int i = 1; i <= kLevelsPerPage; ++i) {
    make_level_button(w, first + i, x, y);
    x += kColumnStep;
    // x runs 40, 140, 240, 340, 440; the next step gives 540, past 480, so a row ends after five
    // buttons.
    if (x > kRowEnd) {
      x = kFirstX;
      y += kRowStep;
    }
  }
}

void draw(rt::World& w, rt::Instance& self) {
  const Globals& g = ctx(w).global;
  rt::Canvas& c = w.canvas();
  c.text("font1", pack_name(pack_of_page(g.page)), self.x, self.y - 5, g.c_choco,
         rt::HAlign::center, rt::VAlign::middle);
  c.text("font1", "Stars collected: " + std::to_string(g.collectstars) + denominator(g.page),
         self.x, self.y + 20, g.c_choco, rt::HAlign::center, rt::VAlign::middle);
}

}  // namespace

const rt::ObjectType& Levels() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t{"Levels"};
    t.on_create = lay_out;
    t.on_back_held = [](rt::World& w, rt::Instance&) { w.goto_room(kMainMenu); };
    t.on_draw = draw;
    return t;
  }();
  return type;
}

}  // namespace game
