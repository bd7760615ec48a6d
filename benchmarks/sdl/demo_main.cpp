// toffelix_sdl_demo [--frames N]: opens the front end's window on a busy game room (tap a
// holder for smoke, Escape to quit). For trying the window, the letterbox and the input by hand,
// and for timing the start-up: with SDL_VIDEODRIVER=offscreen and --frames 1 it draws and shows
// one frame and exits.
#include <cstdlib>
#include <cstring>

#include "benchmarks/sdl/busy_room.h"
#include "game/art/sprites.h"
#include "platform/sdl/front_end.h"
#include "platform/sdl/sdl_sound.h"

int main(int argc, char** argv) {
  sdl::FrontEndOptions options;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--frames") == 0) options.frames = std::strtoull(argv[i + 1], nullptr, 10);
  sdl::SdlLibrary library;
  if (!library.ok()) return 1;
  sdl::SdlSound sound(options.assets);
  rt::World world(game::sprites(), 1);
  bench::BusyRoom room(world, nullptr);
  return sdl::run_window(world, options);
}
