#pragma once

#include <algorithm>
#include <functional>

#include "platform/sdl/headless_renderer.h"
#include "runtime/recording_canvas.h"

namespace screens_test {

// A frame drawn by the game into a RecordingCanvas, drawn again into a headless renderer with
// only the calls that `keep` picks, in their order.
inline void replay(const rt::RecordingCanvas& frame, rt::Canvas& into,
                   const std::function<bool(std::size_t, const rt::RecordingCanvas::Call&)>& keep) {
  using Kind = rt::RecordingCanvas::Call::Kind;
  into.begin_frame();
  for (std::size_t i = 0; i < frame.calls.size(); ++i) {
    const rt::RecordingCanvas::Call& c = frame.calls[i];
    if (!keep(i, c)) continue;
    switch (c.kind) {
      case Kind::sprite:
        into.sprite(c.name, c.frame, c.x, c.y, c.xscale, c.yscale, c.angle, c.colour, c.alpha);
        break;
      case Kind::background:
        into.background(c.name, c.x, c.y);
        break;
      case Kind::text:
        if (c.outline)
          into.outlined_text(c.name, c.text, c.x, c.y, c.colour, *c.outline, c.halign, c.valign,
                             c.max_width);
        else
          into.text(c.name, c.text, c.x, c.y, c.colour, c.halign, c.valign);
        break;
      case Kind::particle:
        into.particle(c.effect, c.effect_size, c.x, c.y, c.colour, c.frame);
        break;
    }
  }
  into.end_frame();
}

// A box of screen pixels, both ends included.
struct Box {
  int x0, y0, x1, y1;
  Box grown(int by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};

// Where the frame's call `index` (a text) puts its ink: the box of every pixel it lights when
// drawn alone on the black screen; an empty box (x1 < x0) when it lights none.
inline Box ink_box(const rt::RecordingCanvas& frame, std::size_t index,
                   sdl::HeadlessRenderer& renderer) {
  replay(frame, renderer.canvas(), [index](std::size_t i, const auto&) { return i == index; });
  Box b{480, 800, -1, -1};
  for (int y = 0; y < 800; ++y)
    for (int x = 0; x < 480; ++x)
      if (renderer.pixel(x, y) != rt::kBlack)
        b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
  return b;
}

}  // namespace screens_test
