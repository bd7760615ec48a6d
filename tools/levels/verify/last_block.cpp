/*
 * Checks the records of levels 401 to 601 and the lookup that finds a record by number. The
 * block's own boards are tested by their end pieces and its last screen by its whole content,
 * while levels 404-600 are compared piece by piece with the level 300 lower. That comparison works
 * in pixels, through two fixed tables and the grid's own column and row places. A piece must be
 * known to stand on the grid before its pixel place is asked for.
 */
#include <array>
#include <map>

#include "levels/records.h"
#include "tools/levels/board_facts.h"
#include "tools/levels/verify/helpers.h"
#include "tools/levels/verify/report.h"

namespace levels_tool {

namespace {

using levels::LevelLayout;
using levels::PieceKind;

// The two transforms told in pixels, as the level tables give them. Checking the derived records
// against these pairs, rather than against the column and row rule that builds them, makes the
// check independent of that rule.
const std::map<int, int> kMirroredX{{52, 434}, {147, 340}, {242, 242}, {340, 147}, {434, 52}};
// Row 0 stays and rows 1-6 trade places. The sums of the pairs differ (222 + 704 = 926, 315 + 607
// = 922, 413 + 510 = 923), so no single subtraction can replace the table. Applying it twice gives
// the first value back.
const std::map<int, int> kTurnedY{{125, 125}, {222, 704}, {315, 607}, {413, 510},
                                  {510, 413}, {607, 315}, {704, 222}};

// Guards x_of and y_of, which index their arrays without a test of their own.
bool on_grid(const levels::Piece& p) {
  return p.column >= 0 && p.column < 5 && p.row >= 0 && p.row < 7;
}
// Pixel places of pieces on the grid.
int x_of(const levels::Piece& p) { return levels::kColumnX[static_cast<std::size_t>(p.column)]; }
// The piece must be on the grid: a negative row would turn into a huge index in the cast.
int y_of(const levels::Piece& p) { return levels::kRowY[static_cast<std::size_t>(p.row)]; }

// Piece i of `derived` is piece i of `source` moved as `move` tells in pixels; counts copied.
template <typename Move>
std::string derived_fault(const LevelLayout& derived, const LevelLayout& source, Move move) {
  // Equal sizes are needed before the loop, which reads both lists with one index.
  if (derived.pieces.size() != source.pieces.size()) return "has another number of pieces";
  for (std::size_t i = 0; i < source.pieces.size(); ++i) {
    const levels::Piece& s = source.pieces[i];
    const levels::Piece& d = derived.pieces[i];
    if (!on_grid(s) || !on_grid(d)) return "has a piece off the grid";
    const auto [x, y] = move(x_of(s), y_of(s));
    // Order counts as well as place: the right pieces in another order fail at the first that
    // differs. The message numbers pieces from 1.
    if (d.kind != s.kind || x_of(d) != x || y_of(d) != y)
      return "piece " + std::to_string(i + 1) + " is " + piece_text(d) + ", not " +
             levels::kind_name(s.kind) + " at (" + std::to_string(x) + "," + std::to_string(y) +
             ")";
  }
  // These are optionals, so two missing counts are equal, and a count present on one side alone is
  // a difference.
  if (derived.candy_num != source.candy_num || derived.touch != source.touch)
    return "has other counts than its source";
  // Extras and the lock are not compared with the source; a derived record must have neither,
  // whatever the source holds.
  if (!derived.extras.empty() || derived.locks_input) return "has an extra or the input lock";
  return {};
}

// "the first piece is a big_obj at (434,222)": the piece at `index` (negative counts from the end).
void check_piece(Report& report, int level, int index, PieceKind kind, int x, int y) {
  // Used for the name of the check alone. An index other than 0, 1 or -1 would still be checked,
  // but under the vague word "a".
  const std::string where = index == 0    ? "first"
                            : index == 1  ? "second"
                            : index == -1 ? "last"
                                          : "a";
  const std::string name = "level " + std::to_string(level) + ": the " + where + " piece is " +
                           levels::kind_name(kind) + " at (" + std::to_string(x) + "," +
                           std::to_string(y) + ")";
  const LevelLayout* r = report.find(level);
  // A level without a record is skipped rather than failed; whether it must exist is tested
  // elsewhere.
  if (!r) {
    report.skip(name, "no record of level " + std::to_string(level) + " yet");
    return;
  }
  // Made signed so that a negative index can be added: with 30 pieces, -1 becomes 29.
  const auto size = static_cast<int>(r->pieces.size());
  const int at = index < 0 ? size + index : index;
  // Also catches an empty board, where 0 is not below the size and -1 stays negative.
  if (at < 0 || at >= size) {
    report.check(name, false, "has " + std::to_string(size) + " pieces");
    return;
  }
  const levels::Piece& p = r->pieces[static_cast<std::size_t>(at)];
  // on_grid stands first, so that && stops before the pixel lookups for a piece off the grid.
  report.check(name, on_grid(p) && p.kind == kind && x_of(p) == x && y_of(p) == y, piece_text(p));
}

}  // namespace

// Goes from the block's own boards to the end screen, then to the derived levels as a whole, and
// last to single derived levels with known values.
void check_last_block(Report& report) {
  for (int n : {401, 402, 403, 601})
    report.check("level " + std::to_string(n) + " has its own record",
                 report.source().level401_600(n) != nullptr);

  // The block's own boards, first and last pieces.
  check_piece(report, 401, 0, PieceKind::medium_obj, 52, 222);
  // Levels 402 and 403 fill rows 0-5, so they begin at y 125 and end at y 607, while level 401
  // fills rows 1-6 and begins at 222.
  check_piece(report, 402, 0, PieceKind::medium_obj, 52, 125);
  check_piece(report, 402, -1, PieceKind::no_obj, 434, 607);
  check_piece(report, 403, 0, PieceKind::no_obj, 52, 125);
  check_piece(report, 403, -1, PieceKind::medium_obj, 434, 607);

  // Level 601: only the end-of-content screen.
  const LevelLayout* end = report.source().level401_600(601);
  // The null test leads the chain, so a missing record fails the check instead of being read.
  report.check("level 601: obj_sorry at (0,0), no pieces, no counts, no input lock",
               end && end->extras.size() == 1 &&
                   end->extras[0] == levels::Extra{"obj_sorry", 0, 0, ""} && end->pieces.empty() &&
                   !end->candy_num && !end->touch && !end->locks_input);

  // Every derived record exists exactly where its source does, and is its source transformed.
  std::vector<const LevelLayout*> mirrored, turned;
  std::string presence;
  // The source block changes at 500, where n - 300 reaches 200: 499 comes from 199 and 500 from
  // 200.
  for (int n = 404; n <= 600; ++n) {
    const LevelLayout* source =
        n < 500 ? report.source().level1_199(n - 300) : report.source().level200_400(n - 300);
    const LevelLayout* derived = report.source().level401_600(n);
    // Source and derived record both missing is accepted. Only the first mismatch is kept for the
    // message.
    if ((source != nullptr) != (derived != nullptr) && presence.empty())
      presence = "level " + std::to_string(n) + (derived ? " exists without" : " is missing with") +
                 " its source";
    // Collects the derived records that exist, split by transform, for the checks that follow.
    if (derived) (n < 500 ? mirrored : turned).push_back(derived);
  }
  report.check("levels 404-600 have a record exactly where their source level has one",
               presence.empty(), presence);
  const auto source_of = [&report](const LevelLayout& r) { return report.find(r.level_num - 300); };
  report.each(
      "levels 404-499 are levels 104-199 under the column mirror", mirrored,
      [&source_of](const LevelLayout& r) -> std::string {
        const LevelLayout* s = source_of(r);
        if (!s) return "has no source record";
        // The mirror changes x and leaves y: (52,222) becomes (434,222). `at` throws for a pixel
        // that is not in the table, which cannot happen while the grid's columns use the table's
        // values.
        return derived_fault(r, *s, [](int x, int y) { return std::pair{kMirroredX.at(x), y}; });
      });
  report.each(
      "levels 500-600 are levels 200-300 under the row turn", turned,
      [&source_of](const LevelLayout& r) -> std::string {
        const LevelLayout* s = source_of(r);
        if (!s) return "has no source record";
        // The turn changes y and leaves x: (52,222) becomes (52,704), but (52,125) stays where it
        // is.
        return derived_fault(r, *s, [](int x, int y) { return std::pair{x, kTurnedY.at(y)}; });
      });
  // Column 2 is its own mirror image, 242 to 242. In a list of six pieces to a column it takes
  // indices 12 to 17, so these pieces must equal their source exactly.
  report.each("levels 404-499: pieces 13-18 form column 2 in their source places", mirrored,
              [&source_of](const LevelLayout& r) -> std::string {
                const LevelLayout* s = source_of(r);
                if (!s || s->pieces.size() != r.pieces.size()) return "differs from its source";
                for (std::size_t i = 12; i < 18 && i < r.pieces.size(); ++i)
                  if (r.pieces[i] != s->pieces[i] || r.pieces[i].column != 2)
                    return "moves piece " + std::to_string(i + 1);
                return {};
              });

  // The edge cases the tables name.
  check_piece(report, 404, 0, PieceKind::big_obj, 434, 222);
  // The last piece of level 199 stands at the bottom right, and the mirror takes it to the bottom
  // left.
  check_piece(report, 499, -1, PieceKind::verybig_obj, 52, 704);
  check_piece(report, 500, 0, PieceKind::no_obj, 52, 704);
  check_piece(report, 500, -1, PieceKind::little_obj, 434, 222);
  check_piece(report, 501, 0, PieceKind::verybig_obj, 52, 125);
  // The second piece of level 201 is on row 1, which the turn sends to the bottom row; the first,
  // on row 0, stays.
  check_piece(report, 501, 1, PieceKind::big_obj, 52, 704);
  check_piece(report, 600, -1, PieceKind::no_obj, 434, 315);
  if (const LevelLayout* r = report.find(500))
    report.check("level 500: row 0 is empty and rows 1-6 full",
                 fills_rows_fault(*r, {1, 2, 3, 4, 5, 6}).empty());
  if (const LevelLayout* r = report.find(501)) {
    // The source fills rows 0-5. Row 0 stays and rows 1-5 go to rows 6-2, so nothing lands on row
    // 1.
    bool row1_empty = true;
    for (const levels::Piece& p : r->pieces) row1_empty = row1_empty && p.row != 1;
    report.check("level 501: no piece on row 1", row1_empty);
  }
  if (const LevelLayout* r = report.find(593))
    report.check("level 593: row 2 holds five no_obj", all_no_obj_row(*r) == 2);
  // Level 416 repeats the budget of 8 of level 116, and level 561 the candy_num of 17 of level
  // 261.
  for (auto [level, candy, taps] : {std::array{416, 23, 8}, std::array{561, 17, 7}}) {
    const std::string name = "level " + std::to_string(level) + ": candy_num " +
                             std::to_string(candy) + ", touch " + std::to_string(taps);
    const LevelLayout* r = report.find(level);
    if (!r)
      report.skip(name, "no record of level " + std::to_string(level) + " yet");
    else
      report.check(name, r->candy_num == candy && r->touch == taps);
  }
}

// Tests find_record at the seams between the blocks, beyond both ends, and then over the full
// range.
void check_lookup(Report& report) {
  const LevelLayout* r199 = levels::find_record(199);
  const LevelLayout* r200 = levels::find_record(200);
  const LevelLayout* r401 = levels::find_record(401);
  // Compares addresses, so the lookup must return the block's own record and not an equal copy.
  report.check("level 199 is found in the block of levels 1-199",
               r199 && r199 == levels::level1_199_record(199));
  // The last term makes sure that the neighbouring block does not claim level 200 as well.
  report.check("level 200 is found in the block of levels 200-400",
               r200 && r200 == levels::level200_400_record(200) && !levels::level1_199_record(200));
  report.check(
      "level 401 is found in the block of levels 401-601",
      r401 && r401 == levels::level401_600_record(401) && !levels::level200_400_record(401));
  report.check("no record for 0, 602 or a negative number",
               !levels::find_record(0) && !levels::find_record(602) && !levels::find_record(-1));
  bool numbered = true;
  // Numbers without a record are passed over; this checks the numbering, not that the levels are
  // complete.
  for (int n = 1; n <= 601; ++n)
    if (const LevelLayout* r = levels::find_record(n)) numbered = numbered && r->level_num == n;
  report.check("every record carries its own level number", numbered);
}

}  // namespace levels_tool
