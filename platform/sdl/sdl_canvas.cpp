#include "platform/sdl/sdl_canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/effects.h"

namespace sdl {

namespace {

struct FontFace {
  const char* name;
  const char* file;
  int size;  // pixels at 480 x 800
};

// font0: the texts and the in-game display; font1: level numbers; font2: titles.
constexpr FontFace kFonts[] = {
    {"font0", "DejaVuSans-Bold.ttf", 23},
    {"font1", "DejaVuSans-Bold.ttf", 20},
    {"font2", "DejaVuSans-Bold.ttf", 36},
};

// An unknown name falls back to font 0, so the result is always a valid index into kFonts and
// fonts_, which both have three entries.
int font_index(std::string_view name) {
  for (int i = 0; i < 3; ++i)
    if (name == kFonts[i].name) return i;
  return 0;
}

// Rounds first, then clamps, so an out-of-range value cannot wrap in the cast: 229.5 becomes 230,
// 300 becomes 255.
std::uint8_t to_byte(double v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// A steady colour for a missing picture, so each one is recognisable on screen.
rt::Rgb colour_of(std::string_view name) {
  // An FNV-1a hash: unsigned arithmetic wraps by definition, and the cast keeps bytes above 127
  // from being sign-extended, so a name gives the same colour on every platform.
  std::uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
  // Seven bits of the hash plus 64 keep each channel within 64 to 191, so a placeholder never
  // vanishes against black or white.
  return {static_cast<std::uint8_t>(64 + (h & 0x7f)), static_cast<std::uint8_t>(64 + ((h >> 8) & 0x7f)),
          static_cast<std::uint8_t>(64 + ((h >> 16) & 0x7f))};
}

// Alpha sits in the top byte of each 32-bit pixel, the layout the constructor writes by hand. The
// caller frees the surface; null means failure.
SDL_Surface* make_surface(int w, int h) {
  return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace

void SdlCanvas::TextureDeleter::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
void SdlCanvas::FontDeleter::operator()(TTF_Font* f) const { TTF_CloseFont(f); }

// The renderer is not owned and the catalogue is held by reference, so both must outlive the
// canvas.
SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const rt::SpriteCatalogue& sprites, AssetPaths assets)
    : renderer_(renderer), sprites_(sprites), assets_(std::move(assets)) {
  if (TTF_Init() != 0) SDL_Log("Text: %s", TTF_GetError());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  // One white pixel can be stretched to any rectangle and tinted to any colour.
  if (SDL_Surface* s = make_surface(1, 1)) {
    SDL_FillRect(s, nullptr, 0xffffffffu);
    white_.reset(SDL_CreateTextureFromSurface(renderer_, s));
    SDL_FreeSurface(s);
  }
  // A white disc whose alpha falls off towards its rim; tinted and faded per particle.
  constexpr int kDisc = 64;
  if (SDL_Surface* s = make_surface(kDisc, kDisc)) {
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    for (int y = 0; y < kDisc; ++y)
      for (int x = 0; x < kDisc; ++x) {
        // The half-pixel step measures from pixel centres, so the disc is symmetric: x = 0 gives
        // -0.984 and x = 63 gives +0.984.
        double dx = (x + 0.5 - kDisc / 2.0) / (kDisc / 2.0), dy = (y + 0.5 - kDisc / 2.0) / (kDisc / 2.0);
        double d = std::sqrt(dx * dx + dy * dy);
        // Opaque out to half the radius, then a straight fall to nothing at the rim: d = 0.75
        // gives 0.5, stored as 128.
        double a = d >= 1 ? 0 : d <= 0.5 ? 1 : 1 - (d - 0.5) / 0.5;
        // The pitch is in bytes and may include padding, hence the division by 4 to step whole
        // rows. Colour stays white even where alpha is 0, so linear filtering brings no dark
        // fringe into the rim.
        px[y * (s->pitch / 4) + x] = (std::uint32_t{to_byte(a * 255)} << 24) | 0xffffffu;
      }
    disc_.reset(SDL_CreateTextureFromSurface(renderer_, s));
    SDL_FreeSurface(s);
  }
  for (SDL_Texture* t : {white_.get(), disc_.get()}) {
    if (!t) continue;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
}

SdlCanvas::~SdlCanvas() {
  texts_.clear();
  fonts_.clear();
  TTF_Quit();
}

void SdlCanvas::set_output(const Letterbox& box) {
  if (box.scale != box_.scale) {
    texts_.clear();
    fonts_.clear();
    if ((box.scale > 1.25) != double_size()) pictures_.clear();
  }
  box_ = box;
}

void SdlCanvas::report_once(const std::string& what) {
  if (reported_.insert(what).second) SDL_Log("Drawing: %s", what.c_str());
}

void SdlCanvas::begin_frame() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // The clear has painted the whole output black, bars included; from here on drawing is held to
  // the screen. At scale 1.5 the clip is 720 x 1200.
  SDL_Rect screen{static_cast<int>(box_.x), static_cast<int>(box_.y),
                  static_cast<int>(std::lround(kLogicalWidth * box_.scale)),
                  static_cast<int>(std::lround(kLogicalHeight * box_.scale))};
  SDL_RenderSetClipRect(renderer_, &screen);
}

void SdlCanvas::end_frame() { SDL_RenderSetClipRect(renderer_, nullptr); }

// A failed load is stored as well, with a null texture, so the disk is not tried again on each
// frame. The returned reference stays good while other pictures are added, as map nodes do not
// move, but not past a set_output() that clears the map.
const SdlCanvas::Picture& SdlCanvas::picture(std::string_view name, int frame) {
  auto key = std::make_pair(std::string(name), frame);
  if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;

  Picture pic{nullptr, colour_of(name)};
  // The double-size file is preferred on a large output; an empty path falls through to the normal
  // one.
  auto path = double_size() ? assets_.picture(name, frame, true) : std::filesystem::path{};
  if (path.empty()) path = assets_.picture(name, frame, false);
  if (!path.empty()) {
    if (SDL_Surface* s = IMG_Load(path.string().c_str())) {
      pic.texture.reset(SDL_CreateTextureFromSurface(renderer_, s));
      SDL_FreeSurface(s);
    }
    if (pic.texture) {
      SDL_SetTextureBlendMode(pic.texture.get(), SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(pic.texture.get(), SDL_ScaleModeLinear);
    } else {
      report_once("cannot load " + path.string() + ": " + IMG_GetError());
    }
  } else {
    report_once("no picture for " + key.first + " frame " + std::to_string(frame) +
                ", drawn as a placeholder");
  }
  return pictures_.emplace(std::move(key), std::move(pic)).first->second;
}

// Draws a texture over a logical rectangle, turned by `angle` degrees counter-clockwise about
// the point (origin_x, origin_y) of that rectangle.
void SdlCanvas::draw(SDL_Texture* texture, rt::Rgb colour, double alpha, double left, double top,
                     double width, double height, double angle, double origin_x,
                     double origin_y, bool flip_x, bool flip_y) {
  // Callers rely on this check: a texture that could not be made, or an empty size, simply draws
  // nothing.
  if (!texture || width <= 0 || height <= 0 || alpha <= 0) return;
  const double s = box_.scale;
  SDL_FRect dst{static_cast<float>(box_.x + left * s), static_cast<float>(box_.y + top * s),
                static_cast<float>(width * s), static_cast<float>(height * s)};
  // Colour and alpha modulation stay on the texture after the call, and textures are shared
  // between draws, so both are set anew each time.
  SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(texture, to_byte(std::min(alpha, 1.0) * 255));
  int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
  if (angle == 0 && flip == 0) {
    // The plain copy: much faster than the turning one in the software renderer.
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    return;
  }
  // SDL takes the turning point relative to the target rectangle, so it is scaled but not shifted
  // by the box.
  SDL_FPoint centre{static_cast<float>(origin_x * s), static_cast<float>(origin_y * s)};
  // SDL turns clockwise for positive angles, hence the minus sign.
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -angle, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

void SdlCanvas::sprite(std::string_view name, int frame, double x, double y, double xscale,
                       double yscale, double angle, rt::Rgb tint, double alpha) {
  const rt::SpriteInfo* info = sprites_.find(name);
  if (!info) {
    report_once("no sprite named " + std::string(name));
    return;
  }
  int frames = std::max(info->frames, 1);
  // The remainder of a negative number is negative in C++, so the count is added before a second
  // remainder: with 4 frames, -1 becomes 3 and 5 becomes 1. The minimum of 1 above prevents a
  // division by zero.
  frame = ((frame % frames) + frames) % frames;
  const Picture& pic = picture(name, frame);

  // Mirroring keeps the origin in place: its distance from the rectangle's left (top) edge
  // becomes its distance from the right (bottom) one.
  const bool flip_x = xscale < 0, flip_y = yscale < 0;
  const double sx = std::abs(xscale), sy = std::abs(yscale);
  // For width 100, origin 30 and xscale -2 this gives 70 * 2 = 140, so the sprite spans x - 140 to
  // x + 60; unmirrored it would span x - 60 to x + 140.
  const double ox = (flip_x ? info->width - info->origin_x : info->origin_x) * sx;
  const double oy = (flip_y ? info->height - info->origin_y : info->origin_y) * sy;
  rt::Rgb colour = tint;
  SDL_Texture* texture = pic.texture.get();
  if (!texture) {
    texture = white_.get();
    // The tint multiplies the placeholder as it would a picture: 100 under a tint of 128 gives 50,
    // and a white tint leaves it unchanged.
    colour = {static_cast<std::uint8_t>(pic.placeholder.r * tint.r / 255),
              static_cast<std::uint8_t>(pic.placeholder.g * tint.g / 255),
              static_cast<std::uint8_t>(pic.placeholder.b * tint.b / 255)};
  }
  draw(texture, colour, alpha, x - ox, y - oy, info->width * sx, info->height * sy, angle, ox, oy,
       flip_x, flip_y);
}

void SdlCanvas::background(std::string_view name, double x, double y) {
  const rt::SpriteInfo* info = sprites_.find(name);
  const Picture& pic = picture(name, 0);
  // Here x and y are the top left corner; the catalogue's origin is not used. With neither a
  // catalogue entry nor a texture the size stays 0 x 0 and draw() skips it.
  double w = 0, h = 0;
  if (info) {
    w = info->width;
    h = info->height;
  } else if (pic.texture) {
    int tw = 0, th = 0;
    SDL_QueryTexture(pic.texture.get(), nullptr, nullptr, &tw, &th);
    double unit = double_size() ? 2 : 1;
    w = tw / unit;
    h = th / unit;
  }
  if (pic.texture)
    draw(pic.texture.get(), rt::kWhite, 1, x, y, w, h, 0, 0, 0, false, false);
  else
    draw(white_.get(), pic.placeholder, 1, x, y, w, h, 0, 0, 0, false, false);
}

// A face's size at the output's scale.
int SdlCanvas::font_size(int index) const {
  return std::max(1, static_cast<int>(std::lround(kFonts[index].size * box_.scale)));
}

TTF_Font* SdlCanvas::font(int index, int size, bool outlined) {
  auto& f = fonts_[FontKey{index, size, outlined}];
  if (!f) {
    const FontFace& face = kFonts[index];
    auto path = assets_.font(face.file);
    if (!path.empty()) f.reset(TTF_OpenFont(path.string().c_str(), size));
    if (!f) report_once(std::string("no font file ") + face.file + " for " + face.name);
    if (f && outlined) TTF_SetFontOutline(f.get(), outline_pixels());
  }
  return f.get();
}

// The outline's width: three logical pixels, at least one output pixel.
int SdlCanvas::outline_pixels() const {
  return std::max(1, static_cast<int>(std::lround(3 * box_.scale)));
}

// The white rendering of a text in a font at a size, from the cache or made now; null when it
// cannot be made.
const SdlCanvas::RenderedText* SdlCanvas::rendered(int index, int size, std::string_view text,
                                                   rt::HAlign halign, bool outlined) {
  const bool lines = text.find('\n') != std::string_view::npos;
  // Lines are aligned among themselves too; a single line needs no such alignment.
  TextKey key{index, size, std::string(text), lines ? static_cast<int>(halign) : 0,
              outlined ? outline_pixels() : 0};
  if (const RenderedText* found = texts_.find(key)) return found;
  TTF_Font* f = font(index, size, outlined);
  if (!f) return nullptr;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = nullptr;
  if (lines) {
    TTF_SetFontWrappedAlign(f, halign == rt::HAlign::center  ? TTF_WRAPPED_ALIGN_CENTER
                               : halign == rt::HAlign::right ? TTF_WRAPPED_ALIGN_RIGHT
                                                             : TTF_WRAPPED_ALIGN_LEFT);
    s = TTF_RenderUTF8_Blended_Wrapped(f, std::get<2>(key).c_str(), white, 0);
  } else {
    s = TTF_RenderUTF8_Blended(f, std::get<2>(key).c_str(), white);
  }
  if (!s) return nullptr;
  RenderedText r{TexturePtr(SDL_CreateTextureFromSurface(renderer_, s)), s->w, s->h};
  SDL_FreeSurface(s);
  if (!r.texture) return nullptr;
  SDL_SetTextureBlendMode(r.texture.get(), SDL_BLENDMODE_BLEND);
  return &texts_.insert(key, std::move(r));
}

void SdlCanvas::text(std::string_view font_name, std::string_view text, double x, double y,
                     rt::Rgb colour, rt::HAlign halign, rt::VAlign valign) {
  draw_text(font_name, text, x, y, colour, nullptr, halign, valign, 0);
}

void SdlCanvas::outlined_text(std::string_view font_name, std::string_view text, double x,
                              double y, rt::Rgb colour, rt::Rgb outline, rt::HAlign halign,
                              rt::VAlign valign, double max_width) {
  draw_text(font_name, text, x, y, colour, &outline, halign, valign, max_width);
}

void SdlCanvas::draw_text(std::string_view font_name, std::string_view text, double x, double y,
                          rt::Rgb colour, const rt::Rgb* outline, rt::HAlign halign,
                          rt::VAlign valign, double max_width) {
  if (text.empty()) return;
  const int index = font_index(font_name);
  int size = font_size(index);
  const RenderedText* fill = rendered(index, size, text, halign, false);
  if (!fill) return;
  // A text too wide for its room is made again a size smaller at a time, starting from the size
  // its width scales to, until it fits; its outline keeps its width.
  const int o = outline ? outline_pixels() : 0;
  const double room = max_width * box_.scale;
  if (max_width > 0 && fill->width + 2 * o > room) {
    size = std::max(1, static_cast<int>(size * (room - 2 * o) / fill->width));
    fill = rendered(index, size, text, halign, false);
    while (fill && fill->width + 2 * o > room && size > 1)
      fill = rendered(index, --size, text, halign, false);
    if (!fill) return;
  }
  // Texts are made at the output's size: place them on whole output pixels, unscaled.
  const double w = fill->width, h = fill->height;
  double left = box_.x + x * box_.scale, top = box_.y + y * box_.scale;
  if (halign == rt::HAlign::center) left -= w / 2;
  if (halign == rt::HAlign::right) left -= w;
  if (valign == rt::VAlign::middle) top -= h / 2;
  if (valign == rt::VAlign::bottom) top -= h;
  const int fill_left = static_cast<int>(std::lround(left)),
            fill_top = static_cast<int>(std::lround(top));
  SDL_Rect fill_box{fill_left, fill_top, fill->width, fill->height};
  SDL_Texture* fill_texture = fill->texture.get();
  if (outline) {
    // The outline rendering is the plain one grown by the outline's width on every side. It is
    // looked up after the fill, so the fill's cache entry stays valid while both are drawn:
    // the cache drops only its least recently used entry, never the one just used.
    const RenderedText* ring = rendered(index, size, text, halign, true);
    if (ring) {
      SDL_Rect dst{fill_left - o, fill_top - o, ring->width, ring->height};
      SDL_SetTextureColorMod(ring->texture.get(), outline->r, outline->g, outline->b);
      SDL_RenderCopy(renderer_, ring->texture.get(), nullptr, &dst);
    }
  }
  SDL_SetTextureColorMod(fill_texture, colour.r, colour.g, colour.b);
  SDL_RenderCopy(renderer_, fill_texture, nullptr, &fill_box);
}

// Turns a centre and radius into the square that draw() expects.
void SdlCanvas::draw_disc(double x, double y, double radius, rt::Rgb colour, double alpha) {
  draw(disc_.get(), colour, alpha, x - radius, y - radius, 2 * radius, 2 * radius, 0, 0, 0,
       false, false);
}

void SdlCanvas::particle(rt::EffectKind kind, rt::EffectSize size, double x, double y,
                         rt::Rgb colour, int age) {
  const int step = static_cast<int>(size);  // small 0, medium 1, large 2
  if (kind == rt::EffectKind::snow) {
    draw_disc(x, y, 2.5 + 1.5 * step, colour, 0.9);
    return;
  }
  // Smoke: six puffs round a central one move out, swell and fade over the effect's life.
  const double t = std::clamp(age / static_cast<double>(rt::Effects::lifetime(kind)), 0.0, 1.0);
  const double base = 10.0 + 7.0 * step;
  // The puffs start fast and slow down: at t = 0.5 they have covered 0.75 of the way. For a medium
  // burst (base 17) that is a spread of 20.4, a radius of 17.85 and an alpha of 0.4.
  const double spread = base * 1.6 * (1 - (1 - t) * (1 - t));
  const double radius = base * (0.6 + 0.9 * t);
  const double alpha = 0.8 * (1 - t);
  draw_disc(x, y, radius, colour, alpha);
  for (int i = 0; i < 6; ++i) {
    // Angles run 30, 90 and so on to 330 degrees. The sine is subtracted below because y grows
    // downwards.
    double a = (30.0 + 60.0 * i) * std::numbers::pi / 180;
    draw_disc(x + spread * std::cos(a), y - spread * std::sin(a), radius * 0.8, colour, alpha);
  }
}

}  // namespace sdl
