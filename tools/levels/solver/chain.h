#pragma once

#include <cstdint>

#include "tools/levels/solver/board.h"
#include "tools/levels/solver/reach.h"

namespace solver {

// What one accepted tap did, from the tap to the frame in which no candy is left in the air.
struct TapResult {
  bool accepted = false;  // false when no holder stands on the cell: nothing happened
  int bursts = 0;         // holders burst, the tapped one included
  int hits = 0;           // candies used up on holders
  int points = 0;         // 10 for the tap, 15 a hit
  int combo_hits = 0;     // hits on holders other than medium_obj (the combo after the chain)
  // Frames from the frame whose input phase took the tap to the frame in which the last candy
  // was destroyed, both counted: 1 for a tap that throws no candy, since the board is at rest in
  // the tap's own frame.
  int frames = 0;
  std::uint64_t hit_cells = 0;  // bit per cell on which a candy hit a holder
};

// Plays one accepted tap on the holder at (column, row) and the chain it sets off, to rest.
//
// The frame order is the runtime's: the tap's candies are made in the input phase and move in the
// same frame's motion phase; in each contact phase the candies are taken oldest first, each
// meeting what stands on its cell at that moment; candies made by a burst in a contact phase move
// first in the next frame; a candy leaves in the step phase once it is past the room's bounds.
//
// `reach` is the contact reach of each holder size (a candy meets a holder when |dx| < T and
// |dy| < T, T its size's reach), the game's own unless told; it must be valid_reach (reach.h).
// With an invalid one nothing happens.
TapResult play_tap(Board& board, int column, int row, const Reach& reach = {});

// The same by cell number; the solver's entry.
TapResult play_tap_at(Board& board, int cell, const Reach& reach = {});

// The motion phases after which a candy made on cell `from` first comes within `reach` of cell
// `to` of its row or column: the one number of the model that the reach decides. Two reaches that
// give the same number for every pair of cells holding holders give the same play on that board.
// 0 when the cells share no line (or either is off the grid, or the reach is not valid).
int phases_to_reach(int from, int to, int reach);

// The level's counters, as the game keeps them.
struct Counters {
  int bursts_needed = 0;
  int taps_left = 0;
  int taps_made = 0;
  int points = 0;
  int combo = 0;
  int max_combo = 0;
};

enum class Outcome { playing, won, failed, restarted };

// A level being played: the board, the counters and the game monitor's decision. The monitor tests
// whenever the board is at rest (before the first tap and after each chain): no bursts needed is a
// win, bursts still needed with no taps left a fail. Bursts needed below 0 after a tap (more
// holders burst than the level counts) is neither: the level can no longer end, and the monitor
// lays it afresh after a pause. Once decided, taps are refused.
class Play {
 public:
  Play(const Board& board, int candy_num, int touch, const Reach& reach = {});

  // A tap on (column, row): refused (accepted false, nothing changes) when the level is decided
  // or no holder stands there.
  TapResult tap(int column, int row);

  const Board& board() const { return board_; }
  const Counters& counters() const { return counters_; }
  Outcome outcome() const { return outcome_; }
  const Reach& reach() const { return reach_; }

 private:
  void monitor();

  Board board_;
  Reach reach_;
  Counters counters_;
  Outcome outcome_ = Outcome::playing;
};

}  // namespace solver
