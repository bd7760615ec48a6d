#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/canvas.h"

namespace rt {

// Keeps every call of the last frame, so tests can assert what a draw handler drew.
class RecordingCanvas final : public Canvas {
 public:
  struct Call {
    enum class Kind { sprite, background, text, particle } kind;
    std::string name;  // sprite, background or font
    std::string text;  // text calls only
    int frame = 0;
    double x = 0, y = 0;
    double xscale = 1, yscale = 1, angle = 0, alpha = 1;
    Rgb colour;  // tint of a sprite, colour of a text or particle
    std::optional<Rgb> outline;  // outlined texts only
    double max_width = 0;        // outlined texts: the width they are fitted to (0: any)
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::top;
    EffectKind effect = EffectKind::smoke;  // particles only
    EffectSize effect_size = EffectSize::small;
  };

  void begin_frame() override { calls.clear(); }
  void sprite(std::string_view sprite, int frame, double x, double y, double xscale,
              double yscale, double angle, Rgb tint, double alpha) override;
  void background(std::string_view name, double x, double y) override;
  void text(std::string_view font, std::string_view text, double x, double y, Rgb colour,
            HAlign halign, VAlign valign) override;
  void outlined_text(std::string_view font, std::string_view text, double x, double y,
                     Rgb colour, Rgb outline, HAlign halign, VAlign valign,
                     double max_width) override;
  void particle(EffectKind kind, EffectSize size, double x, double y, Rgb colour,
                int age) override;

  std::vector<const Call*> texts() const;
  // The text calls whose text equals `text`.
  std::vector<const Call*> texts_equal(std::string_view text) const;
  std::vector<const Call*> sprites_named(std::string_view sprite) const;

  std::vector<Call> calls;
};

}  // namespace rt
