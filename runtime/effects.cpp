#include "runtime/effects.h"

#include <algorithm>

namespace rt {

int Effects::lifetime(EffectKind kind) { return kind == EffectKind::smoke ? 30 : 240; }

void Effects::add(EffectKind kind, EffectSize size, double x, double y, Rgb colour) {
  effects_.push_back({kind, size, x, y, colour, 0});
}

void Effects::advance() {
  for (auto& e : effects_) {
    ++e.age;
    if (e.kind == EffectKind::snow) {
      // Snow falls and sways a little; smoke stays where it burst and grows (drawn by age).
      e.y += 3;
      e.x += (e.age / 20) % 2 == 0 ? 0.5 : -0.5;
    }
  }
  std::erase_if(effects_, [](const Effect& e) { return e.age >= lifetime(e.kind); });
}

void Effects::draw(Canvas& canvas) const {
  for (const auto& e : effects_) canvas.particle(e.kind, e.size, e.x, e.y, e.colour, e.age);
}

}  // namespace rt
