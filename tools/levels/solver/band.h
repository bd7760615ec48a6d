#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/levels/solver/solve.h"

namespace solver {

// How a board fares over a band of contact reaches, so that a level can be shown to be won within
// its taps whatever the exact collision shapes.
//
// The reach decides one thing in the model: how many motion phases a candy takes to come within
// reach of each cell of its line (phases_to_reach). Reaches that give the same number for every
// pair of cells that hold holders at the start give the same play from every board the level can
// reach, since cells only ever empty. So the band falls into classes of neighbouring reaches, and
// each class is judged once, at its lowest reach. The number of phases for a distance d changes
// between T and T + 1 exactly when d - T is a multiple of the speed (10), so on a board whose line
// distances end in most digits nearly every reach is a class of its own: the classes save little,
// and the replays below save the most.
//
// Each class is first tried with the plays already known to win (the caller's, or else the
// fewest-taps play at the game's reach, found first; then those found at other classes): one
// replay is a few chains. Only a class that no known play wins is searched.
struct BandOptions {
  int lo = 18;  // the band of reaches, both ends included
  int hi = 67;
  // When not empty, these shapes are judged instead of the band lo..hi (collision_shapes() is the
  // set the level content holds under). Uniform reaches that play alike on the board are judged
  // once, as in the band; a shape whose sizes have reaches of their own is a class of its own.
  std::vector<Reach> shapes;
  // Also the fewest taps at every class (a search at each, cut short when the bound meets the
  // shortest known win). Without it, only whether some play of at most `touch` taps wins.
  bool fewest_each = false;
  // Also prove at every class that no play of fewer taps than this wins (0: nothing to prove): with
  // a win within `touch` found there, the fewest lies in [at_least, touch] over the whole band, at
  // the cost of a proof one tap short of at_least, far less than the fewest at every class.
  int at_least = 0;
  int threads = 1;  // for the searches: boards are better run side by side (check_bands)
};

struct ReachClass {
  int lo = 0, hi = 0;  // the uniform reaches of the class, both included (0 for a per-size one)
  std::vector<Reach> shapes;  // every shape of the class; the first is the one judged
  // With fewest_each: the fewest taps that win at these reaches, nothing when none within touch.
  std::optional<int> fewest;
  std::vector<Tap> play;  // a play of at most touch taps that wins here; empty when none
  bool searched = false;  // found by a search (false: a known play won, or none was needed)
  bool at_least = true;   // no play of fewer than BandOptions::at_least taps wins here

  // "18-22", "40", or a per-size shape "30,38,46,54".
  std::string text() const;
};

struct BandResult {
  bool valid = false;           // lo and hi valid reaches, lo <= hi, touch >= 0
  bool won_everywhere = false;  // at every reach of the band some play of at most touch taps wins
  bool at_least = true;         // every class's at_least holds
  std::vector<ReachClass> classes;  // in order of reach
  // With fewest_each: the least and the most of the classes' fewest (nothing unless won
  // everywhere).
  std::optional<int> min_fewest, max_fewest;
  std::uint64_t chains = 0;  // chains its searches simulated (replays not counted)
};

// The classes of the reaches lo..hi on `board`, as [lo, hi] pairs in order.
std::vector<std::pair<int, int>> reach_classes(const Board& board, int lo, int hi);

// The classes of `shapes` on `board`: runs of neighbouring uniform reaches (in the order given)
// that play alike, and each per-size shape alone. Nothing when a shape is not valid.
std::vector<std::vector<Reach>> shape_classes(const Board& board, std::span<const Reach> shapes);

// Whether the level (board, candy_num bursts needed, touch taps) is won within touch at every
// reach of the band; `known_play` (when empty: the fewest-taps play at reach 40, found here) is
// tried first at every class.
BandResult check_band(const Board& board, int candy_num, int touch, const BandOptions& options = {},
                      std::span<const Tap> known_play = {});

// One level for check_bands.
struct BandJob {
  Board board;
  int candy_num = 0;
  int touch = 0;
  std::vector<Tap> known_play;
};

// check_band of every job, `threads` boards at a time (0: every core), each board's searches on
// one thread. The results are those of check_band, in the jobs' order, whatever the threads.
std::vector<BandResult> check_bands(std::span<const BandJob> jobs, const BandOptions& options,
                                    int threads = 0);

}  // namespace solver
