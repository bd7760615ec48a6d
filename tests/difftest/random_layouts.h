#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "tests/difftest/agreement.h"

namespace difftest {

// Seeded random boards and plays. The numbers are drawn with a plain modulo of the 64-bit
// Mersenne Twister, whose output the standard fixes, so a seed gives the same boards with every
// standard library.
class RandomPlays {
 public:
  explicit RandomPlays(std::uint64_t seed) : engine_(seed) {}

  int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }

  // A board on the whole grid or on rows first_row .. first_row + rows - 1 (both random), in one
  // of several kinds:
  // sparse, half full, crowded, full of holders, full of little holders, or a random density;
  // its pieces made in column order or in a shuffled order.
  Layout layout();

  // The counts of a play on `layout`: bursts needed mostly the holders on the board, sometimes
  // fewer (the level is won with holders left, or goes past 0 and plays on) or more (it can only
  // fail); taps left from 1 to 14.
  Start start(const Layout& layout);

  // A tap on one of the standing holders, or nothing when none stands.
  std::optional<solver::Tap> tap(const solver::Board& board);

 private:
  std::mt19937_64 engine_;
};

}  // namespace difftest
