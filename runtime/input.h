#pragma once

#include <cstddef>

namespace rt {

// A device input, already translated to logical 480 x 800 coordinates by the front end.
struct InputEvent {
  enum class Kind { press, release, back_down, back_up } kind;
  double x = 0, y = 0;
};

inline constexpr std::size_t kInputKinds = 4;  // the kinds above, one of each a frame

}  // namespace rt
