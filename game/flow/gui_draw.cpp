#include "game/flow/gui_draw.h"

#include <algorithm>
#include <string>

#include "game/flow/packs.h"
#include "game/game.h"

namespace game {

namespace {

// The top row of some boards (y 125) stands on the display's top bar. The bars are drawn behind
// every piece, so no jar is hidden by them; the numbers are drawn in front of every piece,
// ringed in the bars' own dark chocolate, so they stay legible over a jar and look as plain
// text on the bars. The coral of the texts reads at about 5:1 on that chocolate.
constexpr int kFrameDepth = 10;   // behind every piece and candy, over the background
constexpr int kTextsDepth = -20;  // in front of the candies (-10), under the buttons and cards
constexpr double kTopBarY = 52, kBottomBarY = 756;

// The room each text has on its bar: the points and taps left run from their places to the
// rule that parts the top bar (x 274); the level and the pack are centred at x 376 and 378
// between that rule and the screen's edge; the combo runs to the hand of the taps made. A text
// wider than its room is drawn smaller ("Ice cream pack").
constexpr double kMargin = 8;
constexpr double kRuleX = 274, kHandX = 328, kScreenRight = 480;
constexpr double centred_room(double x) {
  return 2 * std::min(x - kRuleX - kMargin, kScreenRight - x - kMargin);
}

void draw_frame(rt::World& w, rt::Instance&) {
  rt::Canvas& c = w.canvas();
  c.sprite("spr_gui_top", 0, 0, kTopBarY, 1, 1, 0, rt::kWhite, 1);
  c.sprite("spr_gui_bottom", 0, 0, kBottomBarY, 1, 1, 0, rt::kWhite, 1);
}

void draw_texts(rt::World& w, rt::Instance&) {
  const Globals& g = ctx(w).global;
  rt::Canvas& c = w.canvas();
  using rt::HAlign, rt::VAlign;
  const auto text = [&c](const std::string& s, double x, double y, rt::Rgb colour, HAlign h,
                         double room) {
    c.outlined_text("font0", s, x, y, colour, kDisplayOutline, h, VAlign::middle, room);
  };
  const double left_room = kRuleX - kMargin;
  text(std::to_string(g.points), 118, 80, g.c_candy, HAlign::left, left_room - 118);
  text(std::to_string(g.touch), 212, 119, g.c_candy, HAlign::left, left_room - 212);
  text(std::to_string(g.combo), 150, 785, g.c_choco, HAlign::left, kHandX - kMargin - 150);
  text(std::to_string(g.touched), 351, 785, g.c_choco, HAlign::left,
       kScreenRight - kMargin - 351);
  text("Level " + std::to_string(g.level_num), 376, 80, g.c_candy, HAlign::center,
       centred_room(376));
  const int pack = pack_of_level(g.level_num);
  if (pack >= 0) text(pack_name(pack), 378, 119, g.c_candy, HAlign::center, centred_room(378));
}

}  // namespace

const rt::ObjectType& gui_draw() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t{"gui_draw"};
    t.depth = kFrameDepth;
    t.on_draw = draw_frame;
    t.front_depth = kTextsDepth;
    t.on_draw_front = draw_texts;
    return t;
  }();
  return type;
}

}  // namespace game
