#pragma once

#include <optional>

namespace sdl {

inline constexpr int kLogicalWidth = 480;
inline constexpr int kLogicalHeight = 800;

struct LogicalPoint {
  double x = 0, y = 0;
  friend bool operator==(const LogicalPoint&, const LogicalPoint&) = default;
};

// The place of the 480 x 800 screen inside an output of any size: as large as fits, centred, with
// bars on the two other sides. The same fit serves two units: the renderer's real pixels (where
// we draw, so art and text are made at the size they are shown) and the window's coordinates
// (where mouse events arrive; on a high-DPI display these differ from pixels).
struct Letterbox {
  double x = 0, y = 0;  // top-left corner of the screen in the output
  double scale = 1;     // output units per logical pixel

  static Letterbox fit(int output_width, int output_height);

  LogicalPoint to_logical(double out_x, double out_y) const {
    return {(out_x - x) / scale, (out_y - y) / scale};
  }
  // The logical point, or nothing when the output point lies on a bar.
  std::optional<LogicalPoint> inside(double out_x, double out_y) const;
};

// The size factor of the first window: the largest step of a quarter that leaves room for the
// desktop's panels and the window's title bar (so 1.0 on a 1080p desktop), never below 0.5.
double initial_window_scale(int usable_width, int usable_height);

}  // namespace sdl
