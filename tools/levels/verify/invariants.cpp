/*
 * Checks the level records against rules that hold over whole ranges of levels. One function
 * applies the general rules for cells, counts, extras and the input lock, and the other walks a
 * table of level ranges and then adds rules for single exceptions. The checks hand Report a name,
 * a set of records and a function that returns empty text for a record that keeps the rule, or
 * else the words that tell what is wrong. They look at records one at a time and share no state,
 * so no check may rely on an earlier one having passed.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "levels/grid_text.h"
#include "levels/level_file.h"
#include "tools/levels/board_facts.h"
#include "tools/levels/verify/helpers.h"
#include "tools/levels/verify/report.h"

namespace levels_tool {

namespace {

using levels::LevelLayout;

// The missing count is tested first because the optional is read on the next line. The missing
// count thus gets its own message instead of a made-up number.
std::string touch_fault(const LevelLayout& r, int low, int high) {
  if (!r.touch) return "has no touch";
  return range_fault("touch", *r.touch, low, high);
}

// The form that every record of one stretch of levels keeps. A low-high pair of 0, 0 means that
// nothing is stated for that count.
struct PackForm {
  // Becomes the opening words of the check names for this stretch.
  const char* name;
  // Both ends belong to the stretch. The rows of the table adjoin, so together they cover levels
  // 12 to 600 with no gap and no overlap; keep it so when a stretch is split.
  int first, last;
  std::array<int, 6> rows;  // the rows whose 30 cells the board fills
  // False for the mirrored and turned levels and for level 500: they keep the piece order of their
  // source while the places move, so their own order is tested with the named levels.
  bool column_order;        // listed in column order (departures excepted by level)
  // Low comes first and both ends are allowed. Holders and no_obj share the thirty cells, so their
  // pairs answer each other: 14-29 holders go with 1-16 no_obj, as 30 - 14 = 16 and 30 - 29 = 1.
  // Change one pair and the other must follow.
  std::array<int, 2> holders, no_obj, little, medium, big, verybig, size_sum;
};

// clang-format off
const std::array<PackForm, 10> kPackForms{{
    //  name                      first last  rows                column  holders   no_obj   little   medium   big      verybig  size sum
    {"Muffin pack 12-100",        12,  100, {1, 2, 3, 4, 5, 6}, true,  {14, 29}, {1, 16}, {4, 14}, {1, 20}, {0, 12}, {0, 9},  {0, 0}},
    {"Biscuit pack 101-199",      101, 199, {1, 2, 3, 4, 5, 6}, true,  {20, 29}, {1, 10}, {3, 15}, {2, 14}, {1, 10}, {1, 8},  {0, 0}},
    {"level 200",                 200, 200, {1, 2, 3, 4, 5, 6}, true,  {18, 29}, {1, 12}, {0, 0},  {0, 0},  {0, 0},  {0, 0},  {0, 0}},
    {"Pie pack 201-300",          201, 300, {0, 1, 2, 3, 4, 5}, true,  {18, 29}, {1, 12}, {3, 14}, {1, 15}, {0, 12}, {0, 10}, {0, 0}},
    {"Popcorn pack 301-400",      301, 400, {1, 2, 3, 4, 5, 6}, true,  {19, 28}, {2, 11}, {3, 13}, {1, 13}, {1, 11}, {1, 10}, {38, 70}},
    {"level 401",                 401, 401, {1, 2, 3, 4, 5, 6}, true,  {18, 29}, {1, 12}, {0, 0},  {0, 0},  {0, 0},  {0, 0},  {0, 0}},
    {"levels 402-403",            402, 403, {0, 1, 2, 3, 4, 5}, true,  {18, 29}, {1, 12}, {0, 0},  {0, 0},  {0, 0},  {0, 0},  {0, 0}},
    {"mirrored levels 404-499",   404, 499, {1, 2, 3, 4, 5, 6}, false, {20, 29}, {1, 10}, {3, 15}, {2, 12}, {1, 10}, {1, 8},  {34, 69}},
    {"level 500",                 500, 500, {1, 2, 3, 4, 5, 6}, false, {18, 29}, {1, 12}, {0, 0},  {0, 0},  {0, 0},  {0, 0},  {0, 0}},
    {"turned levels 501-600",     501, 600, {0, 2, 3, 4, 5, 6}, false, {18, 29}, {1, 12}, {3, 14}, {1, 15}, {0, 12}, {0, 10}, {36, 75}},
}};
// clang-format on

std::string counts_fault(const PackForm& form, const LevelLayout& r) {
  const Counts c = count_pieces(r);
  // The order here must match that of `ranges` below, because the loop pairs the two arrays by
  // index alone. A count added to one needs its partner at the same place in the other.
  const std::array<std::pair<const char*, int>, 7> values{{{"holders", c.holders()},
                                                           {"no_obj", c.no_obj},
                                                           {"little", c.little},
                                                           {"medium", c.medium},
                                                           {"big", c.big},
                                                           {"verybig", c.verybig},
                                                           {"size sum", c.size_sum()}}};
  // The same seven counts in the same order as `values`, size sum last.
  const std::array<std::array<int, 2>, 7> ranges{
      form.holders, form.no_obj, form.little, form.medium, form.big, form.verybig, form.size_sum};
  // Stops at the first count out of range, so a record with several bad counts reports the
  // earliest in the list.
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Both ends must be 0 for a pair to count as unstated. {0, 12} is therefore a real range that
    // allows none, while "exactly zero" cannot be written in this table.
    if (ranges[i][0] == 0 && ranges[i][1] == 0) continue;
    std::string fault = range_fault(values[i].first, values[i].second, ranges[i][0], ranges[i][1]);
    if (!fault.empty()) return fault;
  }
  return {};
}

// A count that is 0 in a stretch only at the levels named.
std::string missing_size_fault(const LevelLayout& r, int Counts::*count, const char* name,
                               std::initializer_list<int> allowed) {
  // `count` is a pointer to a member of Counts, which lets one function serve big and verybig
  // alike.
  const bool none = count_pieces(r).*count == 0;
  const bool may_lack = std::find(allowed.begin(), allowed.end(), r.level_num) != allowed.end();
  // The rule works both ways. With {12, 32} for big_obj, level 13 without one is a fault, and so
  // is level 12 with one. The table's range of 0-12 would accept both.
  if (none && !may_lack) return std::string("has no ") + name;
  if (!none && may_lack) return std::string("has ") + name + ", where the level has none";
  return {};
}

// Level 311 creates the bottom piece of column 0, (0,6), before (0,5); every other piece of every
// level of its stretch comes in column order.
std::string column_order_fault_but_311(const LevelLayout& r) {
  // Other levels take the plain rule. A level 311 with fewer than six pieces goes there too, since
  // the swap below touches indices 4 and 5.
  if (r.level_num != 311 || r.pieces.size() < 6) return column_order_fault(r);
  LevelLayout expected = r;
  // Sorting a copy and then making the one known departure gives the full expected list, so any
  // second departure is still found.
  expected.pieces = levels::in_column_order(r.pieces);
  // On rows 1-6, column 0 takes indices 0 to 5: index 4 is (0,5) and index 5 is (0,6). The swap
  // puts (0,6) first.
  std::swap(expected.pieces[4], expected.pieces[5]);
  return r.pieces == expected.pieces ? std::string()
                                     : "departs from column order other than at (0,6), (0,5)";
}

// The helper returns -1 for none, and row 0 is a valid find, so the test is for a negative number
// and not for zero.
std::string no_whole_row(const LevelLayout& r) {
  const int found = all_no_obj_row(r);
  return found < 0 ? std::string() : "has row " + std::to_string(found) + " all no_obj";
}

}  // namespace

// Applies the rules that do not depend on a pack's form. Levels 1-11 have no row in the table
// above, so what is said of them in this source stands here.
void check_invariants(Report& report) {
  const auto all = report.records_in(1, levels::kLastLevel);
  // The return type is written out in lambdas such as this one because `return {}` gives the
  // compiler nothing to deduce it from.
  report.each("every piece lies on the board grid", all, [](const LevelLayout& r) -> std::string {
    for (const levels::Piece& p : r.pieces)
      if (p.column < 0 || p.column > 4 || p.row < 0 || p.row > 6)
        return "places a piece at " + cell_text(p.column, p.row);
    return {};
  });
  report.each("no two pieces share a cell", all, [](const LevelLayout& r) -> std::string {
    // The braces set every flag to false before the first piece is read.
    std::array<bool, levels::kColumns * levels::kRows> taken{};
    for (const levels::Piece& p : r.pieces) {
      // A piece off the grid would index outside `taken`. It is passed over here because the check
      // before this one reports it.
      if (p.column < 0 || p.column > 4 || p.row < 0 || p.row > 6) continue;
      // Cells are numbered row by row: with five columns, (2,3) becomes 3 * 5 + 2 = 17. The
      // reference matters, since the flag set below must land in the array and not in a copy.
      auto& cell = taken[static_cast<std::size_t>(p.row * levels::kColumns + p.column)];
      if (cell) return "has two pieces on " + cell_text(p.column, p.row);
      cell = true;
    }
    return {};
  });
  report.each("a record uses at most six rows", all, [](const LevelLayout& r) -> std::string {
    std::array<bool, levels::kRows> used{};
    // Rows off the grid are left out for the same reason as above: they would index past the
    // flags.
    for (const levels::Piece& p : r.pieces)
      if (p.row >= 0 && p.row < levels::kRows) used[static_cast<std::size_t>(p.row)] = true;
    // Counts distinct rows, however many pieces stand on each. The grid has seven, so a record
    // that passes leaves at least one empty.
    const auto n = std::count(used.begin(), used.end(), true);
    return n <= 6 ? std::string() : "uses " + std::to_string(n) + " rows";
  });
  report.each("candy_num equals the holders (261 and 561: 17 of 18)", all,
              [](const LevelLayout& r) -> std::string {
                // A record without candy_num passes here; whether it may lack one is the business
                // of the next check.
                if (!r.candy_num) return {};
                const int holders = count_pieces(r).holders();
                // Level 561 is level 261 turned, with its counts copied, so the two share the
                // exception.
                const bool one_short = r.level_num == 261 || r.level_num == 561;
                // Both numbers are pinned for these two levels. A candy_num of 18 for 18 holders
                // would fail here, although it would pass at any other level.
                if (one_short && (holders != 18 || *r.candy_num != 17))
                  return "has candy_num " + std::to_string(*r.candy_num) + " for " +
                         std::to_string(holders) + " holders, not 17 for 18";
                if (!one_short && *r.candy_num != holders)
                  return "has candy_num " + std::to_string(*r.candy_num) + " for " +
                         std::to_string(holders) + " holders";
                return {};
              });
  report.each("every record but 601 has candy_num and touch; 601 has neither", all,
              [](const LevelLayout& r) -> std::string {
                // Two flags rather than one, because a record with just one of the counts is
                // neither. It fails at level 601 as "has counts" and elsewhere as "lacks a count".
                const bool both = r.candy_num && r.touch;
                const bool neither = !r.candy_num && !r.touch;
                if (r.level_num == 601) return neither ? std::string() : "has counts";
                return both ? std::string() : "lacks a count";
              });
  report.each("touch lies in 3-8 at levels 1-199", report.records_in(1, 199),
              [](const LevelLayout& r) { return touch_fault(r, 3, 8); });
  report.each("touch lies in 3-9 at levels 200-300", report.records_in(200, 300),
              [](const LevelLayout& r) { return touch_fault(r, 3, 9); });
  report.each("touch lies in 4-11 and is never 10 at levels 301-400", report.records_in(301, 400),
              [](const LevelLayout& r) -> std::string {
                // An optional without a value compares unequal to 10, so a missing touch falls
                // through to touch_fault and is reported there.
                if (r.touch == 10) return "has touch 10";
                return touch_fault(r, 4, 11);
              });
  // Ends at 600 because level 601 has no touch, which touch_fault would report.
  report.each("touch lies in 3-9 at levels 401-600", report.records_in(401, 600),
              [](const LevelLayout& r) { return touch_fault(r, 3, 9); });
  report.each("row 0 is empty at levels 1-199", report.records_in(1, 199),
              [](const LevelLayout& r) -> std::string {
                for (const levels::Piece& p : r.pieces)
                  if (p.row == 0) return "has a piece on row 0";
                return {};
              });
  report.each("only levels 1, 4, 7, 10 and 601 have an extra, and at most one", all,
              [](const LevelLayout& r) -> std::string {
                const int n = r.level_num;
                const bool may = n == 1 || n == 4 || n == 7 || n == 10 || n == 601;
                // Comes first, so that in the next test a size other than 1 can only mean none.
                if (r.extras.size() > 1)
                  return "has " + std::to_string(r.extras.size()) + " extras";
                if (may && r.extras.size() != 1) return "lacks its extra";
                if (!may && !r.extras.empty()) return "has an extra";
                return {};
              });
  report.each("only level 1 sets locks_input", all, [](const LevelLayout& r) -> std::string {
    // Compares two truth values, so level 1 without the lock fails just as another level with it
    // does.
    if (r.locks_input != (r.level_num == 1))
      return r.locks_input ? "sets locks_input" : "does not set locks_input";
    return {};
  });
  report.each("no no_obj stands before level 12", report.records_in(1, 11),
              [](const LevelLayout& r) -> std::string {
                return count_pieces(r).no_obj == 0 ? std::string() : "has a no_obj";
              });
}

// Runs the same set of checks over each row of the table, then the rules for single levels that a
// low-high range cannot express.
void check_pack_forms(Report& report) {
  // Taken by reference, as the lambdas below keep a reference to `form`. The table is a
  // namespace-scope constant, so it outlives them.
  for (const PackForm& form : kPackForms) {
    const auto records = report.records_in(form.first, form.last);
    const std::string pack = form.name;
    report.each(pack + ": one piece on every cell of its six rows", records,
                [&form](const LevelLayout& r) { return fills_rows_fault(r, form.rows); });
    // One function serves all the ordered stretches, since it departs from the plain rule at level
    // 311 alone. The condition inside only chooses the name, so that the stretch holding 311
    // states its exception.
    if (form.column_order)
      report.each(pack + (form.first <= 311 && 311 <= form.last
                              ? ": pieces in column order (but level 311's column 0)"
                              : ": pieces in column order"),
                  records, [](const LevelLayout& r) { return column_order_fault_but_311(r); });
    report.each(pack + ": holder and no_obj counts within the stated ranges", records,
                [&form](const LevelLayout& r) { return counts_fault(form, r); });
    report.each(pack + ": no extra and no input lock", records,
                [](const LevelLayout& r) -> std::string {
                  return r.extras.empty() && !r.locks_input ? std::string() : "has one";
                });
  }

  // These checks narrow ranges in the table that begin at 0 to the exact levels that reach it.
  // Turned levels repeat the exceptions of the Pie pack 300 higher: 271 gives 571, and 225 gives
  // 525.
  report.each("Muffin pack: no big_obj only at 12 and 32", report.records_in(12, 100),
              [](const LevelLayout& r) {
                return missing_size_fault(r, &Counts::big, "big_obj", {12, 32});
              });
  report.each("Muffin pack: no verybig_obj only at 12 and 35", report.records_in(12, 100),
              [](const LevelLayout& r) {
                return missing_size_fault(r, &Counts::verybig, "verybig_obj", {12, 35});
              });
  report.each(
      "Pie pack: no big_obj only at 271", report.records_in(201, 300),
      [](const LevelLayout& r) { return missing_size_fault(r, &Counts::big, "big_obj", {271}); });
  report.each("Pie pack: no verybig_obj only at 225", report.records_in(201, 300),
              [](const LevelLayout& r) {
                return missing_size_fault(r, &Counts::verybig, "verybig_obj", {225});
              });
  report.each(
      "turned levels: no big_obj only at 571", report.records_in(501, 600),
      [](const LevelLayout& r) { return missing_size_fault(r, &Counts::big, "big_obj", {571}); });
  report.each("turned levels: no verybig_obj only at 525", report.records_in(501, 600),
              [](const LevelLayout& r) {
                return missing_size_fault(r, &Counts::verybig, "verybig_obj", {525});
              });

  // Whole rows and columns of no_obj, and boards that read the same both ways.
  auto no_whole_row_but = [](int level, int row) {
    // Captured by value, because the returned lambda is used after this call has ended and its
    // parameters are gone.
    return [level, row](const LevelLayout& r) -> std::string {
      if (r.level_num != level) return no_whole_row(r);
      // The named level must have its row in the stated place; a whole row elsewhere, or none at
      // all (-1), is a fault.
      return all_no_obj_row(r) == row ? std::string()
                                      : "lacks its row " + std::to_string(row) + " of no_obj";
    };
  };
  auto no_whole_column = [](const LevelLayout& r) -> std::string {
    const int found = all_no_obj_column(r);
    return found < 0 ? std::string() : "has column " + std::to_string(found) + " all no_obj";
  };
  report.each("Pie pack: only level 293 has a whole row of no_obj (row 5)",
              report.records_in(201, 300), no_whole_row_but(293, 5));
  report.each("Pie pack: no whole column of no_obj", report.records_in(201, 300), no_whole_column);
  report.each("Popcorn pack: no whole row of no_obj", report.records_in(301, 400), no_whole_row);
  report.each("Popcorn pack: no whole column of no_obj", report.records_in(301, 400),
              no_whole_column);
  report.each("mirrored levels: no whole row of no_obj", report.records_in(404, 499), no_whole_row);
  report.each("mirrored levels: no whole column of no_obj", report.records_in(404, 499),
              no_whole_column);
  // The turn carries row 5 of level 293 to row 2, which is why level 593 names another row than
  // its source does.
  report.each("turned levels: only level 593 has a whole row of no_obj (row 2)",
              report.records_in(500, 600), no_whole_row_but(593, 2));
  report.each("turned levels: no whole column of no_obj", report.records_in(500, 600),
              no_whole_column);

  report.each("Pie pack: no board reads the same left to right or top to bottom",
              report.records_in(201, 300), [](const LevelLayout& r) -> std::string {
                if (reads_same_left_right(r)) return "reads the same left to right";
                if (reads_same_top_bottom(r)) return "reads the same top to bottom";
                return {};
              });
  // A board that read the same left to right would show the same picture after the column mirror
  // as before it, so a mirrored level would look just like its source.
  report.each("levels 404-600: no board reads the same left to right", report.records_in(404, 600),
              [](const LevelLayout& r) -> std::string {
                return reads_same_left_right(r) ? "reads the same left to right" : std::string();
              });
}

}  // namespace levels_tool
