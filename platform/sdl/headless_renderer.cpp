/*
 * Draws the game into a memory surface through SDL's software renderer, so that a run without a
 * window can still be looked at. The constructor chains surface, renderer and canvas, each needing
 * the one before. Reading back, as a PNG or as one pixel, goes to the surface itself and so
 * flushes the renderer first. A PNG passes through two stages, encoding into a string and then
 * writing that string to disk.
 */
#include "platform/sdl/headless_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace sdl {

namespace {

// SDL_image writes through an SDL_RWops and does not tell whether the file's writes and its
// close succeeded, so a full disk would pass for a written screenshot. The picture is therefore
// encoded into memory first and written out by write_file, which checks every step.
struct MemoryFile {
  std::string bytes;
  // The next write goes here; a seek may leave it beyond the end of bytes.
  std::size_t at = 0;
};

MemoryFile& memory_of(SDL_RWops* rw) { return *static_cast<MemoryFile*>(rw->hidden.unknown.data1); }

Sint64 SDLCALL memory_size(SDL_RWops* rw) { return static_cast<Sint64>(memory_of(rw).bytes.size()); }

Sint64 SDLCALL memory_seek(SDL_RWops* rw, Sint64 offset, int whence) {
  MemoryFile& m = memory_of(rw);
  const Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(m.at)
                                              : static_cast<Sint64>(m.bytes.size());
  if (base + offset < 0) return SDL_SetError("seek before the start");
  m.at = static_cast<std::size_t>(base + offset);
  return base + offset;
}

// Reports nothing read, since this stream only serves for writing.
size_t SDLCALL memory_read(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t SDLCALL memory_write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  MemoryFile& m = memory_of(rw);
  const std::size_t n = size * count;
  // Grows only when the write runs past the end: with 10 bytes held and at = 8, writing 4 gives 12
  // bytes, the first two overwritten. A gap left by a seek is filled with zeros.
  if (m.bytes.size() < m.at + n) m.bytes.resize(m.at + n);
  std::memcpy(m.bytes.data() + m.at, data, n);
  m.at += n;
  return count;
}

int SDLCALL memory_close(SDL_RWops* rw) {
  // Frees only the SDL handle; the MemoryFile belongs to encode_png, which still needs its bytes
  // after the close.
  SDL_FreeRW(rw);
  return 0;
}

bool encode_png(SDL_Surface* surface, std::string& out) {
  MemoryFile memory;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return false;
  rw->size = memory_size;
  rw->seek = memory_seek;
  rw->read = memory_read;
  rw->write = memory_write;
  rw->close = memory_close;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &memory;
  if (IMG_SavePNG_RW(surface, rw, /*freedst=*/1) != 0) return false;
  out = std::move(memory.bytes);
  return true;
}

// Writes the whole file; false with errno's reason when any write or the close fails.
bool write_file(const std::string& path, const std::string& bytes, std::string& why) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    why = std::strerror(errno);
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Kept now because fclose may overwrite errno; a failed write is then reported with its own
  // reason, not that of the close.
  const int write_errno = errno;
  const bool closed = std::fclose(f) == 0;
  if (written && closed) return true;
  why = std::strerror(written ? errno : write_errno);
  return false;
}

}  // namespace

HeadlessRenderer::HeadlessRenderer(const rt::SpriteCatalogue& sprites, AssetPaths assets) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32,
                                            SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    SDL_Log("Headless drawing: %s", SDL_GetError());
    return;
  }
  canvas_ = std::make_unique<SdlCanvas>(renderer_, sprites, std::move(assets));
  canvas_->set_output(Letterbox::fit(kLogicalWidth, kLogicalHeight));
}

HeadlessRenderer::~HeadlessRenderer() {
  canvas_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

// Falls back to null_ when the constructor failed, so callers can draw without checking.
rt::Canvas& HeadlessRenderer::canvas() {
  if (canvas_) return *canvas_;
  return null_;
}

bool HeadlessRenderer::save_png(const std::string& path, std::string* why) const {
  std::string png, reason;
  bool saved = false;
  if (!surface_) {
    reason = "no picture";
  } else {
    // SDL may queue drawing commands; without the flush the surface could lack the latest ones.
    if (renderer_) SDL_RenderFlush(renderer_);
    if (!encode_png(surface_, png))
      reason = IMG_GetError();
    else
      saved = write_file(path, png, reason);
  }
  if (saved) return true;
  if (why)
    *why = reason;
  else
    SDL_Log("Screenshot %s: %s", path.c_str(), reason.c_str());
  return false;
}

rt::Rgb HeadlessRenderer::pixel(int x, int y) const {
  // Black also stands for a point outside the picture, so it does not prove that something black
  // was drawn there.
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return rt::kBlack;
  if (renderer_) SDL_RenderFlush(renderer_);
  // The pitch counts bytes, so the row is found on a byte pointer before x indexes whole 32-bit
  // pixels.
  auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
  std::uint32_t v = reinterpret_cast<const std::uint32_t*>(row)[x];
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(v, surface_->format, &r, &g, &b);
  return {r, g, b};
}

}  // namespace sdl
