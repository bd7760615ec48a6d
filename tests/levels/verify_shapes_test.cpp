// The lines of `verify` about taps under every collision shape of the set, on small boards whose
// fewest taps change from one shape to another, solved and judged by the solver itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "levels/grid_text.h"
#include "levels/records.h"
#include "tests/levels/verify_lines.h"
#include "tools/levels/verify/report.h"

namespace {

using levels::LevelLayout;

// Rows 1-4. Fewest 4 at the game's reach; 5 at T = 18, 28, 38, 48, 58 and at the per-size shapes
// 18,30,46,67 and 18,67,18,67.
constexpr const char* kFiveAtSome = "...../....2/22114/.321.";
// Rows 1-4. Fewest 4 at the game's reach; 3 at T = 18, 24, 25-27, 28 and at 18,30,46,67 and
// 18,67,18,67.
constexpr const char* kThreeAtSome = "..12./2.21./3.213/.2..1";
// Rows 2-3. Fewest 5 at every uniform reach of the set; 4 at the per-size shapes 54,46,38,30,
// 67,46,30,18 and 67,18,67,18.
constexpr const char* kFourPerSize = ".132./32123";

LevelLayout from_grid(int level_num, const char* grid, int first_row, int touch) {
  std::string error;
  LevelLayout r;
  r.level_num = level_num;
  r.pieces = *levels::parse_grid(grid, first_row, "", error);
  int holders = 0;
  for (const levels::Piece& p : r.pieces) holders += p.kind != levels::PieceKind::no_obj ? 1 : 0;
  r.candy_num = holders;
  r.touch = touch;
  return r;
}

// The lines about taps of the records, solved at the game's reach and put to every shape.
std::string judged_taps(const std::map<int, LevelLayout>& records) {
  const levels_tool::RecordSource source = levels_tool::records_of(records);
  levels_tool::SolvedLevels solved = levels_tool::solve_levels(source);
  levels_tool::judge_under_shapes(source, solved);
  std::ostringstream out;
  levels_tool::Report report(out, source);
  levels_tool::check_taps(report, solved);
  return out.str();
}

bool starts(const std::string& line, const char* status) { return line.rfind(status, 0) == 0; }

constexpr const char* kAt40 = " (at the game's contact reach, 40)";
constexpr const char* kUnderShapes = " under every collision shape of the set";

TEST(VerifyShapes, AFewestThatHoldsUnderPartOfTheSetFailsAndNamesTheShapes) {
  struct Case {
    const char* grid;
    int first_row;
    const char* found;  // what the line under the shapes says of the level
  };
  const std::vector<Case> cases{
      {kFiveAtSome, 1, ": takes 5 (T = 18, 28, 38, 48, 58; L,M,B,V = 18,30,46,67 18,67,18,67)"},
      {kThreeAtSome, 1, ": takes 3 (T = 18, 24, 25-27, 28; L,M,B,V = 18,30,46,67 18,67,18,67)"},
  };
  // Level 293 takes 4 of its 6 taps.
  for (const Case& c : cases) {
    const std::string out = judged_taps({{293, from_grid(293, c.grid, c.first_row, 6)}});
    const std::string stated = "level 293: fewest taps that win 4";
    EXPECT_TRUE(starts(line_of(out, stated + kAt40), "ok")) << out;
    const std::string under = line_of(out, stated + kUnderShapes);
    EXPECT_TRUE(starts(under, "FAIL")) << under;
    EXPECT_NE(under.find(c.found), std::string::npos) << under;
  }
  // Level 400 takes 5 of its 7: every uniform reach agrees, three per-size shapes do not.
  const std::string out = judged_taps({{400, from_grid(400, kFourPerSize, 2, 7)}});
  const std::string under =
      line_of(out, std::string("level 400: fewest taps that win 5") + kUnderShapes);
  EXPECT_TRUE(starts(under, "FAIL")) << under;
  EXPECT_NE(under.find(": takes 4 (L,M,B,V = 54,46,38,30 67,46,30,18 67,18,67,18)"),
            std::string::npos)
      << under;
  EXPECT_TRUE(starts(
      line_of(out,
              std::string("Popcorn pack: every level can be won within its touch") + kUnderShapes),
      "ok"));
}

TEST(VerifyShapes, AFewestThatHoldsUnderEveryShapePasses) {
  // The game's own level 293, written by hand, takes 4 whatever the shapes.
  const std::string out = judged_taps({{293, *levels::find_record(293)}});
  const std::string under =
      line_of(out, std::string("level 293: fewest taps that win 4") + kUnderShapes);
  EXPECT_TRUE(starts(under, "ok")) << under;
}

TEST(VerifyShapes, ARangeByTheShapesMayMoveWithinItOnly) {
  // Level 379 takes 3 or 4 by the shapes, level 395 4 or 5.
  auto line = [](int level, const char* grid, int touch, const char* stated) {
    const std::string out = judged_taps({{level, from_grid(level, grid, 1, touch)}});
    return line_of(out, std::string(stated) + " by the collision shapes" + kUnderShapes);
  };
  const char* r379 = "level 379: fewest taps that win 3-4";
  const char* r395 = "level 395: fewest taps that win 4-5";
  EXPECT_TRUE(starts(line(379, kThreeAtSome, 9, r379), "ok")) << line(379, kThreeAtSome, 9, r379);
  EXPECT_TRUE(starts(line(395, kFiveAtSome, 7, r395), "ok")) << line(395, kFiveAtSome, 7, r395);
  const std::string out_of_range = line(379, kFiveAtSome, 9, r379);
  EXPECT_TRUE(starts(out_of_range, "FAIL")) << out_of_range;
  EXPECT_NE(out_of_range.find(": takes 5 (T = 18, 28"), std::string::npos) << out_of_range;
}

TEST(VerifyShapes, ATableOfSpareTapsNamesTheLevelAndTheShapes) {
  std::map<int, LevelLayout> first;
  for (int n = 1; n <= 11; ++n) first[n] = *levels::find_record(n);
  const std::string table = "levels 1-11: spare taps 2 but 3 at 7, 8, 9";
  const std::string out = judged_taps(first);
  EXPECT_TRUE(starts(line_of(out, table + kUnderShapes), "ok"))
      << line_of(out, table + kUnderShapes);
  // Level 6 keeps two of six taps at the game's reach, one at some shapes.
  first[6] = from_grid(6, kFiveAtSome, 1, 6);
  const std::string moved = judged_taps(first);
  EXPECT_TRUE(starts(line_of(moved, table + kAt40), "ok")) << line_of(moved, table + kAt40);
  const std::string under = line_of(moved, table + kUnderShapes);
  EXPECT_TRUE(starts(under, "FAIL")) << under;
  EXPECT_NE(under.find(": level 6 keeps 1 (T = 18, 28, 38, 48, 58; L,M,B,V = 18,30,46,67"),
            std::string::npos)
      << under;
}

// The Muffin pack on boards of one holder (one tap, whatever the shapes) but for the levels given:
// two spare taps, three at the levels named with three or more, one at 41 and 93, and level 27 at
// 4 to 6 of its 8. Levels 13 on take `departing` boards that keep two at the game's reach and
// three at some shapes.
std::map<int, LevelLayout> muffin(int departing) {
  const std::vector<int> three{33, 34, 45, 47, 48, 50, 54, 55, 59, 65, 70, 99, 100};
  std::map<int, LevelLayout> records;
  for (int n = 12; n <= 100; ++n) {
    int touch = 3;
    if (std::find(three.begin(), three.end(), n) != three.end()) touch = 4;
    if (n == 41 || n == 93) touch = 2;
    records[n] = from_grid(n, "..1..", 3, touch);
  }
  records[27] = from_grid(27, kFiveAtSome, 1, 8);
  for (int n = 13; n < 13 + departing; ++n) records[n] = from_grid(n, kThreeAtSome, 1, 6);
  return records;
}

TEST(VerifyShapes, TheMuffinPacksFewDeparturesAreCountedAndNamed) {
  const std::string others =
      std::string(
          "Muffin pack: the levels not named keep two spare taps, at most 5 of them one "
          "or three (level 27 left out: with 4 of its 8 taps to win it keeps 4, which no "
          "statement of the pack allows it)") +
      kUnderShapes;
  const std::string none = line_of(judged_taps(muffin(0)), others);
  EXPECT_TRUE(starts(none, "ok")) << none;
  EXPECT_NE(none.find("(none departs)"), std::string::npos) << none;

  const std::string five = judged_taps(muffin(5));
  const std::string named = line_of(five, others);
  EXPECT_TRUE(starts(named, "ok")) << named;
  EXPECT_NE(named.find("(departing: level 13 keeps 3 (T = 18"), std::string::npos) << named;
  EXPECT_NE(named.find("; level 17 keeps 3 (T = 18"), std::string::npos) << named;
  EXPECT_TRUE(starts(line_of(five, "level 27: fewest taps that win 4-6"), "ok"));

  const std::string six = line_of(judged_taps(muffin(6)), others);
  EXPECT_TRUE(starts(six, "FAIL")) << six;
  EXPECT_NE(six.find(": 6 levels keep one or three"), std::string::npos) << six;

  // A level that keeps one at the game's reach and none at some shapes departs beyond the rule.
  std::map<int, LevelLayout> none_left = muffin(0);
  none_left[20] = from_grid(20, kFiveAtSome, 1, 5);
  const std::string beyond = judged_taps(none_left);
  EXPECT_TRUE(starts(line_of(beyond, others), "FAIL")) << line_of(beyond, others);
  EXPECT_NE(line_of(beyond, others).find(": level 20 keeps 0 (T = 18"), std::string::npos)
      << line_of(beyond, others);
  const std::string one = std::string("Muffin pack: every level keeps at least one spare tap");
  EXPECT_TRUE(starts(line_of(beyond, one + kAt40), "ok"));
  EXPECT_TRUE(starts(line_of(beyond, one + kUnderShapes), "FAIL"));
}

}  // namespace
