#pragma once

#include <cstdint>

#include "tools/levels/solver/board.h"
#include "tools/levels/solver/reach.h"

namespace solver {

// The share of random plays that win a level: a measure of how much of a puzzle a board is (a
// board that most taps at random win asks nothing of the player).
//
// Each play starts from the board with candy_num bursts needed and touch taps, and taps a holder
// drawn uniformly from those standing, as the Play class takes it, until the level is decided or
// no tap is left (a play that has burst more holders than needed goes on to its last tap, and
// loses; so does one left with no holder to tap). The draws come from a SplitMix64 generator
// seeded with `seed`, reduced by plain modulo (no library distribution, whose results the
// standard leaves open), so the figure is the same on every machine for a seed.
struct RandomShare {
  int plays = 0;
  int wins = 0;
  double share() const { return plays > 0 ? static_cast<double>(wins) / plays : 0.0; }
};

RandomShare random_play_win_share(const Board& board, int candy_num, int touch, int plays,
                                  std::uint64_t seed, const Reach& reach = {});

}  // namespace solver
