/*
 * Supplies the menu screens' backdrops and fixed words as object types that have no sprite and do
 * all their work in a draw handler. Each accessor builds its type on the first call and returns
 * that same object afterwards. The text types keep their words in a table of lines and hand it to
 * draw_lines every time they are drawn.
 */
#include "game/menus/screen_texts.h"

#include <string>

#include "game/menus/button_look.h"

namespace game {

namespace {

inline constexpr double kScreenMiddle = 240;

struct Line {
  // The y values are screen positions, not offsets from the instance, so moving the instance down
  // does not move these lines.
  const char* font;
  const char* text;
  double y;
};

void draw_lines(rt::World& w, double x, const Line* lines, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    w.canvas().text(lines[i].font, lines[i].text, x, lines[i].y, kInk, rt::HAlign::center,
                    rt::VAlign::middle);
}

rt::ObjectType backdrop(const char* name, const char* picture) {
  rt::ObjectType t{name};
  t.depth = 1000;  // behind every button and decoration
  // The handler captures its own copy of the name, so it does not rely on the caller's pointer
  // staying valid.
  const std::string background = picture;
  t.on_draw = [background](rt::World& w, rt::Instance&) {
    w.canvas().background(background, 0, 0);
  };
  return t;
}

}  // namespace

const rt::ObjectType& menu_backdrop() {
  static const rt::ObjectType type = backdrop("menu_backdrop", "bg_menu");
  return type;
}

const rt::ObjectType& levels_backdrop() {
  static const rt::ObjectType type = backdrop("levels_backdrop", "bg_levels");
  return type;
}

// The headings are in font1, the names and licences in font0; every line fits the screen's
// width with a margin.
const rt::ObjectType& credits_text() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t{"credits_text"};
    t.on_draw = [](rt::World& w, rt::Instance& self) {
      // Lines within a block stand 30 apart and a new heading 56 below the block before it, as
      // from 146 to 202; a line added in the middle means shifting all those after it.
      static constexpr Line lines[] = {
          {"font2", "Credits", 56},
          {"font1", "Made by", 116},
          {"font0", "the Toffelix team", 146},
          {"font1", "Libraries", 202},
          {"font0", "SDL2, SDL2_image, SDL2_ttf", 232},
          {"font0", "and SDL2_mixer: zlib licence", 262},
          {"font1", "Font", 318},
          {"font0", "DejaVu fonts: free licence,", 348},
          {"font0", "derived from Bitstream Vera", 378},
          {"font1", "Tests", 434},
          {"font0", "GoogleTest: BSD 3-Clause", 464},
          {"font0", "licence, used for testing,", 494},
          {"font0", "not shipped with the game", 524},
      };
      draw_lines(w, self.x, lines, std::size(lines));
    };
    return t;
  }();
  return type;
}

const rt::ObjectType& reset_text() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t{"reset_text"};
    t.on_draw = [](rt::World& w, rt::Instance& self) {
      static constexpr Line lines[] = {
          {"font2", "Reset all progress?", 250},
          {"font0", "Levels, points and stars", 320},
          {"font0", "go back to the start.", 352},
      };
      // The instance stands at the yes button's place, so its x would push the question off
      // centre; only the label uses its position.
      draw_lines(w, kScreenMiddle, lines, std::size(lines));
      // obj_yes draws only its picture; its label stands where obj_no's stands.
      draw_label(w, "spr_icon_yes", "Yes", self.x, self.y);
    };
    return t;
  }();
  return type;
}

}  // namespace game
