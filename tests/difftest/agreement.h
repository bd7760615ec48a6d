#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tests/difftest/runtime_board.h"
#include "tools/levels/solver/solve.h"

namespace difftest {

// What a run of plays went through, so a test can show that the cases it means to cover came up.
struct Totals {
  int plays = 0;
  int taps = 0;
  int bursts = 0;
  int wins = 0;
  int fails = 0;
  int restarts = 0;  // burst past the count, held for a restart
  int double_hits = 0;
  int fly_overs = 0;
  int longest_chain = 0;  // frames
};

// How a play starts: the level's counts and the all-time values the counters add to.
struct Start {
  int candy_num = 0;
  int touch = 0;
  int allpoints = 0;
  int maxcombo = 0;
};

// The next tap of a play, given the board at rest; nothing ends the play.
using Chooser = std::function<std::optional<solver::Tap>(const solver::Board&)>;

// Plays one board in the model (solver::Play) and in the game room side by side, tap after tap,
// until the level is decided or the chooser stops, and compares after every tap: the board at
// rest, the bursts and points of the chain, every counter, the chain's length in frames and the
// game monitor's decision. Gives a description of the first difference, or nothing.
std::optional<std::string> play_both(RuntimeBoard& game, const Layout& layout, const Start& start,
                                     const Chooser& choose, Totals& totals);

// A layout from a grid string (see solver::parse_grid; '#' is a no_obj), laid in column order.
Layout layout_of(std::string_view grid, int first_row);

// The board's rows as grid text, '#' for no_obj, for messages.
std::string describe(const Layout& layout);

}  // namespace difftest
