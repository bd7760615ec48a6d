#pragma once

#include <memory>
#include <string>

#include "platform/sdl/assets.h"
#include "platform/sdl/sdl_canvas.h"
#include "runtime/color.h"
#include "runtime/sprites.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace sdl {

// Draws frames with no window and no display: SDL's software renderer paints into a 480 x 800
// picture in memory, which can be read back or written as a PNG. It needs no video driver at
// all, starts in a few milliseconds, and draws the same pixels as the software renderer of a
// window. Pass canvas() to World::step_frame for the frames whose pictures are wanted.
class HeadlessRenderer {
 public:
  explicit HeadlessRenderer(const rt::SpriteCatalogue& sprites,
                            AssetPaths assets = AssetPaths::from_environment());
  ~HeadlessRenderer();
  HeadlessRenderer(const HeadlessRenderer&) = delete;
  HeadlessRenderer& operator=(const HeadlessRenderer&) = delete;

  // False when SDL could not make the picture or its renderer; drawing is then a no-op.
  bool ok() const { return canvas_ != nullptr; }
  rt::Canvas& canvas();
  SdlCanvas* sdl_canvas() { return canvas_.get(); }

  // The last frame drawn. save_png gives false when the file cannot be written, a full disk
  // included, and puts the reason in `why` (or logs it when `why` is null).
  bool save_png(const std::string& path, std::string* why = nullptr) const;
  rt::Rgb pixel(int x, int y) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
  rt::NullCanvas null_;
};

}  // namespace sdl
