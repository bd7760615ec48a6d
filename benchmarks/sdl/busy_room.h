#pragma once

#include <filesystem>

#include "runtime/world.h"

namespace bench {

// A game room as full as play makes it: a background, 30 holders on the board, 40 flying
// candies, the in-game display's texts, two smoke bursts and snow. Holders take taps (a smoke
// burst), candies fly and wrap round the screen, the back key ends the run. The display's texts
// are drawn into `display_canvas` when one is given.
class BusyRoom {
 public:
  BusyRoom(rt::World& world, rt::Canvas* display_canvas);

 private:
  rt::ObjectType background_{"background"}, candy_{"candy"}, display_{"display"};
  rt::ObjectType holders_[4] = {{"little"}, {"medium"}, {"big"}, {"verybig"}};
};

// Writes a stand-in picture for every sprite of the game (a shaded, rounded, partly transparent
// shape of the catalogue size) into `folder`/png, so drawing costs what real art costs before the
// real art is built.
void write_stand_in_art(const std::filesystem::path& folder);

}  // namespace bench
