#include "game/decorations/hatter.h"

#include <cstddef>
#include <iterator>

#include "game/art/sprites.h"

namespace game {

namespace {

inline constexpr rt::Rgb kSnow = rt::kWhite;

void create(rt::World& w, rt::Instance& self) {
  self.fields["i"] = w.random().range(0, static_cast<int>(std::size(kBackgrounds)) - 1);
}

// The flake is made in the drawing phase, so it is drawn with the effects above every instance
// from the very frame that makes it.
void draw(rt::World& w, rt::Instance& self) {
  const auto i = static_cast<std::size_t>(self.field("i"));
  w.canvas().background(kBackgrounds[i], 0, 0);
  w.create_effect(rt::EffectKind::snow, rt::EffectSize::small, w.random().range(0, kSnowWidest),
                  kSnowY, kSnow);
}

}  // namespace

const rt::ObjectType& hatter() {
  static const rt::ObjectType type = [] {
    rt::ObjectType t{"hatter"};
    t.depth = 1000;  // the background: drawn first, behind every piece and the display
    t.on_create = create;
    t.on_draw = draw;
    return t;
  }();
  return type;
}

}  // namespace game
