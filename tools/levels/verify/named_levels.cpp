/*
 * Checks statements about levels singled out by number, such as the sparsest board of a pack or
 * the levels with a given tap budget. Statements about a pack as a whole receive all its records
 * at once, because "the only" or "the most" cannot be judged from one board. Statements true of
 * each board are tested record by record. The mirrored and turned levels repeat many figures of
 * the levels 300 lower, so a changed source board usually means changing two lists here.
 */
#include <array>
#include <functional>

#include "tools/levels/board_facts.h"
#include "tools/levels/verify/figures.h"
#include "tools/levels/verify/helpers.h"
#include "tools/levels/verify/report.h"

namespace levels_tool {

namespace {

using levels::LevelLayout;

// A named function, so that the count can be passed as a figure in the same way as no_obj_of or
// touch_of.
int medium_of(const LevelLayout& r) { return count_pieces(r).medium; }

// Holds its own copy of `value`, so the returned test stays valid after this call has ended.
std::function<bool(int)> equals(int value) {
  return [value](int v) { return v == value; };
}
// Used where a list names the top of a range; the upper limit itself is kept by the table of pack
// forms or the touch ranges.
std::function<bool(int)> at_least(int value) {
  return [value](int v) { return v >= value; };
}

// The pieces come column by column in `columns`, each column in the rows `rows`.
std::string order_fault(const LevelLayout& r, std::array<int, 5> columns, std::array<int, 6> rows) {
  // Five columns of six rows make 30. The exact size also keeps the index in the loop within the
  // list.
  if (r.pieces.size() != 30) return "has " + std::to_string(r.pieces.size()) + " pieces";
  for (std::size_t i = 0; i < 30; ++i) {
    const levels::Piece& p = r.pieces[i];
    // The quotient picks the column and the remainder the row. With columns {4, 3, 2, 1, 0} and
    // rows {1, 2, 3, 4, 5, 6}, i = 13 gives columns[2] = 2 and rows[1] = 2, the cell (2,2).
    const int column = columns[i / 6], row = rows[i % 6];
    if (p.column != column || p.row != row)
      return "piece " + std::to_string(i + 1) + " stands on " + cell_text(p.column, p.row) +
             ", not " + cell_text(column, row);
  }
  return {};
}

}  // namespace

// Goes pack by pack in level order. The two numbers given with a check are the first and last
// level it looks at, and they matter: a wider range would bring in levels the list does not name.
void check_named_levels(Report& report) {
  // Muffin pack.
  report.whole(
      "Muffin pack: the boards with 11 to 16 no_obj are levels 29-33, 37, 39 and 40", 12, 100,
      [&](const Records& rs) {
        // The test has no upper end, though the name says 16: the pack's form already limits
        // no_obj to 16.
        return selected_fault(rs, no_obj_of, at_least(11), {29, 30, 31, 32, 33, 37, 39, 40});
      });
  // The last argument chooses the end of the scale, false for the least and true for the most.
  // Fourteen holders on 30 cells leave 16 no_obj, the top of the pack's range.
  report.whole("Muffin pack: level 40 is the sparsest board (14 holders)", 12, 100,
               [](const Records& rs) { return extreme_at_fault(rs, holders_of, 40, 14, false); });
  // The column found must be 0 itself; -1, for no such column, fails as well.
  report.level("level 31: column 0 holds six no_obj", 31, [](const LevelLayout& r) {
    return all_no_obj_column(r) == 0 ? std::string() : "it does not";
  });
  report.level(
      "level 12 holds only little_obj and medium_obj", 12, [](const LevelLayout& r) -> std::string {
        const Counts c = count_pieces(r);
        // Tests both sides: the two small sizes must be present and the two large ones absent.
        // That fits level 12 being listed as an exception for both big_obj and verybig_obj.
        return c.little > 0 && c.medium > 0 && c.big == 0 && c.verybig == 0 ? std::string()
                                                                            : counts_text(c);
      });
  // The range stops at 22 because the statement is about the first level with more than 4 taps,
  // and later levels are free to differ.
  report.whole("Muffin pack: levels 12-21 allow 3 or 4 taps; level 22, the first with more, 7", 12,
               22, [](const Records& rs) -> std::string {
                 for (const LevelLayout* r : rs) {
                   const int t = touch_of(*r);
                   if (r->level_num == 22 && t != 7) return "level 22 allows " + std::to_string(t);
                   // Level 22 is left out here, having been held to exactly 7 by the line before.
                   if (r->level_num < 22 && t != 3 && t != 4)
                     return "level " + std::to_string(r->level_num) + " allows " +
                            std::to_string(t);
                 }
                 return {};
               });
  // Budgets run from 3 to 8 in this pack, so this is also its largest.
  report.whole("Muffin pack: the only budget of 8 is level 27", 12, 100,
               [&](const Records& rs) { return selected_fault(rs, touch_of, equals(8), {27}); });
  // Level 8 (whose holders fill rows 1-6, as the first levels' table gives it) fills those rows
  // before level 12, so level 12 can only be the first to fill them with holders and no_obj.
  report.whole(
      "level 12: the first board with a no_obj, and the first to fill rows 1-6 after "
      "level 8 (which fills them with holders first, so \"the first board that fills "
      "rows 1-6\" cannot hold)",
      1, 12, [](const Records& rs) -> std::string {
        for (const LevelLayout* r : rs) {
          // True only for a board with one piece on each cell of rows 1-6 and nothing on another
          // row.
          const bool fills = fills_rows_fault(*r, {1, 2, 3, 4, 5, 6}).empty();
          const int n = r->level_num;
          // Applies to level 8 too: it is excused from the test on filled rows below, but not from
          // this one.
          if (n < 12 && no_obj_of(*r) > 0) return "level " + std::to_string(n) + " has a no_obj";
          // Level 12 has to satisfy both halves of the statement, the filled rows and at least one
          // no_obj.
          if (n == 12 && (!fills || no_obj_of(*r) == 0))
            return "level 12 does not fill rows 1-6 with a no_obj among its pieces";
          if (n != 8 && n < 12 && fills) return "level " + std::to_string(n) + " fills rows 1-6";
        }
        return {};
      });

  // Biscuit pack.
  report.each("Biscuit pack: every board holds all four holder sizes and a no_obj",
              report.records_in(101, 199), [](const LevelLayout& r) -> std::string {
                const Counts c = count_pieces(r);
                // The counts are used as truth values here, so a size with no piece fails. The
                // message then lists all the counts, which shows the missing one.
                return c.little && c.medium && c.big && c.verybig && c.no_obj >= 1 ? std::string()
                                                                                   : counts_text(c);
              });
  report.whole(
      "Biscuit pack: the sparsest boards, with 10 no_obj, are levels 107, 117, 161, 166 "
      "and 196",
      101, 199, [&](const Records& rs) {
        // The pack's form allows at most 10 no_obj, so "at least 10" means exactly 10.
        return selected_fault(rs, no_obj_of, at_least(10), {107, 117, 161, 166, 196});
      });
  report.whole("Biscuit pack: the fullest board, level 137, alone has a single no_obj", 101, 199,
               [&](const Records& rs) { return selected_fault(rs, no_obj_of, equals(1), {137}); });
  // The same eight levels come back 300 higher in the list of the mirrored levels, 115 as 415 and
  // so on.
  report.whole(
      "Biscuit pack: budgets of 3 at levels 115, 119, 125, 151, 166, 168, 185, 194", 101, 199,
      [&](const Records& rs) {
        return selected_fault(rs, touch_of, equals(3), {115, 119, 125, 151, 166, 168, 185, 194});
      });
  report.whole("Biscuit pack: budgets of 7 at levels 122, 149, 161, 169, 184", 101, 199,
               [&](const Records& rs) {
                 return selected_fault(rs, touch_of, equals(7), {122, 149, 161, 169, 184});
               });
  report.whole("Biscuit pack: budgets of 8 at levels 116 and 123", 101, 199,
               [&](const Records& rs) {
                 return selected_fault(rs, touch_of, equals(8), {116, 123});
               });

  // Level 200 and the Pie pack.
  report.each("levels 200-300: 19 to 29 holders, but 18 at level 261", report.records_in(200, 300),
              [](const LevelLayout& r) {
                // Level 261 gets a range of one value, so 18 is required there and is too few at
                // the other levels.
                return r.level_num == 261 ? range_fault("holders", holders_of(r), 18, 18)
                                          : range_fault("holders", holders_of(r), 19, 29);
              });
  // The names of the levels come with their counts here, because the levels share the threshold of
  // 10 but not the number: 18 holders at level 261 leave 12 no_obj.
  report.whole("Pie pack: the sparsest boards are 261 (12 no_obj), 287 (11), 217, 225 and 236 (10)",
               201, 300, [&](const Records& rs) {
                 return selected_fault(rs, no_obj_of, at_least(10),
                                       {{261, 12}, {287, 11}, {217, 10}, {225, 10}, {236, 10}});
               });
  report.whole("Pie pack: the fullest boards, levels 247 and 289, have a single no_obj", 201, 300,
               [&](const Records& rs) {
                 return selected_fault(rs, no_obj_of, equals(1), {247, 289});
               });
  report.whole("Pie pack: budgets of 3 at levels 206, 215, 277, 289", 201, 300,
               [&](const Records& rs) {
                 return selected_fault(rs, touch_of, equals(3), {206, 215, 277, 289});
               });
  report.whole("Pie pack: budgets of 8 at levels 203, 292, 296, 298", 201, 300,
               [&](const Records& rs) {
                 return selected_fault(rs, touch_of, equals(8), {203, 292, 296, 298});
               });
  report.whole("Pie pack: budgets of 9, the largest, at levels 217 and 268", 201, 300,
               [&](const Records& rs) {
                 // Nine is the top of the touch range for levels 200-300, so at_least(9) finds
                 // exactly the largest budgets.
                 return selected_fault(rs, touch_of, at_least(9), {217, 268});
               });
  report.whole("Pie pack: level 225 holds 15 medium_obj, the most of the pack", 201, 300,
               [](const Records& rs) { return extreme_at_fault(rs, medium_of, 225, 15, true); });

  // Popcorn pack.
  report.each("Popcorn pack: every board holds all four holder sizes and two no_obj",
              report.records_in(301, 400), [](const LevelLayout& r) -> std::string {
                const Counts c = count_pieces(r);
                // At least two no_obj, against one in the Biscuit pack; the pack's range of 2-11
                // states the same lower end.
                return c.little && c.medium && c.big && c.verybig && c.no_obj >= 2 ? std::string()
                                                                                   : counts_text(c);
              });
  report.whole(
      "Popcorn pack: the sparsest board, level 363, alone has 11 no_obj", 301, 400,
      [&](const Records& rs) { return selected_fault(rs, no_obj_of, at_least(11), {363}); });
  report.whole("Popcorn pack: the fullest boards, levels 323 and 381, have 2 no_obj", 301, 400,
               [&](const Records& rs) {
                 return selected_fault(rs, no_obj_of, equals(2), {323, 381});
               });
  report.whole("Popcorn pack: budgets of 9 at levels 302, 303, 379, 382", 301, 400,
               [&](const Records& rs) {
                 return selected_fault(rs, touch_of, equals(9), {302, 303, 379, 382});
               });
  // The threshold is 10 although the budget is 11. Touch is never 10 in this pack and never above
  // 11, so a level that passes the threshold must have 11.
  report.whole(
      "Popcorn pack: a budget of 11, the largest of the game, at level 308 alone", 301, 400,
      [&](const Records& rs) { return selected_fault(rs, touch_of, at_least(10), {308}); });

  // The mirrored levels (and so their sources 104-199).
  report.each("levels 404-499 list their pieces column 4 first, each column from row 1 down",
              report.records_in(404, 499), [](const LevelLayout& r) {
                // The mirror moves the pieces and keeps their order. A source listed from column 0
                // to column 4 therefore reads from 4 to 0, with the rows still going down.
                return order_fault(r, {4, 3, 2, 1, 0}, {1, 2, 3, 4, 5, 6});
              });
  // Twenty holders leave 10 no_obj, so these are the sparsest Biscuit boards 300 higher. The test
  // is "at most 20", so a board with fewer would be caught too.
  report.whole("mirrored levels: the fewest holders (20) at 407, 417, 461, 466 and 496", 404, 499,
               [&](const Records& rs) {
                 return selected_fault(rs, holders_of, [](int v) { return v <= 20; },
                                       {407, 417, 461, 466, 496});
               });
  // Sources 116 and 123 have the same budget of 8.
  report.whole("mirrored levels: the most taps allowed (8) at 416 and 423", 404, 499,
               [&](const Records& rs) {
                 return selected_fault(rs, touch_of, at_least(8), {416, 423});
               });
  report.whole(
      "mirrored levels: the fewest taps allowed (3) at 425 and 7 others (415, 419, 451, "
      "466, 468, 485, 494)",
      404, 499, [&](const Records& rs) {
        return selected_fault(rs, touch_of, [](int v) { return v <= 3; },
                              {415, 419, 425, 451, 466, 468, 485, 494});
      });
  // The mirror of level 137, whose single no_obj leaves 29 holders.
  report.whole(
      "mirrored levels: the most holders (29) at 437 alone", 404, 499,
      [&](const Records& rs) { return selected_fault(rs, holders_of, at_least(29), {437}); });
  // Level 466 is also among the levels with the fewest holders, and 34 is the low end of the size
  // sum stated for this stretch.
  report.whole("mirrored levels: holder sizes add up to 34 at 466, the least", 404, 499,
               [](const Records& rs) { return extreme_at_fault(rs, size_sum_of, 466, 34, false); });

  // The turned levels (and so their sources 200-300).
  report.each("level 500 lists its pieces column 0 first, each column from row 6 up to row 1",
              report.records_in(500, 500), [](const LevelLayout& r) {
                // Level 200 runs down rows 1-6, and the turn makes row 1 into row 6, row 2 into
                // row 5 and so on, so the list climbs.
                return order_fault(r, {0, 1, 2, 3, 4}, {6, 5, 4, 3, 2, 1});
              });
  report.each(
      "levels 501-600 list their pieces column 0 first, each column in rows 0, 6, 5, 4, "
      "3, 2",
      report.records_in(501, 600), [](const LevelLayout& r) {
        // The sources run down rows 0-5. Row 0 keeps its place and stays first, then rows 1-5
        // become 6, 5, 4, 3 and 2.
        return order_fault(r, {0, 1, 2, 3, 4}, {0, 6, 5, 4, 3, 2});
      });
  report.whole("turned levels: the most taps allowed (9) at 517 and 568", 500, 600,
               [&](const Records& rs) {
                 return selected_fault(rs, touch_of, at_least(9), {517, 568});
               });
  // Four of these repeat the Pie pack's levels with 3 taps. Level 500 joins them from level 200,
  // which stands outside that pack's list.
  report.whole("turned levels: the fewest taps allowed (3) at 500, 506, 515, 577 and 589", 500, 600,
               [&](const Records& rs) {
                 return selected_fault(rs, touch_of, [](int v) { return v <= 3; },
                                       {500, 506, 515, 577, 589});
               });
  // The turned forms of levels 247 and 289, with one no_obj each.
  report.whole("turned levels: the most holders (29) at 547 and 589", 500, 600,
               [&](const Records& rs) {
                 return selected_fault(rs, holders_of, at_least(29), {547, 589});
               });
  report.whole("turned levels: the most medium_obj (15) at 525", 500, 600,
               [](const Records& rs) { return extreme_at_fault(rs, medium_of, 525, 15, true); });
  // The turned form of level 261, so the least holders and the most no_obj fall on the same level.
  report.whole("turned levels: the most no_obj (12) at 561", 500, 600,
               [](const Records& rs) { return extreme_at_fault(rs, no_obj_of, 561, 12, true); });
  report.whole(
      "turned levels: holder sizes add up to 36 at 561, the least, and 75 at 596, the most", 500,
      600, [](const Records& rs) {
        // The least is tested first and the most only if that held, so one message is given even
        // when both ends are wrong.
        std::string fault = extreme_at_fault(rs, size_sum_of, 561, 36, false);
        return fault.empty() ? extreme_at_fault(rs, size_sum_of, 596, 75, true) : fault;
      });
}

}  // namespace levels_tool
