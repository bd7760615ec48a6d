#pragma once

#include <cstdint>
#include <string>

#include "platform/sdl/assets.h"
#include "runtime/world.h"

// What main() needs of the SDL front end. A typical desktop run:
//
//   sdl::SdlLibrary sdl;                                  // first: SDL's hints and core
//   auto folder = sdl::storage_folder(data_dir);          // storage_folder.h
//   sdl::SdlSound sound(sdl::AssetPaths::from_environment());  // sdl_sound.h
//   sdl::SdlLinks links(/*dialogs=*/true);                // sdl_links.h
//   ... build the world and the game on them ...
//   return sdl::run_window(world, {});
//
// Headless runs use sdl::HeadlessRenderer (headless_renderer.h) instead of run_window and
// SdlLinks(false).
namespace sdl {

// SDL's core and the hints every run wants (the Android back key comes as a key, touches are
// not also faked as mouse clicks, crisp scaling). Keep one alive for as long as SDL is used; it
// shuts SDL down when it goes.
class SdlLibrary {
 public:
  SdlLibrary();
  ~SdlLibrary();
  SdlLibrary(const SdlLibrary&) = delete;
  SdlLibrary& operator=(const SdlLibrary&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

struct FrontEndOptions {
  std::string title = "Toffelix";
  AssetPaths assets = AssetPaths::from_environment();
  double window_scale = 0;   // size of the first window in screens (0: as large as the desktop fits)
  bool vsync = true;         // wait for the display when presenting (a real display only)
  int max_catch_up = 5;      // frames run at most in one go when late; the rest is dropped
  std::uint64_t frames = 0;  // stop after this many frames (0: until the player quits)
};

// Opens the resizable, letterboxed window and runs the world at 60 frames a second until the
// window is closed, SDL is asked to quit (SIGTERM too) or the game ends. Input is translated
// to logical presses, releases and the back key; after each batch of due frames, the last one is
// drawn and shown and the others draw into a NullCanvas. With SDL's offscreen or dummy video
// driver it runs the same with the software renderer and no GL. Gives 0, or 1 when no window or
// renderer could be made.
int run_window(rt::World& world, const FrontEndOptions& options);

}  // namespace sdl
