#include <string>
#include <vector>

#include "tools/levels/solver/chain.h"
#include "tools/levels/solver/shapes.h"
#include "tools/levels/verify/report.h"

namespace levels_tool {

namespace {

using levels::LevelLayout;

// A play the level tables tell, tap by tap, and what it must come to: the level won (with this
// many taps left), or a chain past the count (bursts needed below 0, the level laid again).
struct TableTap {
  int column, row;
  int standing = -1;  // holders left standing after this tap, where the tables say (-1: not said)
};

struct TablePlay {
  int level;
  const char* what;
  std::vector<TableTap> taps;
  solver::Outcome outcome;
  int taps_left = -1;   // for a win, where the tables say
  int left_cell_column = -1, left_cell_row = -1;  // a holder the win leaves standing
};

const std::vector<TablePlay>& table_plays() {
  static const std::vector<TablePlay> plays = {
      {2, "one tap on (2,4) wins", {{2, 4}}, solver::Outcome::won, 2},
      {2, "one tap on (2,6) wins", {{2, 6}}, solver::Outcome::won, 2},
      {57, "one tap on the little_obj at (1,3) bursts all 26 holders", {{1, 3, 0}},
       solver::Outcome::won, 2},
      {125, "one tap on the little_obj at (1,3) bursts all 26 holders", {{1, 3, 0}},
       solver::Outcome::won, 2},
      {194, "one tap on the little_obj at (1,4) bursts all 26 holders", {{1, 4, 0}},
       solver::Outcome::won, 2},
      {200, "one tap on the little_obj at (2,4) bursts all 26 holders", {{2, 4, 0}},
       solver::Outcome::won, 2},
      {261, "taps (1,4) (1,0) (4,0) (3,2) (1,2) win with the holder at (2,0) left standing",
       {{1, 4}, {1, 0}, {4, 0}, {3, 2}, {1, 2, 1}}, solver::Outcome::won, 2, 2, 0},
      {261, "taps (1,0) (1,0) (1,4) (1,2) (3,2) end in a chain past the count",
       {{1, 0}, {1, 0}, {1, 4}, {1, 2}, {3, 2}}, solver::Outcome::restarted},
      {301, "taps (0,3) (2,5) (2,1) leave 18, then 7 holders, then win with two taps left",
       {{0, 3, 18}, {2, 5, 7}, {2, 1, 0}}, solver::Outcome::won, 2},
      {400, "taps (3,2) (4,2) (1,3) (1,5) (3,5) leave 22, -, 16, 13 and no holders",
       {{3, 2, 22}, {4, 2}, {1, 3, 16}, {1, 5, 13}, {3, 5, 0}}, solver::Outcome::won, 2},
  };
  return plays;
}

// What is wrong with the play at `reach`, or empty text.
std::string replay_fault(const TablePlay& p, const LevelLayout& r, const solver::Reach& reach) {
  if (!r.candy_num || !r.touch) return "no counts";
  solver::Play play(solver::board_from_pieces(r.pieces), *r.candy_num, *r.touch, reach);
  for (std::size_t i = 0; i < p.taps.size(); ++i) {
    const TableTap& t = p.taps[i];
    if (!play.tap(t.column, t.row).accepted)
      return "tap " + std::to_string(i + 1) + " on (" + std::to_string(t.column) + "," +
             std::to_string(t.row) + ") is refused";
    if (t.standing >= 0 && play.board().holders() != t.standing)
      return "tap " + std::to_string(i + 1) + " leaves " +
             std::to_string(play.board().holders()) + " standing";
  }
  if (play.outcome() != p.outcome) return "the play does not end as told";
  if (p.taps_left >= 0 && play.counters().taps_left != p.taps_left)
    return std::to_string(play.counters().taps_left) + " taps left";
  if (p.left_cell_column >= 0 && play.board().at(p.left_cell_column, p.left_cell_row) == 0)
    return "the holder at (" + std::to_string(p.left_cell_column) + "," +
           std::to_string(p.left_cell_row) + ") is gone";
  return {};
}

}  // namespace

void check_table_plays(Report& report) {
  const std::string shapes = solver::shapes_text();
  for (const TablePlay& p : table_plays()) {
    report.level("level " + std::to_string(p.level) + ": " + p.what +
                     ", under every collision shape of the set (" + shapes + ")",
                 p.level, [&](const LevelLayout& r) -> std::string {
                   for (const solver::Reach& reach : solver::collision_shapes()) {
                     std::string fault = replay_fault(p, r, reach);
                     if (!fault.empty()) return fault + " at " + reach.text();
                   }
                   return {};
                 });
  }
}

}  // namespace levels_tool
