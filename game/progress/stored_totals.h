#pragma once

#include <algorithm>
#include <cstdint>

namespace game {

// The largest total, streak or record the progress file holds. No real play comes near it, and
// it leaves the game's int sums a billion points of headroom, so a damaged or hand-edited file
// holding a huge number cannot make a later addition overflow.
inline constexpr int kMaxTotal = 1'000'000'000;

// Adds to a value the progress file stores (points, pack points, a streak), stopping at the
// cap: a sum past it would be written as a number the next launch could not take back, and the
// player would lose the whole total instead of the few points above the cap.
inline void add_to_total(int& total, int amount) {
  total = static_cast<int>(std::min<std::int64_t>(std::int64_t{total} + amount, kMaxTotal));
}

}  // namespace game
