#include "game/art/sprites.h"

namespace game {

namespace {

// name, frames, width, height, origin x, origin y
constexpr rt::SpriteInfo kSprites[] = {
    // Board: holders are drawn centred on their grid cell; their size reads from the picture.
    {"spr_little", 4, 88, 88, 44, 44},
    {"spr_medium", 4, 88, 88, 44, 44},
    {"spr_big", 4, 88, 88, 44, 44},
    {"spr_verybig", 4, 88, 88, 44, 44},
    {"spr_no", 1, 88, 88, 44, 44},
    {"spr_candy", 1, 28, 28, 14, 14},
    // Tutorials and level screens.
    {"spr_maintutor", 1, 480, 800, 0, 0},
    {"spr_pointer", 1, 80, 96, 24, 8},
    {"spr_tutorial1", 1, 480, 136, 0, 0},
    {"spr_tutorial2", 1, 480, 136, 0, 0},
    {"spr_tutorial3", 1, 480, 136, 0, 0},
    {"spr_sorry", 1, 480, 800, 0, 0},
    {"spr_win", 3, 400, 280, 200, 130},
    {"spr_fail", 1, 400, 260, 200, 130},
    // The in-game display's frame: its top bar drawn at y 52, its bottom bar at y 756.
    {"spr_gui_top", 1, 480, 96, 0, 0},
    {"spr_gui_bottom", 1, 480, 44, 0, 0},
    // Buttons.
    {"spr_button", 1, 200, 80, 100, 40},
    {"spr_button_small", 1, 80, 80, 40, 40},
    {"spr_levelbutton", 1, 80, 64, 40, 32},  // fills its column of the level select
    {"spr_star", 4, 64, 22, 32, 11},
    {"spr_arrow", 1, 72, 72, 36, 36},
    {"spr_restart", 1, 72, 72, 36, 36},
    {"spr_skip", 1, 160, 64, 80, 32},
    {"spr_sound", 1, 80, 80, 40, 40},      // the sound on
    {"spr_sound_off", 1, 80, 80, 40, 40},  // the sound off
    {"spr_icon_play", 1, 200, 80, 100, 40},
    {"spr_icon_credits", 1, 80, 80, 40, 40},
    {"spr_icon_achievements", 1, 80, 80, 40, 40},
    {"spr_icon_leaderboard", 1, 80, 80, 40, 40},
    {"spr_icon_reset", 1, 80, 80, 40, 40},
    {"spr_icon_rate", 1, 80, 80, 40, 40},
    {"spr_icon_facebook", 1, 80, 80, 40, 40},
    {"spr_icon_twitter", 1, 80, 80, 40, 40},
    {"spr_icon_exit", 1, 80, 80, 40, 40},
    {"spr_icon_back", 1, 80, 80, 40, 40},
    {"spr_icon_yes", 1, 200, 80, 100, 40},
    {"spr_icon_no", 1, 200, 80, 100, 40},
    // Decorations.
    {"spr_title1", 1, 360, 80, 260, 40},
    {"spr_title2", 1, 360, 60, 260, 30},
    {"spr_fog", 1, 640, 160, 320, 80},
    {"spr_cloud", 3, 160, 80, 80, 40},
    // Backgrounds (drawn unscaled at the top-left corner).
    {"ingame", 1, 480, 800, 0, 0},
    {"ingame2", 1, 480, 800, 0, 0},
    {"ingame3", 1, 480, 800, 0, 0},
    {"ingame4", 1, 480, 800, 0, 0},
    {"ingame5", 1, 480, 800, 0, 0},
    {"ingame6", 1, 480, 800, 0, 0},
    {"ingame7", 1, 480, 800, 0, 0},
    {"ingame8", 1, 480, 800, 0, 0},
    {"ingame9", 1, 480, 800, 0, 0},
    {"ingame10", 1, 480, 800, 0, 0},
    {"bg_menu", 1, 480, 800, 0, 0},
    {"bg_levels", 1, 480, 800, 0, 0},
};

}  // namespace

const rt::SpriteCatalogue& sprites() {
  static const rt::SpriteCatalogue catalogue(kSprites);
  return catalogue;
}

}  // namespace game
