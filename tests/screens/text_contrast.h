#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl/headless_renderer.h"
#include "runtime/color.h"
#include "runtime/recording_canvas.h"
#include "tests/screens/frame_replay.h"

namespace screens_test {

// The relative luminance of a colour and the contrast ratio of two, as the Web Content
// Accessibility Guidelines define them: sRGB channels made linear, weighted 0.2126, 0.7152 and
// 0.0722; the ratio (L1 + 0.05) / (L2 + 0.05) of the lighter to the darker, 1 to 21.
inline double relative_luminance(rt::Rgb c) {
  const auto linear = [](std::uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

inline double contrast_ratio(rt::Rgb a, rt::Rgb b) {
  const double la = relative_luminance(a), lb = relative_luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How one text of a frame reads against what stands behind it. The text's own pixels are those
// that drawing it changed to its very colour; what stands behind it is every pixel two pixels
// from them, just past their anti-aliased edge: the picture under the text, or the text's own
// outline where it has one (two pixels wide). Each such pixel gives a contrast ratio with the
// text's colour.
struct TextContrast {
  std::string text, font;
  int text_pixels = 0;
  std::vector<double> ratios;  // one for each pixel behind the text, lowest first

  // The ratio that all but `share` of the pixels behind the text reach or pass.
  double reached_by_all_but(double share) const {
    if (ratios.empty()) return 21;
    const auto k = static_cast<std::size_t>(share * static_cast<double>(ratios.size()));
    return ratios[std::min(k, ratios.size() - 1)];
  }
};

// Measures every text of `frame`: the frame is drawn once without any text and once more for
// each text with that text alone, so texts never stand behind one another.
inline std::vector<TextContrast> measure_texts(const rt::RecordingCanvas& frame,
                                               sdl::HeadlessRenderer& renderer) {
  using Kind = rt::RecordingCanvas::Call::Kind;
  constexpr int kWidth = 480, kHeight = 800;
  constexpr int kColourTolerance = 6, kChanged = 3, kNear = 2, kFar = 2;
  const auto grab = [&renderer] {
    std::vector<rt::Rgb> px;
    px.reserve(static_cast<std::size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) px.push_back(renderer.pixel(x, y));
    return px;
  };
  const auto differs = [](rt::Rgb a, rt::Rgb b, int by) {
    return std::abs(a.r - b.r) > by || std::abs(a.g - b.g) > by || std::abs(a.b - b.b) > by;
  };
  replay(frame, renderer.canvas(), [](std::size_t, const auto& c) { return c.kind != Kind::text; });
  const std::vector<rt::Rgb> bare = grab();

  std::vector<TextContrast> out;
  for (std::size_t t = 0; t < frame.calls.size(); ++t) {
    const rt::RecordingCanvas::Call& call = frame.calls[t];
    if (call.kind != Kind::text) continue;
    replay(frame, renderer.canvas(),
           [t](std::size_t i, const auto& c) { return c.kind != Kind::text || i == t; });
    const std::vector<rt::Rgb> shown = grab();
    std::vector<char> own(shown.size(), 0);
    int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
    TextContrast m{call.text, call.name};
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const std::size_t k = static_cast<std::size_t>(y) * kWidth + x;
        if (!differs(shown[k], bare[k], kChanged) ||
            differs(shown[k], call.colour, kColourTolerance))
          continue;
        own[k] = 1;
        ++m.text_pixels;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
    for (int y = std::max(0, y0 - kFar); y <= std::min(kHeight - 1, y1 + kFar); ++y)
      for (int x = std::max(0, x0 - kFar); x <= std::min(kWidth - 1, x1 + kFar); ++x) {
        int nearest = kFar + 1;  // in the chessboard metric
        for (int dy = -kFar; dy <= kFar; ++dy)
          for (int dx = -kFar; dx <= kFar; ++dx) {
            const int u = x + dx, v = y + dy;
            if (u < 0 || v < 0 || u >= kWidth || v >= kHeight) continue;
            if (own[static_cast<std::size_t>(v) * kWidth + u])
              nearest = std::min(nearest, std::max(std::abs(dx), std::abs(dy)));
          }
        if (nearest >= kNear && nearest <= kFar)
          m.ratios.push_back(
              contrast_ratio(call.colour, shown[static_cast<std::size_t>(y) * kWidth + x]));
      }
    std::sort(m.ratios.begin(), m.ratios.end());
    out.push_back(std::move(m));
  }
  return out;
}

}  // namespace screens_test
