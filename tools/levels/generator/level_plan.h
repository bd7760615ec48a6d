#pragma once

#include <map>
#include <optional>
#include <vector>

#include "tools/levels/generator/grid.h"

namespace generator {

// Where a level's board comes from.
enum class Source {
  kept,          // a board written by hand (levels 1-11 and the telling boards): taken as it is
  generated,     // made by the board search
  copy_of,       // the same board as level `from` (57 and 125, 132 and 143)
  shifted_from,  // level `from`'s board one row lower (79, 80, 83 from 257, 258, 231)
  changed_from,  // level `from`'s board with the cells of `changes` replaced (42 from 41)
  near_twin_of,  // shares all but `twin_distance` of its 30 cells with level `from` (38 and 37)
};

// What one level's board must be: the targets that the plan of its pack gives it and the layout
// rules that the statements of its pack make about it. The board search takes a plan and finds a
// board that keeps every part of it.
struct LevelPlan {
  int level = 0;
  Source source = Source::generated;
  int from = 0;
  int twin_distance = 0;
  std::vector<std::pair<int, char>> changes;  // cell (row * 5 + column) and its new character

  int first_row = 1;  // the top one of the six rows the board fills
  Counts counts;
  int candy_num = 0;  // the holders, but at level 261
  int touch = 0;

  // The fewest taps that win at the game's contact reach lie in [fewest_low, fewest_high]. Where
  // the statement is a range "by the collision shapes", every reach of the band must keep inside
  // it too (`fewest_is_range`); elsewhere the band only has to be won within `touch`.
  int fewest_low = 0, fewest_high = 0;
  bool fewest_is_range = false;

  // Layout rules. A whole row or column of no_obj only where named (-1: none anywhere).
  int no_obj_row = -1, no_obj_column = -1;
  int max_no_obj_in_row = 4, max_no_obj_in_column = 5;
  bool not_symmetric = false;     // reads differently left to right and top to bottom
  // The cells in which the board differs from its own column mirror (the board of the level 300
  // higher), both ends included.
  std::optional<std::pair<int, int>> mirror_difference;
  std::vector<std::pair<int, char>> fixed_cells;  // cells whose piece the statements name
  std::optional<Grid> no_obj_mask;                // where the no_obj stand, planned for the pack
  std::optional<int> winning_tap;  // a cell whose one tap must burst every holder

  // Its counts may be traded with another tradeable level of its pack with as many holders: no
  // statement names its pieces, so a trade keeps every table and total of the pack.
  bool tradeable = false;

  friend bool operator==(const LevelPlan&, const LevelPlan&) = default;
};

// A pack of levels as the statements tell it: a range of level numbers and the rows they fill.
struct Pack {
  const char* name;
  int first, last;
  int first_row;
};

inline constexpr Pack kMuffin{"muffin", 12, 100, 1};
inline constexpr Pack kBiscuit{"biscuit", 101, 199, 1};
inline constexpr Pack kPie{"pie", 201, 300, 0};
inline constexpr Pack kPopcorn{"popcorn", 301, 400, 1};
inline constexpr std::array kPacks{kMuffin, kBiscuit, kPie, kPopcorn};

const Pack* pack_named(std::string_view name);
const Pack& pack_of(int level);

}  // namespace generator
