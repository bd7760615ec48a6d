/*
 * Compares fixed figures about whole stretches of levels with the figures counted from the level
 * records. check_pack_figures is the entry and runs the groups of checks in turn. Each check hands
 * Report::whole a line of text, a range of levels and a lambda that counts over the records and
 * returns a fault text, empty when the figures agree. That call runs the lambda only when no level
 * of the range lacks a record, so the counting code can rely on a full stretch. The groups share
 * nothing but the report, so their order settles only the order of the output lines.
 */
#include <algorithm>
#include <array>
#include <cstdio>

#include "tools/levels/board_facts.h"
#include "tools/levels/verify/figures.h"
#include "tools/levels/verify/helpers.h"
#include "tools/levels/verify/report.h"

namespace levels_tool {

namespace {

using levels::LevelLayout;

// The figures that the level tables give for a whole stretch of levels: how many levels hold each
// number of holders, how many allow each number of taps, and the pieces of each kind over all of
// them (no_obj counted in `totals.no_obj`).
struct PackTables {
  const char* name;
  int first, last;
  Histogram holders, touch;
  // The figures of one row depend on each other. In the Muffin pack the first four totals give 754
  // + 553 + 445 + 376 = 2128, which is also the sum of holders times levels in `holders`; with the
  // 542 no_obj they make 2670, or 89 boards of 30 cells. Both histograms add up to 89, the number
  // of levels from 12 to 100. A change to one figure has to keep these sums.
  Counts totals;
};

// clang-format off
const std::array<PackTables, 6> kPackTables{{
    {"Muffin pack 12-100", 12, 100,
     {{14, 1}, {15, 2}, {16, 2}, {17, 1}, {18, 1}, {19, 1}, {20, 2}, {21, 6}, {22, 6}, {23, 11},
      {24, 11}, {25, 13}, {26, 18}, {27, 5}, {28, 6}, {29, 3}},
     {{3, 13}, {4, 19}, {5, 25}, {6, 22}, {7, 9}, {8, 1}},
     {754, 553, 445, 376, 542}},
    {"Biscuit pack 101-199", 101, 199,
     {{20, 5}, {21, 4}, {22, 3}, {23, 12}, {24, 14}, {25, 14}, {26, 30}, {27, 11}, {28, 5}, {29, 1}},
     {{3, 8}, {4, 52}, {5, 20}, {6, 12}, {7, 5}, {8, 2}},
     {866, 647, 529, 416, 512}},
    {"Pie pack 201-300", 201, 300,
     {{18, 1}, {19, 1}, {20, 3}, {21, 4}, {22, 11}, {23, 12}, {24, 21}, {25, 15}, {26, 17},
      {27, 10}, {28, 3}, {29, 2}},
     {{3, 4}, {4, 10}, {5, 43}, {6, 23}, {7, 14}, {8, 4}, {9, 2}},
     {788, 605, 574, 465, 568}},
    {"Popcorn pack 301-400", 301, 400,
     {{19, 1}, {20, 1}, {21, 8}, {22, 13}, {23, 16}, {24, 15}, {25, 15}, {26, 19}, {27, 10},
      {28, 2}},
     {{4, 13}, {5, 29}, {6, 26}, {7, 21}, {8, 6}, {9, 4}, {11, 1}},
     {770, 624, 529, 493, 584}},
    {"mirrored levels 404-499", 404, 499,
     {{20, 5}, {21, 4}, {22, 3}, {23, 11}, {24, 14}, {25, 13}, {26, 30}, {27, 10}, {28, 5}, {29, 1}},
     {{3, 8}, {4, 50}, {5, 19}, {6, 12}, {7, 5}, {8, 2}},
     {844, 619, 512, 408, 497}},
    {"turned levels 500-600", 500, 600,
     {{18, 1}, {19, 1}, {20, 3}, {21, 4}, {22, 11}, {23, 12}, {24, 21}, {25, 15}, {26, 18},
      {27, 10}, {28, 3}, {29, 2}},
     {{3, 5}, {4, 10}, {5, 43}, {6, 23}, {7, 14}, {8, 4}, {9, 2}},
     {800, 608, 582, 468, 572}},
}};
// clang-format on

Counts sum_counts(const Records& records) {
  Counts sum;
  for (const LevelLayout* r : records) {
    const Counts c = count_pieces(*r);
    sum.little += c.little;
    sum.medium += c.medium;
    sum.big += c.big;
    sum.verybig += c.verybig;
    sum.no_obj += c.no_obj;
  }
  return sum;
}

// %g drops trailing zeros, so 23.4 reads "23.4" and 23.0 reads "23", where std::to_string would
// give "23.400000".
std::string text_of(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// The averages of each tenth of a pack (levels first..first+9, and so on).
void check_tenths(Report& report, const std::string& pack, int first, int last,
                  std::array<double, 2> holders, std::array<double, 2> taps,
                  std::array<double, 2> first_taps) {
  // The range must be a multiple of ten levels long, or the final step would reach past `last`.
  // Levels 201 to 300 give ten lines, from 201-210 to 291-300.
  for (int from = first; from <= last; from += 10) {
    const int to = from + 9;
    // The first tenth has a range of taps of its own: levels 301-310 of the Popcorn pack are held
    // to 7.1, the later tenths to 5.5-6.1. Equal ends print as one number.
    const auto t = from == first ? first_taps : taps;
    const std::string taps_text =
        t[0] == t[1] ? text_of(t[0]) : text_of(t[0]) + "-" + text_of(t[1]);
    report.whole(pack + ": levels " + std::to_string(from) + "-" + std::to_string(to) +
                     " average " + text_of(holders[0]) + "-" + text_of(holders[1]) +
                     " holders and " + taps_text + " taps",
                 from, to, [=](const Records& rs) -> std::string {
                   // Taps are judged only once the holders agree, so the line names one fault at a
                   // time.
                   std::string fault = mean_fault(rs, holders_of, holders[0], holders[1]);
                   if (!fault.empty()) return "holders " + fault;
                   fault = mean_fault(rs, touch_of, t[0], t[1]);
                   return fault.empty() ? fault : "touch " + fault;
                 });
  }
}

// Each third of the Biscuit pack spans boards of 20 to 28 or 29 holders and budgets of 3 to 7 or
// 8 taps: its least and most of each are those.
void check_biscuit_thirds(Report& report) {
  for (auto [from, to] : {std::pair{101, 133}, std::pair{134, 166}, std::pair{167, 199}}) {
    report.whole("Biscuit pack: levels " + std::to_string(from) + "-" + std::to_string(to) +
                     " hold 20 to 28 or 29 holders and allow 3 to 7 or 8 taps",
                 from, to, [](const Records& rs) -> std::string {
                   // The starting values lie beyond the expected ends, so the first board replaces
                   // them.
                   int least_h = 99, most_h = 0, least_t = 99, most_t = 0;
                   for (const LevelLayout* r : rs) {
                     least_h = std::min(least_h, holders_of(*r));
                     most_h = std::max(most_h, holders_of(*r));
                     least_t = std::min(least_t, touch_of(*r));
                     most_t = std::max(most_t, touch_of(*r));
                   }
                   // The ends must be met, not just kept to: a third whose smallest board has 21
                   // holders fails, although 21 lies within 20 to 28.
                   if (least_h != 20 || (most_h != 28 && most_h != 29))
                     return "holders span " + std::to_string(least_h) + "-" +
                            std::to_string(most_h);
                   if (least_t != 3 || (most_t != 7 && most_t != 8))
                     return "touch spans " + std::to_string(least_t) + "-" + std::to_string(most_t);
                   return {};
                 });
  }
}

// The no_obj of one row or column of a board.
int no_obj_in_row(const LevelLayout& r, int row) {
  int n = 0;
  for (int column = 0; column < 5; ++column) n += piece_char(r, column, row) == '#' ? 1 : 0;
  return n;
}
// Rows start at 0 here, while the counts by cell and by row take rows 1-6, so a '#' in row 0 would
// count towards its column.
int no_obj_in_column(const LevelLayout& r, int column) {
  int n = 0;
  for (int row = 0; row < 7; ++row) n += piece_char(r, column, row) == '#' ? 1 : 0;
  return n;
}

// Five properties of levels 301-400, each judged in its own pass over the boards. The lambdas may
// capture locals by reference because Report::whole calls them before it returns.
void check_popcorn_no_obj(Report& report) {
  // How many of the hundred boards hold a no_obj on each cell of rows 1-6, cell by cell.
  auto per_cell = [](const Records& rs) {
    // Cells are numbered row by row from row 1: column 2 of row 4 is (4 - 1) * 5 + 2 = 17. The
    // fault text below turns that back with 17 % 5 = 2 and 17 / 5 + 1 = 4, so both formulas must
    // change together.
    std::array<int, 30> n{};
    for (const LevelLayout* r : rs)
      for (int row = 1; row <= 6; ++row)
        for (int column = 0; column < 5; ++column)
          n[static_cast<std::size_t>((row - 1) * 5 + column)] +=
              piece_char(*r, column, row) == '#' ? 1 : 0;
    return n;
  };
  report.whole("Popcorn pack: each of the 30 cells holds a no_obj in 13 to 25 of the 100 boards",
               301, 400, [&](const Records& rs) -> std::string {
                 const std::array<int, 30> n = per_cell(rs);
                 std::string faults;
                 // No more cells are added once the text has reached 200 characters. The verdict
                 // stays the same, since text that is not empty already means a fault.
                 for (std::size_t i = 0; i < n.size(); ++i)
                   if ((n[i] < 13 || n[i] > 25) && faults.size() < 200)
                     faults += (faults.empty() ? "" : "; ") +
                               cell_text(static_cast<int>(i % 5), static_cast<int>(i / 5) + 1) +
                               " in " + std::to_string(n[i]);
                 return faults;
               });
  // The check before this one accepts counts anywhere within 13 to 25; this one also asks that
  // both ends occur.
  report.whole("Popcorn pack: some cell holds a no_obj in 13 of the 100 boards and some in 25",
               301, 400, [&](const Records& rs) -> std::string {
                 const std::array<int, 30> n = per_cell(rs);
                 const auto [least, most] = std::minmax_element(n.begin(), n.end());
                 if (*least == 13 && *most == 25) return {};
                 return "the cells hold one in " + std::to_string(*least) + " to " +
                        std::to_string(*most);
               });
  report.whole(
      "Popcorn pack: the most no_obj in one row are four, in seven rows, row 4 of level "
      "363 among them",
      301, 400, [](const Records& rs) -> std::string {
        int most = 0, rows_with_four = 0;
        bool at_363 = false;
        for (const LevelLayout* r : rs)
          for (int row = 1; row <= 6; ++row) {
            const int n = no_obj_in_row(*r, row);
            most = std::max(most, n);
            // Counts rows over all the boards together, so one board with two such rows adds two.
            rows_with_four += n == 4 ? 1 : 0;
            at_363 = at_363 || (r->level_num == 363 && row == 4 && n == 4);
          }
        if (most != 4) return "the most in one row are " + std::to_string(most);
        if (rows_with_four != 7) return std::to_string(rows_with_four) + " rows hold four";
        return at_363 ? std::string() : "row 4 of level 363 does not hold four";
      });
  report.whole(
      "Popcorn pack: the most no_obj in one column are five, in column 4 of level 319 "
      "alone",
      301, 400, [](const Records& rs) -> std::string {
        std::string faults;
        for (const LevelLayout* r : rs)
          for (int column = 0; column < 5; ++column) {
            const int n = no_obj_in_column(*r, column);
            const bool named = r->level_num == 319 && column == 4;
            // Faults go both ways: column 4 of level 319 without five, or another column with
            // five. The test n > 5 is needed as well, because six in another column makes both
            // sides of the != false.
            if (named != (n == 5) || n > 5)
              faults += (faults.empty() ? "" : "; ") + std::string("level ") +
                        std::to_string(r->level_num) + " column " + std::to_string(column) +
                        " holds " + std::to_string(n);
          }
        return faults;
      });
  report.whole(
      "Popcorn pack: holder sizes add up to 38 at level 363 (the least) to 70 at level 375 "
      "(the most), 56 on average",
      301, 400, [](const Records& rs) -> std::string {
        std::string fault = extreme_at_fault(rs, size_sum_of, 363, 38, false);
        if (fault.empty()) fault = extreme_at_fault(rs, size_sum_of, 375, 70, true);
        // The bounds stand for an average that rounds to 56. Over 100 boards with whole sums the
        // average moves in steps of 0.01, so 56.49 is the last one below 56.5.
        if (fault.empty()) fault = mean_fault(rs, size_sum_of, 55.5, 56.49);
        return fault;
      });
}

// The tables of holders and taps and the totals of each kind, pack by pack.
void check_pack_tables(Report& report) {
  for (const PackTables& pack : kPackTables) {
    const std::string name = pack.name;
    report.whole(
        name + ": holders per level " + histogram_text(pack.holders), pack.first, pack.last,
        [&pack](const Records& rs) { return histogram_fault(rs, holders_of, pack.holders); });
    report.whole(name + ": touch per level " + histogram_text(pack.touch), pack.first, pack.last,
                 [&pack](const Records& rs) { return histogram_fault(rs, touch_of, pack.touch); });
    report.whole(name + ": in all " + counts_text(pack.totals), pack.first, pack.last,
                 [&pack](const Records& rs) {
                   const Counts sum = sum_counts(rs);
                   return sum == pack.totals ? std::string() : "holds " + counts_text(sum);
                 });
  }
  // The sources of the mirrored levels on their own.
  const Histogram sources_touch{{3, 8}, {4, 50}, {5, 19}, {6, 12}, {7, 5}, {8, 2}};
  report.whole("levels 104-199: touch per level " + histogram_text(sources_touch), 104, 199,
               [&](const Records& rs) { return histogram_fault(rs, touch_of, sources_touch); });
}

}  // namespace

void check_pack_figures(Report& report) {
  // With a lambda that finds no fault, the line depends only on Report::whole's search for absent
  // records: "ok" when every level has one, "skip" otherwise.
  const auto none = [](const Records&) { return std::string(); };
  report.whole("the block of levels 1-199 holds one record for each level", 1, 199, none);
  report.whole("the block of levels 200-400 holds one record for each level", 200, 400, none);
  check_pack_tables(report);
  check_biscuit_thirds(report);
  check_tenths(report, "Pie pack", 201, 300, {23.4, 25.5}, {5.2, 6.2}, {5.2, 6.2});
  check_tenths(report, "Popcorn pack", 301, 400, {23, 25}, {5.5, 6.1}, {7.1, 7.1});
  check_popcorn_no_obj(report);
}

}  // namespace levels_tool
