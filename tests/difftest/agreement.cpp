#include "tests/difftest/agreement.h"

#include <algorithm>
#include <sstream>

#include "tools/levels/solver/chain.h"

namespace difftest {

namespace {

Decision decision_of(solver::Outcome o) {
  switch (o) {
    case solver::Outcome::won:
      return Decision::won;
    case solver::Outcome::failed:
      return Decision::failed;
    case solver::Outcome::restarted:
      return Decision::restarting;
    default:
      return Decision::none;
  }
}

const char* name_of(Decision d) {
  switch (d) {
    case Decision::won:
      return "won";
    case Decision::failed:
      return "failed";
    case Decision::restarting:
      return "restarting";
    default:
      return "none";
  }
}

std::string board_text(const solver::Board& b) { return solver::grid_string(b, 0, solver::kRows); }

// The model's counters as the game keeps them: its points and best combo add to the all-time
// values the play started from.
Counters expected(const solver::Counters& k, const Start& start) {
  return {k.bursts_needed,
          k.taps_left,
          k.taps_made,
          k.points,
          start.allpoints + k.points,
          k.combo,
          std::max(start.maxcombo, k.max_combo)};
}

std::string counters_text(const Counters& c) {
  std::ostringstream s;
  s << "candy_num " << c.candy_num << ", touch " << c.touch << ", touched " << c.touched
    << ", points " << c.points << ", allpoints " << c.allpoints << ", combo " << c.combo
    << ", maxcombo " << c.maxcombo;
  return s.str();
}

}  // namespace

Layout layout_of(std::string_view grid, int first_row) {
  Layout layout;
  layout.board = solver::parse_grid(grid, first_row).value_or(solver::Board{});
  int row = first_row, column = 0;
  for (char ch : grid) {
    if (ch == '/') {
      ++row;
      column = 0;
      continue;
    }
    if (ch == '#') layout.no_obj |= std::uint64_t{1} << solver::cell_of(column, row);
    ++column;
  }
  for (int c = 0; c < solver::kColumns; ++c)
    for (int r = 0; r < solver::kRows; ++r) layout.order.push_back(solver::cell_of(c, r));
  return layout;
}

std::string describe(const Layout& layout) {
  std::string out;
  for (int r = 0; r < solver::kRows; ++r) {
    if (r) out += '/';
    for (int c = 0; c < solver::kColumns; ++c) {
      const int cell = solver::cell_of(c, r);
      out += (layout.no_obj >> cell) & 1 ? '#'
             : layout.board.size[cell]   ? static_cast<char>('0' + layout.board.size[cell])
                                         : '.';
    }
  }
  out += " order";
  for (int cell : layout.order)
    if (layout.board.size[cell] || ((layout.no_obj >> cell) & 1))
      out += " (" + std::to_string(solver::column_of(cell)) + "," +
             std::to_string(solver::row_of(cell)) + ")";
  return out;
}

std::optional<std::string> play_both(RuntimeBoard& game, const Layout& layout, const Start& start,
                                     const Chooser& choose, Totals& totals) {
  solver::Play model(layout.board, start.candy_num, start.touch);
  game.lay(layout, start.candy_num, start.touch, start.allpoints, start.maxcombo);
  ++totals.plays;

  std::ostringstream story;
  story << "board " << describe(layout) << "; candy_num " << start.candy_num << ", touch "
        << start.touch << "; taps";
  auto differ = [&](const std::string& what) -> std::optional<std::string> {
    return story.str() + ": " + what;
  };
  if (game.board() != model.board())
    return differ("laid board " + board_text(game.board()) + " vs model " +
                  board_text(model.board()));

  if (model.outcome() != solver::Outcome::playing) {
    const Decision d = game.idle();
    if (d != decision_of(model.outcome()))
      return differ(std::string("decision before any tap ") + name_of(d) + " vs model " +
                    name_of(decision_of(model.outcome())));
  }
  while (model.outcome() == solver::Outcome::playing) {
    const std::optional<solver::Tap> tap = choose(model.board());
    if (!tap) break;
    story << " (" << tap->column << "," << tap->row << ")";
    const Counters before = game.counters();
    const solver::TapResult m = model.tap(tap->column, tap->row);
    if (!m.accepted) return differ("the model refused the tap");
    const RuntimeTap g = game.tap(tap->column, tap->row);
    ++totals.taps;
    totals.bursts += m.bursts;
    totals.double_hits += g.double_hits;
    totals.fly_overs += g.fly_overs;
    totals.longest_chain = std::max(totals.longest_chain, g.frames);

    if (g.board != model.board())
      return differ("board at rest " + board_text(g.board) + " vs model " +
                    board_text(model.board()));
    if (before.candy_num - g.counters.candy_num != m.bursts)
      return differ("bursts " + std::to_string(before.candy_num - g.counters.candy_num) +
                    " vs model " + std::to_string(m.bursts));
    if (g.counters.points - before.points != m.points)
      return differ("chain points " + std::to_string(g.counters.points - before.points) +
                    " vs model " + std::to_string(m.points));
    const Counters want = expected(model.counters(), start);
    if (g.counters != want)
      return differ("counters " + counters_text(g.counters) + " vs model " + counters_text(want));
    // The chain's length. TapResult::frames counts from the frame whose input phase takes the
    // tap (its frame 0) to the frame in which the last candy is destroyed, both included.
    // RuntimeBoard::tap counts the frame that delivers the release as 1 and every frame stepped
    // after it up to the one at whose end `candies` is 0, or in whose step the game monitor left
    // the room (the last candy left the room in that step). In the world's frame numbers: the
    // model's frames = F_last - F_tap + 1. They agree exactly, with no offset: 1 for a tap that
    // throws no candy, 54 for a lone little holder at (2,4) (its up candy is destroyed in the
    // step of the 53rd frame after the tap's).
    if (g.frames != m.frames)
      return differ("chain frames " + std::to_string(g.frames) + " vs model " +
                    std::to_string(m.frames));
    if (g.decision != decision_of(model.outcome()))
      return differ(std::string("decision ") + name_of(g.decision) + " vs model " +
                    name_of(decision_of(model.outcome())));
  }
  if (model.outcome() == solver::Outcome::won) ++totals.wins;
  if (model.outcome() == solver::Outcome::failed) ++totals.fails;
  if (model.outcome() == solver::Outcome::restarted) ++totals.restarts;
  return std::nullopt;
}

}  // namespace difftest
