/*
 * Checks level records against boards and counts stated in tables here, and against each other.
 * check_telling_boards turns a record into text, a grid string and a counts line, and compares it
 * with the table entry; check_relations mostly compares records index by index, so creation order
 * matters as well as position. Both fetch records through the Report and write their outcomes back
 * to it. A missing record is a failure for a board with its own grid, a skip for a derived or
 * paired level, and passed over silently in the checks of single levels that end each function.
 */
#include <array>

#include "levels/records.h"
#include "tools/levels/board_facts.h"
#include "tools/levels/verify/helpers.h"
#include "tools/levels/verify/report.h"

namespace levels_tool {

namespace {

using levels::LevelLayout;

// The telling boards of the level tables: each board's grid string over its six rows, its holder
// and no_obj counts, and its two counts.
struct TellingBoard {
  int level;
  // The row on which the first line of `grid` lies: 1 puts the board on rows 1-6, 0 on rows 0-5.
  // The grid string carries no row numbers, so a wrong value here describes a board one row off.
  int first_row;
  // Rows in rising order, split by '/', one character per column from column 0: 1 little_obj, 2
  // medium_obj, 3 big_obj, 4 verybig_obj, # no_obj. The fifth row of level 151 is 21#3#, so (3,5)
  // holds a big_obj.
  const char* grid;
  Counts counts;  // little, medium, big, verybig, no_obj
  // candy_num is stated, not worked out from the counts. Level 12 has 6 + 20 = 26 holders and
  // candy_num 26, but level 261 has 8 + 4 + 4 + 2 = 18 holders and candy_num 17.
  int candy_num, touch;
};

// The size must grow with each added entry. Too small a size does not compile; too large a one
// leaves zeroed entries at the end, with a null `grid` that the loop would still visit.
const std::array<TellingBoard, 33> kTellingBoards{{
    {12, 1, "22222/21212/2#1#2/2#1#2/21212/22222", {6, 20, 0, 0, 4}, 26, 3},
    {27, 1, "4#3#4/12#1#/21123/##134/43243/1#144", {7, 4, 5, 7, 7}, 23, 8},
    {40, 1, "11###/#2213/##131/#11##/14##1/#####", {9, 2, 2, 1, 16}, 14, 3},
    {57, 1, "1##21/21213/41114/31421/111#1/331#4", {14, 4, 4, 4, 4}, 26, 3},
    {100, 1, "#2422/21412/#342#/2213#/21321/413#3", {6, 10, 5, 4, 5}, 25, 6},
    {101, 1, "14311/#3333/112#2/12##1/13#23/1#22#", {9, 6, 7, 1, 7}, 23, 5},
    {116, 1, "44324/121#3/33#4#/#2#32/22223/2#14#", {3, 9, 6, 5, 7}, 23, 8},
    {122, 1, "4#21#/22441/22242/12#11/11344/44131", {9, 8, 2, 8, 3}, 27, 7},
    {132, 1, "13434/111#2/1213#/#3421/13122/44113", {11, 5, 6, 5, 3}, 27, 4},
    {137, 1, "42114/11134/23124/#2332/13221/13232", {9, 9, 7, 4, 1}, 29, 5},
    {151, 1, "23111/23414/211#2/12214/21#3#/#1331", {11, 7, 5, 3, 4}, 26, 3},
    {166, 1, "#3#1#/211##/#2121/311#4/12#32/1#11#", {11, 5, 3, 1, 10}, 20, 3},
    {181, 1, "23111/23414/211#2/12214/21#4#/#1341", {11, 7, 3, 5, 4}, 26, 4},
    {199, 1, "1131#/#2#34/22#42/42124/21122/24124", {7, 11, 2, 6, 4}, 26, 4},
    {200, 1, "#1#31/143#4/1331#/12111/32134/32311", {12, 3, 8, 3, 4}, 26, 3},
    {201, 0, "4123#/33422/332#1/12112/#4#2#/13122", {7, 9, 6, 3, 5}, 25, 6},
    {217, 0, "1#31#/11#43/4#331/#1#12/4###4/#2212", {8, 4, 4, 4, 10}, 20, 9},
    {225, 0, "2#32#/212#2/12#22/##221/2###2/#3222", {3, 15, 2, 0, 10}, 20, 5},
    {234, 0, "11233/421#4/44242/#121#/12314/#3323", {7, 7, 6, 6, 4}, 26, 7},
    {261, 0, "#2413/13#3#/24132/1##1#/#1##2/#11##", {8, 4, 4, 2, 12}, 17, 7},
    {289, 0, "12112/34322/31114/43111/24332/143#3", {10, 6, 8, 5, 1}, 29, 3},
    {293, 0, "14422/#1333/24141/1#1#3/41123/#####", {8, 4, 5, 5, 8}, 22, 6},
    {301, 1, "#4341/1#12#/11#22/33213/3#1##/314#4", {8, 4, 6, 4, 8}, 22, 5},
    {302, 1, "412##/2#41#/24131/#122#/#4442/41342", {6, 7, 2, 8, 7}, 23, 9},
    {308, 1, "23311/13121/#1#41/42333/4##2#/3#2#4", {7, 5, 7, 4, 7}, 23, 11},
    {311, 1, "23124/#3313/12#22/#2343/21124/241##", {6, 9, 6, 4, 5}, 25, 5},
    {323, 1, "#3412/23131/44112/12132/#2343/24422", {7, 9, 6, 6, 2}, 28, 4},
    {363, 1, "4#22#/4#11#/21#11/##2##/14431/12##1", {9, 5, 1, 4, 11}, 19, 5},
    {379, 1, "142##/31214/#21#1/24211/13###/44312", {9, 6, 3, 5, 7}, 23, 9},
    {400, 1, "3#1#4/#1213/31344/2#411/43#23/11#4#", {8, 3, 6, 6, 7}, 23, 7},
    {401, 1, "22#14/141#1/2222#/##232/124#2/214#2", {6, 12, 1, 4, 7}, 23, 5},
    {402, 0, "2321#/3412#/11114/14#34/44141/3#42#", {9, 4, 4, 8, 5}, 25, 6},
    {403, 0, "#1231/#2141/24411/32313/1#3#2/34#42", {8, 6, 6, 5, 5}, 25, 7},
}};

// The telling records of the two derived ranges: counts only, since their boards follow from the
// source level's.
struct TellingCounts {
  int level;
  Counts counts;
  int candy_num, touch;
  int size_sum;  // 0 where none is stated
};

// Where the source level is in the table above, its numbers stand here again under its level plus
// 300: 466 repeats the counts, candy_num and touch of 166, so the two entries must change
// together. A size sum weighs the four kinds 1 to 4: for 466 it is 11*1 + 5*2 + 3*3 + 1*4 = 34.
const std::array<TellingCounts, 17> kDerivedCounts{{
    {404, {9, 7, 6, 4, 4}, 26, 4, 0},
    {407, {8, 3, 7, 2, 10}, 20, 4, 0},
    {416, {3, 9, 6, 5, 7}, 23, 8, 0},
    {425, {14, 4, 4, 4, 4}, 26, 3, 0},
    {432, {11, 5, 6, 5, 3}, 27, 4, 0},
    {437, {9, 9, 7, 4, 1}, 29, 5, 0},
    {466, {11, 5, 3, 1, 10}, 20, 3, 34},
    {499, {7, 11, 2, 6, 4}, 26, 4, 0},
    {500, {12, 3, 8, 3, 4}, 26, 3, 0},
    {501, {7, 9, 6, 3, 5}, 25, 6, 0},
    {517, {8, 4, 4, 4, 10}, 20, 9, 0},
    {525, {3, 15, 2, 0, 10}, 20, 5, 0},
    {561, {8, 4, 4, 2, 12}, 17, 7, 36},
    {571, {10, 5, 0, 9, 6}, 24, 5, 0},
    {589, {10, 6, 8, 5, 1}, 29, 3, 0},
    {596, {7, 4, 8, 9, 2}, 28, 8, 75},
    {600, {8, 3, 7, 5, 7}, 23, 6, 0},
}};

// Expected and actual numbers both pass through here, so the wording can change without upsetting
// a comparison.
std::string counts_line(const Counts& c, int candy_num, int touch) {
  return counts_text(c) + "; candy_num " + std::to_string(candy_num) + ", touch " +
         std::to_string(touch);
}

// An absent candy_num or touch becomes -1. No table entry holds -1, so such a record fails the
// comparison and shows the -1 in its fault text.
std::string record_counts_line(const LevelLayout& r) {
  return counts_line(count_pieces(r), r.candy_num.value_or(-1), r.touch.value_or(-1));
}

}  // namespace

void check_telling_boards(Report& report) {
  for (const TellingBoard& want : kTellingBoards) {
    const std::string name = "level " + std::to_string(want.level);
    const LevelLayout* r = report.find(want.level);
    // This single failed line replaces both checks of the level, since each of them reads through
    // `r`.
    if (!r) {
      report.check(name + " has its record", false, "no record");
      continue;
    }
    const std::string grid = grid_of(*r, want.first_row, 6);
    const std::string rows = want.first_row == 0 ? "0-5" : "1-6";
    // Six rows of five cells make 30 pieces, no_obj included, so the size is tested besides the
    // text of the grid.
    report.check(name + ": board " + want.grid + " on rows " + rows,
                 grid == want.grid && r->pieces.size() == 30, "lays " + grid);
    const std::string line = counts_line(want.counts, want.candy_num, want.touch);
    report.check(name + ": " + line, record_counts_line(*r) == line, record_counts_line(*r));
  }
  for (const TellingCounts& want : kDerivedCounts) {
    const std::string name = "level " + std::to_string(want.level);
    // Completed before the lookup, so that a skipped level is still listed with its full property.
    std::string line = counts_line(want.counts, want.candy_num, want.touch);
    if (want.size_sum > 0) line += "; sizes add up to " + std::to_string(want.size_sum);
    const LevelLayout* r = report.find(want.level);
    if (!r) {
      report.skip(name + ": " + line,
                  "source level " + std::to_string(want.level - 300) + " has no record yet");
      continue;
    }
    std::string got = record_counts_line(*r);
    // Must follow the same condition and wording as the expected text: a sum added where the table
    // has 0 would make the texts differ.
    if (want.size_sum > 0)
      got += "; sizes add up to " + std::to_string(count_pieces(*r).size_sum());
    report.check(name + ": " + line, got == line, got);
  }

  // The sums of holder sizes that the tables single out.
  if (const LevelLayout* r = report.find(363))
    report.check("level 363: holder sizes add up to 38", count_pieces(*r).size_sum() == 38);
}

void check_relations(Report& report) {
  auto same = [&report](int a, int b) {
    const std::string name = "levels " + std::to_string(a) + " and " + std::to_string(b) +
                             " lay the same board in the same order with the same counts";
    const LevelLayout* ra = report.find(a);
    const LevelLayout* rb = report.find(b);
    if (!ra || !rb) {
      report.skip(name, "a record is not written yet");
      return;
    }
    report.check(name, same_board_and_counts(*ra, *rb));
  };
  // Levels 125 and 143 have no grid in the table, so these pairs tie them to the stated boards of
  // 57 and 132. The third pair does the same for 443 through the counts of 432.
  same(57, 125);
  same(132, 143);
  same(432, 443);

  // Level 181 is level 151 with the big holders at (3,5) and (3,6) made verybig.
  const LevelLayout* r151 = report.find(151);
  const LevelLayout* r181 = report.find(181);
  const std::string near = "level 181 is level 151 with (3,5) and (3,6) big_obj made verybig_obj";
  if (!r151 || !r181) {
    report.skip(near, "a record is not written yet");
  } else {
    // Equal sizes are required before the loop, which indexes both lists with one `i`; a false
    // `ok` keeps it from starting.
    bool ok = r151->pieces.size() == r181->pieces.size();
    int changed = 0;
    for (std::size_t i = 0; ok && i < r151->pieces.size(); ++i) {
      const levels::Piece& a = r151->pieces[i];
      const levels::Piece& b = r181->pieces[i];
      ok = a.column == b.column && a.row == b.row;
      if (a.kind == b.kind) continue;
      ++changed;
      // A differing kind is accepted only in the two named cells and only from big_obj to
      // verybig_obj; anything else ends the loop.
      ok = ok && a.column == 3 && (a.row == 5 || a.row == 6) &&
           a.kind == levels::PieceKind::big_obj && b.kind == levels::PieceKind::verybig_obj;
    }
    // The loop alone would also accept two identical boards, so the number of changes is tested
    // too.
    report.check(near, ok && changed == 2);
    // An empty optional never equals a number, so an absent count fails here without a separate
    // test.
    report.check(
        "levels 151 and 181: candy_num 26 at both, touch 3 and 4",
        r151->candy_num == 26 && r181->candy_num == 26 && r151->touch == 3 && r181->touch == 4);
  }

  // Level 42 is level 41 with four cells changed; their sources are not written yet here.
  const LevelLayout* r41 = report.find(41);
  const LevelLayout* r42 = report.find(42);
  const std::string four =
      "level 42 is level 41 with (3,2) verybig_obj and (1,3) (2,4) (3,4) no_obj";
  if (!r41 || !r42) {
    report.skip(four, "a record is not written yet");
  } else {
    bool ok = r41->pieces.size() == r42->pieces.size();
    int changed = 0;
    for (std::size_t i = 0; ok && i < r41->pieces.size(); ++i) {
      const levels::Piece& a = r41->pieces[i];
      const levels::Piece& b = r42->pieces[i];
      ok = a.column == b.column && a.row == b.row;
      if (a.kind == b.kind) continue;
      ++changed;
      // This cell must have held a little_obj before, while the three cells below may have held
      // any kind but no_obj.
      const bool to_verybig = a.column == 3 && a.row == 2 &&
                              a.kind == levels::PieceKind::little_obj &&
                              b.kind == levels::PieceKind::verybig_obj;
      const bool to_no_obj = ((a.column == 1 && a.row == 3) || (a.column == 2 && a.row == 4) ||
                              (a.column == 3 && a.row == 4)) &&
                             a.kind != levels::PieceKind::no_obj &&
                             b.kind == levels::PieceKind::no_obj;
      ok = ok && (to_verybig || to_no_obj);
    }
    report.check(four, ok && changed == 4);
    // The counts fit the changes: three holders become no_obj, so 23 - 3 = 20, and the verybig_obj
    // replaces a holder without altering their number.
    report.check(
        "levels 41 and 42: candy_num 23 and 20, touch 3 and 6",
        r41->candy_num == 23 && r42->candy_num == 20 && r41->touch == 3 && r42->touch == 6);
  }

  // Levels 231, 257 and 258 are levels 83, 79 and 80 one row higher.
  for (auto [pie, muffin] : {std::pair{231, 83}, std::pair{257, 79}, std::pair{258, 80}}) {
    const std::string name = "level " + std::to_string(pie) + " is level " +
                             std::to_string(muffin) + " one row higher, with its counts";
    const LevelLayout* rp = report.find(pie);
    const LevelLayout* rm = report.find(muffin);
    if (!rp || !rm) {
      report.skip(name, "a record is not written yet");
      continue;
    }
    bool ok = rp->pieces.size() == rm->pieces.size() && rp->candy_num == rm->candy_num &&
              rp->touch == rm->touch;
    // Builds the piece expected at the same index: one at (2,6) in the lower board must be at
    // (2,5) in the higher, with the same kind.
    for (std::size_t i = 0; ok && i < rp->pieces.size(); ++i)
      ok = rp->pieces[i] ==
           levels::Piece{rm->pieces[i].kind, rm->pieces[i].column, rm->pieces[i].row - 1};
    report.check(name, ok);
  }

  // Boards that say something of their rows.
  if (const LevelLayout* r = report.find(12))
    report.check("level 12 reads the same left to right and top to bottom",
                 reads_same_left_right(*r) && reads_same_top_bottom(*r));
  // The row number depends on where the board starts: the empty sixth line is row 6 here, but row
  // 5 for level 293, which starts on row 0.
  if (const LevelLayout* r = report.find(40))
    report.check("level 40: row 6 holds five no_obj", all_no_obj_row(*r) == 6);
  if (const LevelLayout* r = report.find(293))
    report.check("level 293: row 5 holds five no_obj", all_no_obj_row(*r) == 5);
  if (const LevelLayout* r = report.find(311)) {
    // Positions in creation order, which the grid string cannot show. -1 means not found, and the
    // check below fails if either piece is missing.
    int bottom = -1, above = -1;
    for (std::size_t i = 0; i < r->pieces.size(); ++i) {
      const levels::Piece& p = r->pieces[i];
      if (p.column == 0 && p.row == 6 && p.kind == levels::PieceKind::medium_obj)
        bottom = static_cast<int>(i);
      if (p.column == 0 && p.row == 5 && p.kind == levels::PieceKind::medium_obj)
        above = static_cast<int>(i);
    }
    report.check("level 311: the medium_obj at (0,6) is created before the one at (0,5)",
                 bottom >= 0 && above >= 0 && bottom < above);
  }
}

}  // namespace levels_tool
