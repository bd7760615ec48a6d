#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace sdl {

Letterbox Letterbox::fit(int output_width, int output_height) {
  if (output_width <= 0 || output_height <= 0) return {};
  double scale = std::min(static_cast<double>(output_width) / kLogicalWidth,
                          static_cast<double>(output_height) / kLogicalHeight);
  // Bars of whole pixels, so the screen's edge is sharp.
  double x = std::floor((output_width - kLogicalWidth * scale) / 2);
  double y = std::floor((output_height - kLogicalHeight * scale) / 2);
  return {x, y, scale};
}

std::optional<LogicalPoint> Letterbox::inside(double out_x, double out_y) const {
  LogicalPoint p = to_logical(out_x, out_y);
  if (p.x < 0 || p.y < 0 || p.x >= kLogicalWidth || p.y >= kLogicalHeight) return std::nullopt;
  return p;
}

double initial_window_scale(int usable_width, int usable_height) {
  // A tenth of the height stays free for the title bar and the window's frame.
  double fits = std::min(usable_width / static_cast<double>(kLogicalWidth),
                         usable_height * 0.9 / kLogicalHeight);
  return std::max(0.5, std::floor(fits * 4) / 4);
}

}  // namespace sdl
