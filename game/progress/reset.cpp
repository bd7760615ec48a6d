/*
 * A tap on the yes button sets the progress back in memory, writes both saved files and returns to
 * the main menu, in an order that the save routines depend on.
 */
#include "game/progress/reset.h"

#include "game/game.h"
#include "game/progress/progress_files.h"
#include "game/rooms.h"

namespace game {

namespace {

void reset(rt::World& w, rt::Instance&) {
  Globals& g = ctx(w).global;
  // This has to be 1 before the save, which would otherwise raise the highest level reached back
  // up to the current level.
  g.level_num = 1;
  g.allpoints = 0;
  g.levelsave = 1;
  g.collectstars = 0;
  // A full save keeps the higher of the stored level and the one in memory, so the stored level
  // must be lowered first: with 80 still in the file, the save would write 80 again.
  write_level_key(ctx(w), 1);
  save(w);
  g.stars.fill(0);
  starsave(w);
  // The room change comes last because a save made in the main menu writes the sound flag alone.
  w.goto_room(kMainMenu);
}

}  // namespace

const rt::ObjectType& obj_yes() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t{"obj_yes"};
    t.sprite = "spr_icon_yes";
    t.tap_box = {100, 40, 100, 40};
    t.on_tap = reset;
    return t;
  }();
  return type;
}

}  // namespace game
