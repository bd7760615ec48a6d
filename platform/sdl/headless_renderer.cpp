/*
 * Draws through a canvas on a software renderer that paints into a surface in memory, and reads
 * results back from that surface. Setup stops at the first failure and leaves the later members
 * null, which the other methods test for.
 */
#include "platform/sdl/headless_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

namespace sdl {

HeadlessRenderer::HeadlessRenderer(const rt::SpriteCatalogue& sprites, AssetPaths assets) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32,
                                            SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    SDL_Log("Headless drawing: %s", SDL_GetError());
    return;
  }
  canvas_ = std::make_unique<SdlCanvas>(renderer_, sprites, std::move(assets));
  // The output is exactly the logical size, so the scale is 1 without bars, and a logical unit is
  // one pixel.
  canvas_->set_output(Letterbox::fit(kLogicalWidth, kLogicalHeight));
}

HeadlessRenderer::~HeadlessRenderer() {
  canvas_.reset();  // its textures belong to the renderer
  // The renderer paints into the surface, so it must go first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

rt::Canvas& HeadlessRenderer::canvas() {
  if (canvas_) return *canvas_;
  return null_;
}

bool HeadlessRenderer::save_png(const std::string& path) const {
  if (!surface_) return false;
  // SDL may still hold queued draw commands; without the flush the file could lack the latest
  // drawing.
  if (renderer_) SDL_RenderFlush(renderer_);
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    SDL_Log("Screenshot %s: %s", path.c_str(), IMG_GetError());
    return false;
  }
  return true;
}

rt::Rgb HeadlessRenderer::pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return rt::kBlack;
  if (renderer_) SDL_RenderFlush(renderer_);
  // pitch is in bytes and may exceed four times the width, so the row is found in bytes before the
  // cast to 32-bit pixels.
  auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
  std::uint32_t v = reinterpret_cast<const std::uint32_t*>(row)[x];
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(v, surface_->format, &r, &g, &b);
  return {r, g, b};
}

}  // namespace sdl
