#include "game/menus/sound_button.h"

#include "game/game.h"
#include "game/menus/button_look.h"
#include "game/progress/progress_files.h"

namespace game {

namespace {

void on_entry(rt::World& w, rt::Instance& self) {
  self.image_speed = 0;
  Game& game = ctx(w);
  rt::Sound& sound = *game.services.sound;
  sound.stop_all();
  if (game.global.zene == 1) sound.play(kMusic, kMusicPriority, true);
}

// Switching on plays the music over whatever is sounding; switching off silences everything,
// a sound effect still playing included.
void toggle(rt::World& w, rt::Instance&) {
  Game& game = ctx(w);
  int& zene = game.global.zene;
  if (zene == 0) {
    zene = 1;
    game.services.sound->play(kMusic, kMusicPriority, true);
  } else {
    zene = 0;
    game.services.sound->stop_all();
  }
  save(w);
}

}  // namespace

const rt::ObjectType& obj_sound() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t = menu_button("obj_sound", "spr_sound", "Sound");
    t.on_create = on_entry;
    t.on_tap = toggle;
    return t;
  }();
  return type;
}

}  // namespace game
