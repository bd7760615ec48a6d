#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#include "runtime/color.h"

namespace screens_test {

// A PNG file read back into plain pixels, so a test looks at what a player would see in the
// file rather than at the renderer's memory. An unreadable file gives a 0 x 0 picture.
struct PngPicture {
  int width = 0, height = 0;
  std::vector<rt::Rgb> pixels;

  static PngPicture load(const std::filesystem::path& file) {
    PngPicture p;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return p;
    p.width = s->w;
    p.height = s->h;
    p.pixels.reserve(static_cast<std::size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y) {
      const auto* row =
          reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                 y * s->pitch);
      for (int x = 0; x < s->w; ++x) {
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(row[x], s->format, &r, &g, &b);
        p.pixels.push_back({r, g, b});
      }
    }
    SDL_FreeSurface(s);
    return p;
  }

  rt::Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  // Distinct colours in the rectangle [x0, x1) x [y0, y1), clipped to the picture.
  std::size_t colours(int x0, int y0, int x1, int y1) const {
    std::set<std::uint32_t> seen;
    for (int y = std::max(y0, 0); y < std::min(y1, height); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, width); ++x) {
        rt::Rgb c = at(x, y);
        seen.insert((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
      }
    return seen.size();
  }
  std::size_t colours() const { return colours(0, 0, width, height); }

  // The share of pixels in the rectangle whose colour differs from `other`'s by more than
  // `tolerance` in some channel.
  double share_differing(const PngPicture& other, int x0, int y0, int x1, int y1,
                         int tolerance = 24) const {
    int differing = 0, all = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, height); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, width); ++x) {
        rt::Rgb a = at(x, y), b = other.at(x, y);
        auto far = [&](std::uint8_t u, std::uint8_t v) { return std::abs(u - v) > tolerance; };
        differing += far(a.r, b.r) || far(a.g, b.g) || far(a.b, b.b);
        ++all;
      }
    return all ? static_cast<double>(differing) / all : 0.0;
  }
};

}  // namespace screens_test
