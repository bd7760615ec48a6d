/*
 * Holds the stated tap figures as constant tables, with two lookups that read them. One gives a
 * level's spare taps from a pack's table, and the other gathers a level's true ranges from the
 * fewest-taps list and the spare tables, turning spare taps into taps used by way of the level's
 * touch. The question builder and the judging of lines both read this data, so an edit here
 * changes what is searched as well as what is reported.
 */
#include "tools/levels/verify/tap_tables.h"

#include <algorithm>

namespace levels_tool {

// clang-format off
const std::vector<StatedFewest> kStatedFewest{
    {1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1}, {5, 1, 1}, {6, 2, 2}, {7, 1, 1}, {8, 2, 2},
    {9, 2, 2}, {10, 1, 1}, {11, 3, 3},
    {12, 1, 1}, {27, 4, 6}, {40, 1, 1}, {57, 1, 1}, {100, 3, 3},
    {101, 3, 3}, {116, 6, 6}, {122, 3, 3}, {125, 1, 1}, {132, 2, 2}, {137, 3, 3}, {141, 1, 2},
    {151, 1, 1}, {159, 2, 2}, {164, 1, 2}, {166, 1, 1}, {181, 1, 1}, {199, 2, 2},
    {200, 1, 1}, {201, 3, 3}, {217, 6, 7}, {225, 3, 3}, {234, 2, 2}, {261, 5, 5}, {289, 1, 2},
    {293, 4, 4},
    {301, 3, 3}, {302, 7, 7}, {308, 7, 8}, {311, 3, 3}, {323, 2, 2}, {363, 3, 3}, {379, 3, 4},
    {395, 4, 5}, {400, 5, 5},
};
// clang-format on

const std::vector<SpareTable> kSpareTables{
    {"levels 1-11", 1, 11, 2, {{3, 3, {7, 8, 9}}}},
    {"Biscuit pack",
     101,
     199,
     2,
     {{2, 3, {141, 164}},
      {3, 3, {111, 136, 149, 159, 170, 171, 180, 181, 198}},
      {4, 4, {122, 142}}}},
    {"levels 200-300",
     200,
     300,
     2,
     {{1, 2, {289}},
      {2, 3, {217, 218, 224, 238, 272}},
      {3, 3, {201, 202, 208, 216, 229, 230, 243, 248, 250, 253, 254, 260,
              262, 267, 268, 273, 279, 280, 284, 285, 288, 290, 292, 297}},
      {3, 4, {255}},
      {4, 4, {203, 235}},
      {5, 5, {234}}}},
    {"Popcorn pack",
     301,
     400,
     2,
     {{3,
       3,
       {303, 305, 314, 315, 319, 320, 335, 338, 340, 342, 343, 352, 366, 367, 369, 376, 385, 392,
        397}},
      {2, 3, {395}},
      {5, 6, {379}},
      {3, 4, {308}}}},
};

// The first row naming n wins. The table's first and last are not checked, so a level outside them
// gets `usual` too.
std::pair<int, int> stated_spare(const SpareTable& table, int n) {
  for (const SpareRow& row : table.rows)
    if (std::find(row.levels.begin(), row.levels.end(), n) != row.levels.end())
      return {row.low, row.high};
  return {table.usual, table.usual};
}

// Row counts and `ranged` together cover the pack: for Biscuit 11 + 51 + 20 + 10 + 3 + 2 = 97,
// plus 2 ranged, makes its 99 levels. Moving a level between rows means changing both counts.
const std::vector<FewestTable> kFewestTables{
    {"Biscuit pack",
     101,
     199,
     {141, 164},
     {{1, 11, {115, 119, 125, 151, 166, 168, 185, 194, 170, 171, 181}},
      {2, 51, {}},
      {3, 20, {}},
      {4, 10, {}},
      {5, 3, {161, 169, 184}},
      {6, 2, {116, 123}}}},
    // Level 308 takes "8, or 7 by the collision shapes": it is among the ranged levels, and a
    // level taking a number the table does not list (8, for one) is a fault.
    {"Popcorn pack",
     301,
     400,
     {308, 379, 395},
     {{2, 15, {}},
      {3, 33, {}},
      {4, 27, {}},
      {5, 16, {}},
      {6, 4, {303, 310, 324, 349}},
      {7, 2, {302, 382}}}},
};

const std::vector<int> kMuffinThreeOrMore{33, 34, 45, 47, 48, 50, 54, 55, 59, 65, 70, 99, 100};
const std::vector<int> kMuffinOne{41, 93};

std::vector<std::pair<int, int>> ranges_by_shapes(int n, int touch) {
  std::vector<std::pair<int, int>> out;
  // Both sources can state one range, and first_questions does not drop repeats itself.
  auto add = [&out](int low, int high) {
    if (std::find(out.begin(), out.end(), std::pair{low, high}) == out.end())
      out.emplace_back(low, high);
  };
  // Single values stay out: an empty result makes first_questions ask about the solved fewest
  // instead.
  for (const StatedFewest& s : kStatedFewest)
    if (s.level == n && s.low != s.high) add(s.low, s.high);
  for (const SpareTable& t : kSpareTables) {
    if (n < t.first || n > t.last) continue;
    const auto [low, high] = stated_spare(t, n);
    // The ends swap, since more spare means fewer taps: with a touch of 9, spare 2-3 becomes 6-7
    // taps.
    if (low != high) add(touch - high, touch - low);
  }
  return out;
}

}  // namespace levels_tool
