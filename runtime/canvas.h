#pragma once

#include <string>
#include <string_view>

#include "runtime/color.h"

namespace rt {

enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

// The platform's particle effects, drawn above every instance.
enum class EffectKind { smoke, snow };
enum class EffectSize { small, medium, large };

// What a draw handler may draw, in logical 480 x 800 coordinates. Sprites are drawn with their
// origin at (x, y); a background is drawn unscaled with its top-left corner at (x, y).
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void begin_frame() {}
  virtual void end_frame() {}
  virtual void sprite(std::string_view sprite, int frame, double x, double y, double xscale,
                      double yscale, double angle, Rgb tint, double alpha) = 0;
  virtual void background(std::string_view name, double x, double y) = 0;
  virtual void text(std::string_view font, std::string_view text, double x, double y, Rgb colour,
                    HAlign halign, VAlign valign) = 0;
  // The same text ringed by an outline of the `outline` colour, three pixels wide, so that
  // it stays legible over any picture behind it (the in-game display over the top row's jars).
  // A text wider than `max_width` (when that is above 0), outline included, is drawn smaller,
  // evenly in both directions, so that it just fits; the point it is aligned on stays.
  virtual void outlined_text(std::string_view font, std::string_view text, double x, double y,
                             Rgb colour, Rgb outline, HAlign halign, VAlign valign,
                             double max_width) = 0;
  // One particle of an effect at its current place; `age` counts frames since it was made.
  virtual void particle(EffectKind kind, EffectSize size, double x, double y, Rgb colour,
                        int age) = 0;
};

// Draws nothing; for runs that need no pictures.
class NullCanvas final : public Canvas {
 public:
  void sprite(std::string_view, int, double, double, double, double, double, Rgb,
              double) override {}
  void background(std::string_view, double, double) override {}
  void text(std::string_view, std::string_view, double, double, Rgb, HAlign, VAlign) override {}
  void outlined_text(std::string_view, std::string_view, double, double, Rgb, Rgb, HAlign,
                     VAlign, double) override {}
  void particle(EffectKind, EffectSize, double, double, Rgb, int) override {}
};

}  // namespace rt
