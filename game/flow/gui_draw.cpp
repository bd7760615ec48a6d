/*
 * Paints the level's counters as text straight from the globals on every frame. The object keeps
 * no state of its own, so a change to a counter shows at the next drawing without anyone telling
 * it.
 */
#include "game/flow/gui_draw.h"

#include <string>

#include "game/flow/packs.h"
#include "game/game.h"

namespace game {

const rt::ObjectType& gui_draw() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t{"gui_draw"};
    t.depth = -20;  // above the board
    t.on_draw = [](rt::World& w, rt::Instance&) {
      const Globals& g = ctx(w).global;
      rt::Canvas& c = w.canvas();
      using rt::HAlign, rt::VAlign;
      c.text("font0", std::to_string(g.points), 118, 80, g.c_candy, HAlign::left, VAlign::middle);
      c.text("font0", std::to_string(g.touch), 212, 119, g.c_candy, HAlign::left, VAlign::middle);
      c.text("font0", std::to_string(g.combo), 150, 785, g.c_choco, HAlign::left, VAlign::middle);
      c.text("font0", std::to_string(g.touched), 351, 785, g.c_choco, HAlign::left,
             VAlign::middle);
      c.text("font0", "Level " + std::to_string(g.level_num), 376, 80, g.c_candy, HAlign::center,
             VAlign::middle);
      // Level 601 and above give pack -1, so the level number is drawn with no pack name under it.
      const int pack = pack_of_level(g.level_num);
      if (pack >= 0)
        c.text("font0", pack_name(pack), 378, 119, g.c_candy, HAlign::center, VAlign::middle);
    };
    return t;
  }();
  return type;
}

}  // namespace game
