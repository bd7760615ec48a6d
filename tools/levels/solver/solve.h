#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/levels/solver/board.h"
#include "tools/levels/solver/reach.h"

namespace solver {

struct Tap {
  int column = 0;
  int row = 0;
  friend bool operator==(const Tap&, const Tap&) = default;
};

struct SolveOptions {
  int max_taps = 12;  // search no play longer than this
  int threads = 0;    // 0: every core
  // The contact reach of each holder size the plays are judged by (reach.h): a candy meets a
  // holder when |dx| < T and |dy| < T, T its size's reach. Not valid_reach: no result.
  Reach reach;
};

struct SolveResult {
  // The fewest accepted taps after which a chain comes to rest with exactly candy_num bursts made;
  // nothing when no play of at most max_taps taps does.
  std::optional<int> fewest;
  std::vector<Tap> sequence;  // one winning play of `fewest` taps
  std::uint64_t chains = 0;   // chains simulated, a measure of the work done
};

// The fewest taps that win from `board` with `candy_num` bursts needed.
//
// The search is exact. Three facts keep it small. Taps that only make a holder smaller commute with
// each other, so a play is a series of blocks: some such taps, then the tap that bursts a holder and
// sets off a chain. A smaller-making tap on a holder that the block's chain never hits changes
// nothing about that chain and can wait for the next block (and is wasted after the last), so only
// blocks whose every such tap lands on a holder their chain hits need be tried; they are found by
// growing the taps one at a time on holders the current chain hits, since a tap on a holder no chain
// hits leaves the chain as it was. Boards known to lose within a number of taps are kept in a shared
// table, and a lower bound on the taps still needed (see lower_bound.h) cuts off hopeless boards.
// Depth grows one tap at a time, so the first play found is a fewest, and the play found is the
// same whatever the number of threads.
SolveResult solve(const Board& board, int candy_num, const SolveOptions& options = {});

// True when no play of at most `taps` taps wins (at contact reach `reach`); false for a reach that
// is not valid, of which nothing is proven.
bool prove_none(const Board& board, int candy_num, int taps, int threads = 0,
                const Reach& reach = {});

}  // namespace solver
