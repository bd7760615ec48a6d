#include "game/flow/gui_draw.h"

#include <string>

#include "game/flow/packs.h"
#include "game/game.h"

namespace game {

namespace {

// The top row of some boards (y 125) stands on the display's top bar. The bars are drawn behind
// every piece, so no jar is hidden by them; the numbers are drawn in front of every piece, ringed
// in white, so they stay legible over a jar and look as plain text on the cream bars.
constexpr int kFrameDepth = 10;   // behind the holders (5) and the candies, over the background
constexpr int kTextsDepth = -20;  // in front of the candies (-10), under the buttons and cards
constexpr double kTopBarY = 52, kBottomBarY = 756;
constexpr rt::Rgb kOutline = rt::kWhite;

void draw_frame(rt::World& w, rt::Instance&) {
  rt::Canvas& c = w.canvas();
  c.sprite("spr_gui_top", 0, 0, kTopBarY, 1, 1, 0, rt::kWhite, 1);
  c.sprite("spr_gui_bottom", 0, 0, kBottomBarY, 1, 1, 0, rt::kWhite, 1);
}

void draw_texts(rt::World& w, rt::Instance&) {
  const Globals& g = ctx(w).global;
  rt::Canvas& c = w.canvas();
  using rt::HAlign, rt::VAlign;
  const auto text = [&c](const std::string& s, double x, double y, rt::Rgb colour, HAlign h) {
    c.outlined_text("font0", s, x, y, colour, kOutline, h, VAlign::middle);
  };
  text(std::to_string(g.points), 118, 80, g.c_candy, HAlign::left);
  text(std::to_string(g.touch), 212, 119, g.c_candy, HAlign::left);
  text(std::to_string(g.combo), 150, 785, g.c_choco, HAlign::left);
  text(std::to_string(g.touched), 351, 785, g.c_choco, HAlign::left);
  text("Level " + std::to_string(g.level_num), 376, 80, g.c_candy, HAlign::center);
  const int pack = pack_of_level(g.level_num);
  if (pack >= 0) text(pack_name(pack), 378, 119, g.c_candy, HAlign::center);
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
