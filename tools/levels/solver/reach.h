#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "tools/levels/solver/rules.h"

namespace solver {

// The contact reach of each holder size: a candy meets a holder of size s (1 little_obj up to
// 4 verybig_obj) when |dx| < of(s) and |dy| < of(s). A holder made smaller is a holder of the
// next size, so it takes that size's reach from then on. The game's own shapes give every size
// the same reach, kContactReach; other sprites could give each size its own.
struct Reach {
  std::array<int, 4> by_size{kContactReach, kContactReach, kContactReach, kContactReach};

  // One reach for every size. Implicit, so that a single number reads as a uniform reach.
  constexpr Reach(int uniform = kContactReach)  // NOLINT(google-explicit-constructor)
      : by_size{uniform, uniform, uniform, uniform} {}
  constexpr Reach(int little, int medium, int big, int verybig)
      : by_size{little, medium, big, verybig} {}

  constexpr bool uniform() const {
    return by_size[0] == by_size[1] && by_size[1] == by_size[2] && by_size[2] == by_size[3];
  }
  constexpr int of(int size) const { return by_size[static_cast<std::size_t>(size - 1)]; }
  constexpr int least() const {
    int m = by_size[0];
    for (int r : by_size) m = r < m ? r : m;
    return m;
  }
  constexpr int most() const {
    int m = by_size[0];
    for (int r : by_size) m = r > m ? r : m;
    return m;
  }
  // "40" for a uniform reach, else "little,medium,big,verybig" ("30,38,46,54").
  std::string text() const;

  friend constexpr bool operator==(const Reach&, const Reach&) = default;
};

// Reaches apart by more than this could let a candy come within reach of the next holder on its
// line in the very frame it meets the one before (the pitch is at least 93 pixels, a step 10):
// the model plays one holder at a time along a line and does not hold there.
inline constexpr int kMaxReachSpread = 83;

// Every size's reach valid (kMinReach to kMaxReach), and no two more than kMaxReachSpread apart.
constexpr bool valid_reach(const Reach& reach) {
  for (int r : reach.by_size)
    if (!valid_reach(r)) return false;
  return reach.most() - reach.least() <= kMaxReachSpread;
}

// "T" (one reach for every size) or "L,M,B,V" (little, medium, big, verybig). Nothing on a wrong
// count of values, a value that is not a whole number, or a reach that is not valid; `error`
// then says which.
std::optional<Reach> parse_reach(std::string_view text, std::string* error = nullptr);

}  // namespace solver
