#include "game/menus/sound_button.h"

#include "game/game.h"
#include "game/menus/button_look.h"
#include "game/progress/progress_files.h"

namespace game {

namespace {

constexpr const char* kLabel = "Sound";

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

// The button shows the setting: the speaker with its waves while the sound is on, struck
// through while it is off. The picture's frame stays as it is; the setting picks the picture.
void draw(rt::World& w, rt::Instance& self) {
  draw_sprite_as(w, self, ctx(w).global.zene == 0 ? kSoundOffPicture : kSoundOnPicture);
  draw_label(w, self.type->sprite, kLabel, self.x, self.y);
}

}  // namespace

const rt::ObjectType& obj_sound() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t = menu_button("obj_sound", kSoundOnPicture, kLabel);
    t.on_create = on_entry;
    t.on_tap = toggle;
    t.on_draw = draw;
    return t;
  }();
  return type;
}

}  // namespace game
