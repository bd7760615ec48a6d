/*
 * Compares the records of levels 1-11 with tables written out here. check_first_levels goes
 * through kFirstLevels for board, counts and extra, then through kDepartures for the order in
 * which pieces are created, and ends with the placing of the extras, the first use of each holder
 * size and the one full board. The levels in kDepartures must be the same ones that the
 * column-order check passes over. An absent record is a failure in both table passes.
 */
#include <array>
#include <vector>

#include "levels/extra_place.h"
#include "levels/grid_text.h"
#include "levels/records.h"
#include "tools/levels/board_facts.h"
#include "tools/levels/verify/helpers.h"
#include "tools/levels/verify/report.h"

namespace levels_tool {

namespace {

using levels::LevelLayout;

// The first eleven levels as the level table gives them.
struct FirstLevel {
  int level;
  int first_row;
  // Rows of five characters joined by '/', from first_row downwards; '.' is an empty cell.
  const char* grid;
  // The first four numbers count the digits 1 to 4 in the grid. Level 10 has ten 1s, nine 2s, five
  // 3s and two 4s, 26 in all, which is also its candy_num.
  Counts counts;
  int candy_num, touch;
  const char* extra;  // "" for none
};

const std::array<FirstLevel, 11> kFirstLevels{{
    {1, 4, "..1..", {1, 0, 0, 0, 0}, 1, 3, "obj_maintutor"},
    {2, 4, "..1../...../..1..", {2, 0, 0, 0, 0}, 2, 3, ""},
    {3, 1, "1.1.1/...../...../..1../...../1.1.1", {7, 0, 0, 0, 0}, 7, 3, ""},
    {4, 2, "11111/12221/12221/11111", {14, 6, 0, 0, 0}, 20, 3, "tutorial1"},
    {5, 1, "1...1/...../1...2/1...2/...../1...1", {6, 2, 0, 0, 0}, 8, 3, ""},
    {6, 3, "12.21", {2, 2, 0, 0, 0}, 4, 4, ""},
    {7, 1, ".1.1./.1.1./1212./.232./.1.1./.1.1.", {10, 4, 1, 0, 0}, 15, 4, "tutor2"},
    {8, 1, "12221/23232/22222/22222/12221/12121", {7, 21, 2, 0, 0}, 30, 5, ""},
    {9, 1, "22.11/1.322/2221./3.221/112.2/3..2.", {7, 12, 3, 0, 0}, 22, 5, ""},
    {10, 1, "1124./34212/1.231/.2112/21123/2.331", {10, 9, 5, 2, 0}, 26, 3, "tutor3"},
    {11, 1, "1.1.1/2.1.2/2.1.2/2.1.2/2.1.2/23132", {8, 10, 2, 0, 0}, 20, 5, ""},
}};

// The four levels whose creation order departs from the column order.
struct Departure {
  int level;
  // Cells are {column, row}, in the order of the record's pieces.
  std::vector<levels::Cell> order;
};

// Column order would take level 6 through columns 0, 1, 3, 4; the stated order is 0, 4, 1, 3, the
// outer cells first.
const std::array<Departure, 4> kDepartures{{
    {3, {{0, 1}, {2, 1}, {4, 1}, {0, 6}, {2, 6}, {4, 6}, {2, 4}}},
    {4, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5},
         {0, 3}, {0, 4}, {4, 3}, {4, 4}, {1, 3}, {2, 3}, {3, 3}, {1, 4}, {2, 4}, {3, 4}}},
    {5, {{0, 1}, {0, 6}, {0, 3}, {0, 4}, {4, 1}, {4, 6}, {4, 3}, {4, 4}}},
    {6, {{0, 3}, {4, 3}, {1, 3}, {3, 3}}},
}};

std::string order_fault(const LevelLayout& r, const std::vector<levels::Cell>& order) {
  // The sizes must agree before the loop, which indexes both lists by the same i.
  if (r.pieces.size() != order.size())
    return "has " + std::to_string(r.pieces.size()) + " pieces for an order of " +
           std::to_string(order.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    if (r.pieces[i].column != order[i].column || r.pieces[i].row != order[i].row)
      return "creates piece " + std::to_string(i + 1) + " on " +
             cell_text(r.pieces[i].column, r.pieces[i].row) + ", not " +
             cell_text(order[i].column, order[i].row);
  return {};
}

}  // namespace

void check_first_levels(Report& report) {
  for (const FirstLevel& want : kFirstLevels) {
    const std::string name = "level " + std::to_string(want.level);
    const LevelLayout* r = report.find(want.level);
    // The level is left after this one failure, since each check below reads the record.
    if (!r) {
      report.check(name + " has its record", false, "no record");
      continue;
    }
    // Each row takes five characters and a '/', except the last, hence the + 1: level 2 has 17
    // characters, and 18 / 6 gives 3 rows.
    const int rows = static_cast<int>((std::string_view(want.grid).size() + 1) / 6);
    const std::string grid = grid_of(*r, want.first_row, rows);
    bool inside = true;  // no piece outside the rows the grid shows
    // grid_of is asked for these rows only, so a piece above or below them has to be looked for
    // separately.
    for (const levels::Piece& p : r->pieces)
      inside = inside && p.row >= want.first_row && p.row < want.first_row + rows;
    report.check(name + ": board " + want.grid + " from row " + std::to_string(want.first_row),
                 grid == want.grid && inside, "lays " + grid);
    const Counts c = count_pieces(*r);
    report.check(name + ": " + counts_text(want.counts), c == want.counts, counts_text(c));
    report.check(name + ": candy_num " + std::to_string(want.candy_num) + ", touch " +
                     std::to_string(want.touch),
                 r->candy_num == want.candy_num && r->touch == want.touch);
    const std::string extra = want.extra;
    // With no extra expected the list must be empty; otherwise it must hold exactly one entry, of
    // that kind.
    const bool extra_ok =
        extra.empty() ? r->extras.empty() : r->extras.size() == 1 && r->extras[0].kind == extra;
    report.check(name + (extra.empty() ? ": no extra" : ": extra " + extra), extra_ok);
  }

  for (const Departure& d : kDepartures) {
    const LevelLayout* r = report.find(d.level);
    report.check("level " + std::to_string(d.level) + ": the stated creation order",
                 r && order_fault(*r, d.order).empty(), r ? order_fault(*r, d.order) : "no record");
  }
  report.each("levels 1, 2 and 7-11 list their pieces in column order", report.records_in(1, 11),
              [](const LevelLayout& r) -> std::string {
                // Levels 3-6 pass here because kDepartures states their order.
                if (r.level_num >= 3 && r.level_num <= 6) return {};
                return column_order_fault(r);
              });

  // The extras: the intro screen, the three tutorial overlays and the end-of-content screen.
  const levels::SpriteHeight heights = game_sprite_heights();
  const LevelLayout* first = report.find(1);
  report.check("level 1: obj_maintutor at (0,0) with locks_input",
               first && first->locks_input && first->extras.size() == 1 &&
                   first->extras[0] == levels::Extra{"obj_maintutor", 0, 0, ""});
  const auto tutorial_height = heights("spr_tutorial1");
  // Checked by itself so that an absent sprite is reported under its own name; the overlay checks
  // below then fail as well.
  report.check("sprite spr_tutorial1 is in the game's sprite table", tutorial_height.has_value());
  for (int n : {4, 7, 10}) {
    const LevelLayout* r = report.find(n);
    // All three overlays are measured from spr_tutorial1, though their kinds differ. The order of
    // the tests matters: extras[0] and *tutorial_height are read after the tests that show they
    // exist.
    const bool placed =
        r && r->extras.size() == 1 && r->extras[0].x == 0 &&
        r->extras[0].above_bottom_of == "spr_tutorial1" && tutorial_height &&
        levels::extra_y(r->extras[0], heights) == levels::kRoomHeight - *tutorial_height;
    report.check(
        "level " + std::to_string(n) + ": overlay at x 0, y 800 minus the height of spr_tutorial1",
        placed);
  }

  // Each holder size is first used at a level that carries an extra.
  const std::array<std::pair<int Counts::*, int>, 4> firsts{
      {{&Counts::little, 1}, {&Counts::medium, 4}, {&Counts::big, 7}, {&Counts::verybig, 10}}};
  // Runs parallel to `firsts`: index i must mean the same size in both.
  const std::array<const char*, 4> size_names{"little_obj", "medium_obj", "big_obj", "verybig_obj"};
  for (std::size_t i = 0; i < firsts.size(); ++i) {
    int found = 0;
    // Stops at the first level with a piece of this size, so `found` is the lowest one; 0 means
    // that none was found in levels 1-11.
    for (int n = 1; n <= 11 && found == 0; ++n)
      if (const LevelLayout* r = report.find(n); r && count_pieces(*r).*firsts[i].first > 0)
        found = n;
    report.check(
        std::string(size_names[i]) + " is first used at level " + std::to_string(firsts[i].second),
        found == firsts[i].second, "first used at level " + std::to_string(found));
  }
  report.each("of levels 1-11 only level 8 fills all 30 cells of rows 1-6",
              report.records_in(1, 11), [](const LevelLayout& r) -> std::string {
                const bool fills = fills_rows_fault(r, {1, 2, 3, 4, 5, 6}).empty();
                // Faults both ways: level 8 not filling the rows, or another level filling them.
                if (fills != (r.level_num == 8)) return fills ? "fills them" : "does not fill them";
                return {};
              });
}

}  // namespace levels_tool
