/*
 * Checks the built-in level records against boards, tallies and piece orders written out by hand.
 * Parameterised cases each carry a level number and its expected values into a test body that
 * looks the record up and compares; small helpers first reduce a record to a grid string or a
 * tally by kind. The drawing shows where pieces stand but not their order in the list, so separate
 * cases pin that order. The other tests cover extras, the end screen, lookup at the block
 * boundaries and repeated boards. The tests share no state and can run in any order.
 */
#include "levels/records.h"

#include <gtest/gtest.h>

#include <array>

#include "levels/level_file.h"

namespace {

using levels::LevelLayout;
using levels::Piece;
using levels::PieceKind;

// The board of a record as grid-string rows from `first_row` over `rows` rows, drawn here rather
// than by the library, so that a fault in the library's own drawing cannot hide a wrong record.
std::string board_of(const LevelLayout& r, int first_row, int rows) {
  std::string text;
  for (int row = first_row; row < first_row + rows; ++row) {
    // The slash goes between rows only, so a one-row board such as "..1.." has none.
    if (row > first_row) text += '/';
    for (int column = 0; column < 5; ++column) {
      // A cell no piece claims stays a dot, which keeps an empty cell distinct from a no_obj
      // piece, drawn as '#'.
      char c = '.';
      // The kind's numeric value indexes the string, so the enum must run from no_obj at 0 to
      // verybig at 4. If two pieces share a cell the later one is drawn.
      for (const Piece& p : r.pieces)
        if (p.column == column && p.row == row) c = "#1234"[static_cast<int>(p.kind)];
      text += c;
    }
  }
  return text;
}

std::array<int, 5> kinds_of(const LevelLayout& r) {
  std::array<int, 5> n{};
  // Counts pieces rather than cells, so two pieces on one cell both show here although board_of
  // draws a single character.
  for (const Piece& p : r.pieces) ++n[static_cast<std::size_t>(p.kind)];
  return n;  // no_obj, little, medium, big, verybig
}

// One expected record. The grid covers only the window of `rows` rows from `first_row`: level 2
// has 4 and 3, so its string describes rows 4 to 6.
struct FirstLevel {
  int level, first_row, rows;
  const char* grid;
  std::array<int, 5> kinds;  // no_obj, little, medium, big, verybig
  int candy_num, touch;
};

// Names the case in the test list.
void PrintTo(const FirstLevel& c, std::ostream* os) { *os << "level " << c.level; }

class FirstLevelsTest : public testing::TestWithParam<FirstLevel> {};

TEST_P(FirstLevelsTest, MatchTheLevelTable) {
  const FirstLevel& want = GetParam();
  const LevelLayout* r = levels::find_record(want.level);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->level_num, want.level);
  EXPECT_EQ(board_of(*r, want.first_row, want.rows), want.grid);
  // board_of passes over pieces outside the window, so the drawing alone would match even with a
  // stray piece above or below it.
  for (const Piece& p : r->pieces) {
    EXPECT_GE(p.row, want.first_row);
    EXPECT_LT(p.row, want.first_row + want.rows);
  }
  EXPECT_EQ(kinds_of(*r), want.kinds);
  // These fields are optional in the record; one without a value is unequal to any number and
  // fails here.
  EXPECT_EQ(r->candy_num, want.candy_num);
  EXPECT_EQ(r->touch, want.touch);
}

// In each case candy_num is the sum of the holder counts: level 10 has 10 + 9 + 5 + 2 = 26.
INSTANTIATE_TEST_SUITE_P(
    Levels, FirstLevelsTest,
    testing::Values(
        FirstLevel{1, 4, 1, "..1..", {0, 1, 0, 0, 0}, 1, 3},
        FirstLevel{2, 4, 3, "..1../...../..1..", {0, 2, 0, 0, 0}, 2, 3},
        FirstLevel{3, 1, 6, "1.1.1/...../...../..1../...../1.1.1", {0, 7, 0, 0, 0}, 7, 3},
        FirstLevel{4, 2, 4, "11111/12221/12221/11111", {0, 14, 6, 0, 0}, 20, 3},
        FirstLevel{5, 1, 6, "1...1/...../1...2/1...2/...../1...1", {0, 6, 2, 0, 0}, 8, 3},
        FirstLevel{6, 3, 1, "12.21", {0, 2, 2, 0, 0}, 4, 4},
        FirstLevel{7, 1, 6, ".1.1./.1.1./1212./.232./.1.1./.1.1.", {0, 10, 4, 1, 0}, 15, 4},
        FirstLevel{8, 1, 6, "12221/23232/22222/22222/12221/12121", {0, 7, 21, 2, 0}, 30, 5},
        FirstLevel{9, 1, 6, "22.11/1.322/2221./3.221/112.2/3..2.", {0, 7, 12, 3, 0}, 22, 5},
        FirstLevel{10, 1, 6, "1124./34212/1.231/.2112/21123/2.331", {0, 10, 9, 5, 2}, 26, 3},
        FirstLevel{11, 1, 6, "1.1.1/2.1.2/2.1.2/2.1.2/2.1.2/23132", {0, 8, 10, 2, 0}, 20, 5}));

// The cells are (column, row) pairs in the order the record lists its pieces.
struct Order {
  int level;
  std::vector<std::pair<int, int>> cells;
};

// Names the case in the test list.
void PrintTo(const Order& c, std::ostream* os) { *os << "level " << c.level; }

class DepartingOrderTest : public testing::TestWithParam<Order> {};

// Whole lists are compared, so a missing, extra or swapped piece fails, even where the drawn board
// would look the same.
TEST_P(DepartingOrderTest, PiecesComeInTheStatedOrder) {
  const LevelLayout* r = levels::find_record(GetParam().level);
  ASSERT_NE(r, nullptr);
  std::vector<std::pair<int, int>> cells;
  for (const Piece& p : r->pieces) cells.emplace_back(p.column, p.row);
  EXPECT_EQ(cells, GetParam().cells);
}

// Level 4 shows why order needs its own check: its rows 2 and 5 come first, then the sides, and
// the six medium pieces of the middle come last, which is not the row-by-row order of its grid.
INSTANTIATE_TEST_SUITE_P(
    Levels, DepartingOrderTest,
    testing::Values(Order{3, {{0, 1}, {2, 1}, {4, 1}, {0, 6}, {2, 6}, {4, 6}, {2, 4}}},
                    Order{4, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {0, 5}, {1, 5},
                              {2, 5}, {3, 5}, {4, 5}, {0, 3}, {0, 4}, {4, 3}, {4, 4},
                              {1, 3}, {2, 3}, {3, 3}, {1, 4}, {2, 4}, {3, 4}}},
                    Order{5, {{0, 1}, {0, 6}, {0, 3}, {0, 4}, {4, 1}, {4, 6}, {4, 3}, {4, 4}}},
                    Order{6, {{0, 3}, {4, 3}, {1, 3}, {3, 3}}}));

// Both pieces are of the same kind, so swapping them would change neither the drawing nor the
// tally; only their places in the list tell them apart.
TEST(Records, Level311CreatesTheBottomOfColumnZeroBeforeTheCellAboveIt) {
  const LevelLayout* r = levels::find_record(311);
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->pieces.size(), 30u);
  EXPECT_EQ(r->pieces[4], (Piece{PieceKind::medium_obj, 0, 6}));
  EXPECT_EQ(r->pieces[5], (Piece{PieceKind::medium_obj, 0, 5}));
  EXPECT_EQ(r->pieces[6].column, 1);
}

TEST(Records, OnlyTheTutorialLevelsAndTheEndHaveExtras) {
  using levels::Extra;
  EXPECT_EQ(levels::find_record(1)->extras, (std::vector<Extra>{{"obj_maintutor", 0, 0, ""}}));
  EXPECT_TRUE(levels::find_record(1)->locks_input);
  const std::array<std::pair<int, const char*>, 3> overlays{
      {{4, "tutorial1"}, {7, "tutor2"}, {10, "tutor3"}}};
  for (const auto& [level, kind] : overlays)
    EXPECT_EQ(levels::find_record(level)->extras,
              (std::vector<Extra>{{kind, 0, 0, "spr_tutorial1"}}))
        << level;
  for (int n = 1; n <= levels::kLastLevel; ++n) {
    const LevelLayout* r = levels::find_record(n);
    // A null record is passed over here because the lookup test asserts that each level has one.
    // Level 601 has its own test.
    if (!r || n == 1 || n == 4 || n == 7 || n == 10 || n == 601) continue;
    EXPECT_TRUE(r->extras.empty()) << n;
    EXPECT_FALSE(r->locks_input) << n;
  }
}

// Expected values for a full board: the kinds add up to 30, five columns by six rows, and
// candy_num leaves out the no_obj, as in 30 - 7 = 23 for level 401.
struct OwnBoard {
  int level;
  std::array<int, 5> kinds;  // no_obj, little, medium, big, verybig
  int candy_num, touch;
  Piece first, last;
};

// Names the case in the test list.
void PrintTo(const OwnBoard& c, std::ostream* os) { *os << "level " << c.level; }

class OwnBoardsTest : public testing::TestWithParam<OwnBoard> {};

TEST_P(OwnBoardsTest, MatchTheirCountsAndEnds) {
  const OwnBoard& want = GetParam();
  // Asks the block's own lookup directly, so these cases do not depend on the routing in
  // find_record.
  const LevelLayout* r = levels::level401_600_record(want.level);
  ASSERT_NE(r, nullptr);
  // Must stay an ASSERT: front() and back() below are undefined on an empty list.
  ASSERT_EQ(r->pieces.size(), 30u);
  EXPECT_EQ(kinds_of(*r), want.kinds);
  EXPECT_EQ(r->candy_num, want.candy_num);
  EXPECT_EQ(r->touch, want.touch);
  EXPECT_EQ(r->pieces.front(), want.first);
  EXPECT_EQ(r->pieces.back(), want.last);
}

INSTANTIATE_TEST_SUITE_P(Levels, OwnBoardsTest,
                         testing::Values(OwnBoard{401,
                                                  {7, 6, 12, 1, 4},
                                                  23,
                                                  5,
                                                  {PieceKind::medium_obj, 0, 1},
                                                  {PieceKind::medium_obj, 4, 6}},
                                         OwnBoard{402,
                                                  {5, 9, 4, 4, 8},
                                                  25,
                                                  6,
                                                  {PieceKind::medium_obj, 0, 0},
                                                  {PieceKind::no_obj, 4, 5}},
                                         OwnBoard{403,
                                                  {5, 8, 6, 6, 5},
                                                  25,
                                                  7,
                                                  {PieceKind::no_obj, 0, 0},
                                                  {PieceKind::medium_obj, 4, 5}}));

TEST(Records, OwnBoardsLeaveTheirUnusedRowEmpty) {
  for (const Piece& p : levels::find_record(401)->pieces) EXPECT_NE(p.row, 0);
  for (int n : {402, 403})
    for (const Piece& p : levels::find_record(n)->pieces) EXPECT_NE(p.row, 6) << n;
}

TEST(Records, Level601IsTheEndOfContentScreenAlone) {
  const LevelLayout* r = levels::find_record(601);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->extras, (std::vector<levels::Extra>{{"obj_sorry", 0, 0, ""}}));
  EXPECT_TRUE(r->pieces.empty());
  // Tests that no value is set at all; a stored 0 would fail.
  EXPECT_FALSE(r->candy_num);
  EXPECT_FALSE(r->touch);
  EXPECT_FALSE(r->locks_input);
}

TEST(Records, LookupRoutesByTheGamesTable) {
  // Compares addresses, so both lookups must give the very same record. Two nulls would also be
  // equal, hence the null check after each pair.
  EXPECT_EQ(levels::find_record(199), levels::level1_199_record(199));
  ASSERT_NE(levels::find_record(199), nullptr);
  EXPECT_EQ(levels::find_record(200), levels::level200_400_record(200));
  ASSERT_NE(levels::find_record(200), nullptr);
  EXPECT_EQ(levels::find_record(401), levels::level401_600_record(401));
  ASSERT_NE(levels::find_record(401), nullptr);
  // Each block answers only for its own range.
  EXPECT_EQ(levels::level1_199_record(200), nullptr);
  EXPECT_EQ(levels::level200_400_record(199), nullptr);
  EXPECT_EQ(levels::level200_400_record(401), nullptr);
  EXPECT_EQ(levels::level401_600_record(400), nullptr);
  EXPECT_EQ(levels::level401_600_record(602), nullptr);
  EXPECT_EQ(levels::find_record(602), nullptr);
  EXPECT_EQ(levels::find_record(0), nullptr);
  EXPECT_EQ(levels::find_record(-5), nullptr);
  // Every level of the game has its record, found under its own number.
  for (int n = 1; n <= levels::kLastLevel; ++n) {
    const LevelLayout* r = levels::find_record(n);
    ASSERT_NE(r, nullptr) << n;
    EXPECT_EQ(r->level_num, n);
  }
}

TEST(Records, RepeatedBoardsAreEqual) {
  for (auto [a, b] : {std::pair{57, 125}, std::pair{132, 143}}) {
    ASSERT_NE(levels::find_record(a), nullptr);
    ASSERT_NE(levels::find_record(b), nullptr);
    // Works on a copy so that the number can be changed without touching the shared record; with
    // it aligned, the rest, piece order included, must match.
    LevelLayout copy = *levels::find_record(b);
    copy.level_num = a;
    EXPECT_EQ(copy, *levels::find_record(a)) << a << " and " << b;
  }
}

}  // namespace
