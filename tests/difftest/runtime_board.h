#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "headless/session.h"
#include "tools/levels/solver/board.h"

namespace difftest {

// A board as the game lays it: the holders' sizes, the no_obj cells and the order in which the
// pieces are created (cell numbers, holders and no_obj alike).
struct Layout {
  solver::Board board;
  std::uint64_t no_obj = 0;  // bit per cell
  std::vector<int> order;
};

// The counters a level keeps, read from the game state.
struct Counters {
  int candy_num = 0;  // bursts still needed
  int touch = 0;      // taps left
  int touched = 0;    // taps made
  int points = 0;
  int allpoints = 0;
  int combo = 0;
  int maxcombo = 0;
  friend bool operator==(const Counters&, const Counters&) = default;
};

enum class Decision { none, won, failed, restarting };

// What the game did with one tap, from the frame that took it to the frame in which the last
// candy was gone.
struct RuntimeTap {
  int frames = 0;       // the tap's frame and every frame after it up to the last candy's, counted
  solver::Board board;  // the holders at rest
  Counters counters;
  Decision decision = Decision::none;  // where the game monitor sent the game next, or whether
                                       // it holds the level for a restart
  // Witnesses of the two tie rules, seen frame by frame: a holder that lost two or more sizes in
  // one frame (two candies met it in one contact phase), and a candy within reach of a cell whose
  // holder burst in that very frame without being the burst's own (it came to the cell after the
  // holder was gone and flies on).
  int double_hits = 0;
  int fly_overs = 0;
};

// The game room of a headless session, laid with one board after another and tapped as a player
// taps: a press, a frame, a release, and frames until no candy flies. Nothing here knows the
// board rules; it only reads what stands in the room and the game state.
class RuntimeBoard {
 public:
  // In the game room at a level without a record, so the board is ours to lay.
  RuntimeBoard();
  // In the session `start` describes: SessionOptions::at_level(n) plays level n's own board.
  explicit RuntimeBoard(const headless::SessionOptions& start);

  // Enters the game room afresh and lays the pieces in `layout.order`; the level's counters start
  // from taps left `touch`, bursts needed `candy_num`, and the all-time points and best combo
  // given.
  void lay(const Layout& layout, int candy_num, int touch, int allpoints, int maxcombo);

  // A tap on the holder at (column, row), made while nothing flies, and its chain to rest.
  RuntimeTap tap(int column, int row);

  // One frame with nothing tapped, and where the game monitor sent the game.
  Decision idle();

  solver::Board board();
  Counters counters();
  bool in_game_room();
  headless::Session& session() { return session_; }

 private:
  struct Frame {
    solver::Board board;
    std::vector<std::pair<double, double>> candies;
  };
  Frame look();
  Decision decision();

  headless::Session session_;
};

}  // namespace difftest
