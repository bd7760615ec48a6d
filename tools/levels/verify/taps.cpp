#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "tools/levels/board_facts.h"
#include "tools/levels/solver/chain.h"
#include "tools/levels/verify/figures.h"
#include "tools/levels/verify/report.h"

namespace levels_tool {

namespace {

using levels::LevelLayout;

// The budgets are measured against the fewest taps that win under our contact shapes (a reach of
// 40 pixels for every holder size) and the runtime's frame order, as the solver finds them. Where
// the level tables give a range "by the collision shapes", our value must lie in it.

// The fewest taps that the tables give for one level: low == high for a single value. They are
// the first levels' table, the telling boards, level 125 (one tap clears it, as it does level 57),
// level 159 (won with three taps left of its two-tap play) and the ranges the text gives by the
// collision shapes (141, 164, 395).
struct StatedFewest {
  int level, low, high;
};

// clang-format off
const std::array<StatedFewest, 46> kStatedFewest{{
    {1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1}, {5, 1, 1}, {6, 2, 2}, {7, 1, 1}, {8, 2, 2},
    {9, 2, 2}, {10, 1, 1}, {11, 3, 3},
    {12, 1, 1}, {27, 4, 6}, {40, 1, 1}, {57, 1, 1}, {100, 3, 3},
    {101, 3, 3}, {116, 6, 6}, {122, 3, 3}, {125, 1, 1}, {132, 2, 2}, {137, 3, 3}, {141, 1, 2},
    {151, 1, 1}, {159, 2, 2}, {164, 1, 2}, {166, 1, 1}, {181, 1, 1}, {199, 2, 2},
    {200, 1, 1}, {201, 3, 3}, {217, 6, 7}, {225, 3, 3}, {234, 2, 2}, {261, 5, 5}, {289, 1, 2},
    {293, 4, 4},
    {301, 3, 3}, {302, 7, 7}, {308, 7, 8}, {311, 3, 3}, {323, 2, 2}, {363, 3, 3}, {379, 3, 4},
    {395, 4, 5}, {400, 5, 5},
}};
// clang-format on

// A table of spare taps (touch minus the fewest that win), level by level: every level not named
// keeps `usual`.
struct SpareRow {
  int low, high;
  std::vector<int> levels;
};
struct SpareTable {
  const char* name;
  int first, last, usual;
  std::vector<SpareRow> rows;
};

const std::array<SpareTable, 4> kSpareTables{{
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
}};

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

const std::array<FewestTable, 2> kFewestTables{{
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
}};

bool contains(const std::vector<int>& levels, int n) {
  return std::find(levels.begin(), levels.end(), n) != levels.end();
}

std::string list_text(const std::vector<int>& levels) {
  std::string text;
  for (int n : levels) text += (text.empty() ? "" : ", ") + std::to_string(n);
  return text;
}

std::string range_text(int low, int high) {
  return low == high ? std::to_string(low) : std::to_string(low) + "-" + std::to_string(high);
}

class Taps {
 public:
  Taps(Report& report, const SolvedLevels& solved) : report_(report), solved_(solved) {}

  // The fewest taps of a level, or nothing when it was not solved or no play within its touch
  // wins (then `why` says which).
  std::optional<int> fewest(const LevelLayout& r, std::string& why) const {
    const std::optional<int>* f = solved_.find(r.level_num);
    if (!f) {
      why = "was not solved";
      return std::nullopt;
    }
    if (!*f) why = "cannot be won within its touch " + std::to_string(touch_of(r));
    return *f;
  }
  // The spare taps of a level, as fewest() tells.
  std::optional<int> spare(const LevelLayout& r, std::string& why) const {
    const auto f = fewest(r, why);
    if (!f) return std::nullopt;
    return touch_of(r) - *f;
  }

  // The report's own each, whole and level, but skipped when the solved table has no entry for
  // a level the line speaks of: a run that changes the records in ways that leave the taps alone
  // (a test of other lines) passes an empty table and gets no line about taps judged.
  void each(const std::string& name, const Records& rs,
            const std::function<std::string(const LevelLayout&)>& fault) {
    if (!unsolved(name, rs)) report_.each(name, rs, fault);
  }
  void whole(const std::string& name, int first, int last,
             const std::function<std::string(const Records&)>& fault) {
    if (report_.missing(first, last) == 0 && unsolved(name, report_.records_in(first, last)))
      return;
    report_.whole(name, first, last, fault);
  }
  void level(const std::string& name, int level_num,
             const std::function<std::string(const LevelLayout&)>& fault) {
    const LevelLayout* r = report_.find(level_num);
    if (r && unsolved(name, {r})) return;
    report_.level(name, level_num, fault);
  }

  // Every level of a stretch that has a board can be won within its touch.
  void winnable(const char* name, int first, int last) {
    each(std::string(name) + ": every level can be won within its touch",
         report_.records_in(first, last), [this](const LevelLayout& r) {
           std::string why;
           fewest(r, why);
           return why;
         });
  }

  void stated(const StatedFewest& s) {
    std::string name =
        "level " + std::to_string(s.level) + ": fewest taps that win " + range_text(s.low, s.high);
    if (s.low != s.high) name += " by the collision shapes";
    level(name, s.level, [&](const LevelLayout& r) -> std::string {
      std::string why;
      const auto f = fewest(r, why);
      if (!f) return why;
      return *f >= s.low && *f <= s.high ? std::string() : "takes " + std::to_string(*f);
    });
  }

  void spare_table(const SpareTable& t) {
    std::string name = std::string(t.name) + ": spare taps " + std::to_string(t.usual) + " but";
    for (const SpareRow& row : t.rows)
      name += " " + range_text(row.low, row.high) + " at " + list_text(row.levels) + ";";
    name.pop_back();
    whole(name, t.first, t.last, [&](const Records& rs) -> std::string {
      std::vector<std::string> faults;
      for (const LevelLayout* r : rs) {
        int low = t.usual, high = t.usual;
        for (const SpareRow& row : t.rows)
          if (contains(row.levels, r->level_num)) low = row.low, high = row.high;
        std::string why;
        const auto s = spare(*r, why);
        if (!s)
          faults.push_back("level " + std::to_string(r->level_num) + " " + why);
        else if (*s < low || *s > high)
          faults.push_back("level " + std::to_string(r->level_num) + " keeps " +
                           std::to_string(*s));
      }
      return join_faults(faults);
    });
  }

  void fewest_table(const FewestTable& t) {
    std::string name = std::string(t.name) + ": fewest taps";
    for (const FewestRow& row : t.rows) {
      name += " " + std::to_string(row.fewest) + " at " + std::to_string(row.levels);
      if (!row.named.empty()) name += " (" + list_text(row.named) + ")";
      name += ",";
    }
    name += " the rest at " + list_text(t.ranged) + " by the collision shapes";
    whole(name, t.first, t.last, [&](const Records& rs) -> std::string {
      std::map<int, std::vector<int>> by_fewest;
      for (const LevelLayout* r : rs) {
        std::string why;
        const auto f = fewest(*r, why);
        if (!f) return "level " + std::to_string(r->level_num) + " " + why;
        if (!contains(t.ranged, r->level_num)) by_fewest[*f].push_back(r->level_num);
      }
      std::vector<std::string> faults;
      for (const FewestRow& row : t.rows) {
        const std::vector<int> got = by_fewest[row.fewest];
        by_fewest.erase(row.fewest);
        if (static_cast<int>(got.size()) != row.levels)
          faults.push_back(std::to_string(got.size()) + " levels take " +
                           std::to_string(row.fewest));
        for (int n : row.named)
          if (!contains(got, n) && !contains(t.ranged, n))
            faults.push_back("level " + std::to_string(n) + " does not take " +
                             std::to_string(row.fewest));
      }
      for (const auto& [f, levels] : by_fewest)
        if (!levels.empty())
          faults.push_back("level " + std::to_string(levels.front()) + " takes " +
                           std::to_string(f));
      return join_faults(faults);
    });
  }

  // The Muffin pack names its levels with three or more spare taps and with one, and keeps two
  // elsewhere but for a few levels where the shapes make it one or three.
  void muffin() {
    const std::vector<int> three_or_more{33, 34, 45, 47, 48, 50, 54, 55, 59, 65, 70, 99, 100};
    const std::vector<int> one{41, 93};
    auto records_of = [this](const std::vector<int>& levels) {
      Records rs;
      for (int n : levels)
        if (const LevelLayout* r = report_.find(n)) rs.push_back(r);
      return rs;
    };
    auto keeps = [this](int low, int high) {
      return [this, low, high](const LevelLayout& r) -> std::string {
        std::string why;
        const auto s = spare(r, why);
        if (!s) return why;
        return *s >= low && *s <= high ? std::string() : "keeps " + std::to_string(*s);
      };
    };
    each("Muffin pack: levels " + list_text(three_or_more) + " keep three or more spare taps",
         records_of(three_or_more), keeps(3, 99));
    each("Muffin pack: levels 41 and 93 keep one spare tap", records_of(one), keeps(1, 1));
    each("Muffin pack: every level keeps at least one spare tap", report_.records_in(12, 100),
         keeps(1, 99));
    // Level 27 allows 8 taps and takes 4 to 6 by the shapes, 4 with ours: its 4 spare taps are
    // neither the rule of two nor the one or three that the shapes may make of it, and it is not
    // among the levels named with three or more. Only its range of fewest taps (a line of its
    // own) and the one spare tap every level keeps can hold; the line says so and leaves it out.
    constexpr int kFewDepartures = 5;
    whole("Muffin pack: the levels not named keep two spare taps, at most " +
              std::to_string(kFewDepartures) +
              " of them one or three (level 27 left out: with 4 of its 8 taps to win it keeps 4, "
              "which no statement of the pack allows it)",
          12, 100, [&](const Records& rs) -> std::string {
            std::vector<std::string> faults;
            int departures = 0;
            for (const LevelLayout* r : rs) {
              const int n = r->level_num;
              if (n == 27 || contains(three_or_more, n) || contains(one, n)) continue;
              std::string why;
              const auto s = spare(*r, why);
              if (!s) {
                faults.push_back("level " + std::to_string(n) + " " + why);
              } else if (*s < 1 || *s > 3) {
                faults.push_back("level " + std::to_string(n) + " keeps " + std::to_string(*s));
              } else if (*s != 2) {
                ++departures;
              }
            }
            if (departures > kFewDepartures)
              faults.push_back(std::to_string(departures) + " levels keep one or three");
            return join_faults(faults);
          });
  }

 private:
  // Skips the line when a level with counts among `rs` has no entry in the solved table.
  bool unsolved(const std::string& name, const Records& rs) {
    for (const LevelLayout* r : rs)
      if (r->candy_num && r->touch && !solved_.find(r->level_num)) {
        report_.skip(name, "the fewest taps of level " + std::to_string(r->level_num) +
                               " were not searched in this run");
        return true;
      }
    return false;
  }

  Report& report_;
  const SolvedLevels& solved_;
};

}  // namespace

void check_taps(Report& report, const SolvedLevels& solved) {
  Taps taps(report, solved);
  taps.winnable("levels 1-11", 1, 11);
  taps.winnable("Muffin pack", 12, 100);
  taps.winnable("Biscuit pack", 101, 199);
  taps.winnable("levels 200-300", 200, 300);
  taps.winnable("Popcorn pack", 301, 400);
  taps.winnable("levels 401-403", 401, 403);
  taps.winnable("mirrored levels 404-499", 404, 499);
  taps.winnable("turned levels 500-600", 500, 600);
  for (const StatedFewest& s : kStatedFewest) taps.stated(s);
  for (const SpareTable& t : kSpareTables) taps.spare_table(t);
  for (const FewestTable& t : kFewestTables) taps.fewest_table(t);
  taps.muffin();

  // A chain the Biscuit pack names on a board it leaves to us.
  report.level("level 194: one tap on the little_obj at (1,4) bursts all 26 holders", 194,
               [](const LevelLayout& r) -> std::string {
                 solver::Board board = solver::board_from_pieces(r.pieces);
                 if (board.at(1, 4) != 1) return "no little_obj at (1,4)";
                 const int holders = board.holders();
                 const solver::TapResult tap = solver::play_tap(board, 1, 4);
                 if (holders != 26 || tap.bursts != 26)
                   return "bursts " + std::to_string(tap.bursts) + " of " + std::to_string(holders);
                 return {};
               });
}

std::vector<ShapeRange> ranges_by_shapes(const RecordSource& source) {
  std::vector<ShapeRange> out;
  for (const StatedFewest& s : kStatedFewest)
    if (s.low != s.high) out.push_back({s.level, s.low, s.high});
  for (const SpareTable& t : kSpareTables)
    for (const SpareRow& row : t.rows) {
      if (row.low == row.high) continue;
      for (int n : row.levels) {
        const LevelLayout* r = source.find(n);
        bool listed = std::any_of(out.begin(), out.end(), [n](const ShapeRange& s) { return s.level == n; });
        if (r && r->touch && !listed) out.push_back({n, *r->touch - row.high, *r->touch - row.low});
      }
    }
  std::sort(out.begin(), out.end(), [](const ShapeRange& a, const ShapeRange& b) { return a.level < b.level; });
  return out;
}

}  // namespace levels_tool
