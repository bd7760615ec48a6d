#pragma once

#include <vector>

#include "runtime/canvas.h"
#include "runtime/color.h"

namespace rt {

// The platform's particle effects. They are pictures only: nothing in the game reads them. Each
// moves a fixed amount per frame and goes after its lifetime, so runs stay deterministic.
struct Effect {
  EffectKind kind;
  EffectSize size;
  double x, y;
  Rgb colour;
  int age = 0;
};

class Effects {
 public:
  void add(EffectKind kind, EffectSize size, double x, double y, Rgb colour);
  void advance();  // one frame
  void draw(Canvas& canvas) const;
  void clear() { effects_.clear(); }
  const std::vector<Effect>& all() const { return effects_; }

  static int lifetime(EffectKind kind);

 private:
  std::vector<Effect> effects_;
};

}  // namespace rt
