#pragma once

#include <memory>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/sdl/assets.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/lru_cache.h"
#include "runtime/canvas.h"
#include "runtime/sprites.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace sdl {

// The runtime's canvas on an SDL renderer. Logical coordinates are mapped through a letterbox
// onto the renderer's real pixels, and everything is made at the size it is shown: fonts are
// opened at their size times the scale, and pictures come from the double-size set when the
// output is large, so text and art stay sharp in a big window.
//
// - Sprites are drawn from the catalogue's size and origin: scaled about the origin (a negative
//   scale mirrors), turned about the origin (degrees counter-clockwise), tinted by the colour
//   and faded by the alpha.
// - Pictures load on first use. One that is missing is drawn as a rectangle of its catalogue
//   size in a colour made from its name, and reported once, so a screen stays usable while art
//   is still being made.
// - Texts are rendered white once per font and text and tinted when drawn; the most recently
//   drawn ones are kept (a bounded cache, as a counting score makes a new text each frame). An
//   outlined text is the font's outline rendering, tinted in the outline colour, with the plain
//   text drawn over its middle; one wider than its room is made again in a smaller size of its
//   font (its outline keeps its width), so it stays sharp.
// - Particles: a smoke burst is a ring of puffs that spread, grow and fade with age; snow is a
//   small soft flake.
//
// Nothing outside the 480 x 800 screen is drawn: the bars stay black.
class SdlCanvas final : public rt::Canvas {
 public:
  static constexpr std::size_t kTextCacheSize = 256;

  SdlCanvas(SDL_Renderer* renderer, const rt::SpriteCatalogue& sprites, AssetPaths assets);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  // Where the screen lies on the renderer's output, in its pixels. Fonts and pictures are
  // remade when the scale changes.
  void set_output(const Letterbox& box);
  const Letterbox& output() const { return box_; }

  void begin_frame() override;
  void end_frame() override;
  void sprite(std::string_view sprite, int frame, double x, double y, double xscale,
              double yscale, double angle, rt::Rgb tint, double alpha) override;
  void background(std::string_view name, double x, double y) override;
  void text(std::string_view font, std::string_view text, double x, double y, rt::Rgb colour,
            rt::HAlign halign, rt::VAlign valign) override;
  void outlined_text(std::string_view font, std::string_view text, double x, double y,
                     rt::Rgb colour, rt::Rgb outline, rt::HAlign halign, rt::VAlign valign,
                     double max_width) override;
  void particle(rt::EffectKind kind, rt::EffectSize size, double x, double y, rt::Rgb colour,
                int age) override;

  std::size_t cached_texts() const { return texts_.size(); }

 private:
  struct TextureDeleter { void operator()(SDL_Texture* t) const; };
  using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
  struct FontDeleter { void operator()(TTF_Font* f) const; };
  struct Picture {
    TexturePtr texture;  // null: missing, drawn as a placeholder
    rt::Rgb placeholder;
  };
  struct RenderedText {
    TexturePtr texture;
    int width = 0, height = 0;  // output pixels
  };
  // font, its size in output pixels, text, alignment of its lines, outline width in output
  // pixels (0: the plain text)
  using TextKey = std::tuple<int, int, std::string, int, int>;
  // font, size in output pixels, outlined
  using FontKey = std::tuple<int, int, bool>;

  const Picture& picture(std::string_view name, int frame);
  void draw(SDL_Texture* texture, rt::Rgb colour, double alpha, double left, double top,
            double width, double height, double angle, double origin_x, double origin_y,
            bool flip_x, bool flip_y);
  void draw_disc(double x, double y, double radius, rt::Rgb colour, double alpha);
  int font_size(int index) const;
  TTF_Font* font(int index, int size, bool outlined);
  int outline_pixels() const;
  const RenderedText* rendered(int font, int size, std::string_view text, rt::HAlign halign,
                               bool outlined);
  void draw_text(std::string_view font_name, std::string_view text, double x, double y,
                 rt::Rgb colour, const rt::Rgb* outline, rt::HAlign halign, rt::VAlign valign,
                 double max_width);
  void report_once(const std::string& what);
  bool double_size() const { return box_.scale > 1.25; }

  SDL_Renderer* renderer_;
  const rt::SpriteCatalogue& sprites_;
  AssetPaths assets_;
  Letterbox box_;
  std::map<std::pair<std::string, int>, Picture, std::less<>> pictures_;
  TexturePtr white_;  // 1 x 1, for placeholders
  TexturePtr disc_;   // soft round particle
  // The faces at their own sizes, with and without an outline, and the smaller sizes that
  // fitted texts asked for.
  std::map<FontKey, std::unique_ptr<TTF_Font, FontDeleter>> fonts_;
  LruCache<TextKey, RenderedText> texts_{kTextCacheSize};
  std::set<std::string> reported_;
};

}  // namespace sdl
