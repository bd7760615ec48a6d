/*
 * Measures how often a level is won by blind play: each play copies the same starting level and
 * taps standing holders picked at random until the play ends. One generator runs through all the
 * plays, so the same arguments and seed give the same counts.
 */
#include "tools/levels/solver/random_play.h"

#include <bit>

#include "tools/levels/solver/chain.h"

namespace solver {

namespace {

class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. n-1; the modulo's bias is below n / 2^64, far under any share measured.
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

// The cell of the k-th set bit of `mask`, counting from the lowest.
int nth_cell(std::uint64_t mask, int k) {
  // Each step clears the lowest set bit: binary 10110 with k = 1 becomes 10100, giving cell 2.
  for (; k > 0; --k) mask &= mask - 1;
  return std::countr_zero(mask);
}

}  // namespace

RandomShare random_play_win_share(const Board& board, int candy_num, int touch, int plays,
                                  std::uint64_t seed, const Reach& reach) {
  RandomShare out;
  if (plays <= 0 || !valid_reach(reach)) return out;
  SplitMix64 random(seed);
  const Play start(board, candy_num, touch, reach);
  out.plays = plays;
  for (int i = 0; i < plays; ++i) {
    Play play = start;
    while (play.outcome() == Outcome::playing && play.counters().taps_left > 0) {
      std::uint64_t standing = play.board().occupied();
      // An emptied board can still be undecided, with bursts needed and taps left; below(0) would
      // then divide by zero.
      if (standing == 0) break;
      int cell = nth_cell(standing, random.below(std::popcount(standing)));
      play.tap(column_of(cell), row_of(cell));
    }
    if (play.outcome() == Outcome::won) ++out.wins;
  }
  return out;
}

}  // namespace solver
