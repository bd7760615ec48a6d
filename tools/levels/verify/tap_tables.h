#pragma once

#include <utility>
#include <vector>

namespace levels_tool {

// What the level tables state about the fewest taps that win each level and the taps it keeps to
// spare (touch minus the fewest), as data: the lines about taps judge them at the game's reach and
// under every collision shape of the set, and the questions put to the shapes are drawn from them.

// The fewest taps that the tables give for one level: low == high for a single value. They are
// the first levels' table, the telling boards, level 125 (one tap clears it, as it does level 57),
// level 159 (won with three taps left of its two-tap play) and the ranges the text gives by the
// collision shapes (141, 164, 395).
struct StatedFewest {
  int level, low, high;
};
extern const std::vector<StatedFewest> kStatedFewest;

// A table of spare taps, level by level: every level not named keeps `usual`.
struct SpareRow {
  int low, high;
  std::vector<int> levels;
};
struct SpareTable {
  const char* name;
  int first, last, usual;
  std::vector<SpareRow> rows;
};
extern const std::vector<SpareTable> kSpareTables;
// The spare taps the table gives level n (low, high).
std::pair<int, int> stated_spare(const SpareTable& table, int n);

// How many levels of a pack take each number of fewest taps; `named` lists them where the table
// does. The levels given a range by the collision shapes (`ranged`) are counted on their own.
struct FewestRow {
  int fewest, levels;
  std::vector<int> named;
};
struct FewestTable {
  const char* name;
  int first, last;
  std::vector<int> ranged;
  std::vector<FewestRow> rows;
};
extern const std::vector<FewestTable> kFewestTables;

// The Muffin pack names its levels with three or more spare taps and those with one, keeps at
// least one everywhere and two elsewhere, but for a few levels (at most this many) where the
// shapes make it one or three. Level 27 allows 8 taps and takes 4 to 6 by the shapes, 4 with ours:
// its 4 spare taps are none of these, and the line on the other levels leaves it out.
extern const std::vector<int> kMuffinThreeOrMore;
extern const std::vector<int> kMuffinOne;
inline constexpr int kMuffinFewDepartures = 5;
inline constexpr int kMuffinLeftOut = 27;

// The ranges of fewest taps that the tables give level n "by the collision shapes", directly or
// as a range of spare taps against its budget `touch`; empty where every statement gives one value.
std::vector<std::pair<int, int>> ranges_by_shapes(int n, int touch);

}  // namespace levels_tool
