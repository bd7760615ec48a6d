/*
 * Checks the conversion between grid strings and lists of pieces in both directions. parse_grid
 * turns rows of five characters, separated by '/', into pieces, with the first row placed on the
 * board row passed in. Bad input has to give no result and a message in the caller's error string.
 * Good input is compared as a list, because the sequence of the pieces matters as well as their
 * cells. grid_string goes the other way and also reports the first board row it drew.
 */
#include "levels/grid_text.h"

#include <gtest/gtest.h>

namespace {

using levels::Piece;
using levels::PieceKind;

// An empty order means that none is given, so the pieces stay in column order.
struct BadGrid {
  const char* grid;
  int first_row;
  const char* order;
  const char* error;  // a part of the expected message
};

// Names the case in the test list.
void PrintTo(const BadGrid& c, std::ostream* os) {
  // Bytes outside 0x20 to 0x7e become '?', so a case with a control byte still has a readable
  // name.
  std::string grid;
  for (char ch : std::string_view(c.grid)) grid += ch >= 0x20 && ch < 0x7f ? ch : '?';
  *os << '"' << grid << "\" from row " << c.first_row << " order \"" << c.order << '"';
}

class BadGridTest : public testing::TestWithParam<BadGrid> {};

TEST_P(BadGridTest, IsRefusedWithAOneLineReason) {
  const BadGrid& c = GetParam();
  std::string error;
  EXPECT_FALSE(levels::parse_grid(c.grid, c.first_row, c.order, error));
  EXPECT_NE(error.find(c.error), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

// In the messages grid rows count from 1 and columns from 0, so the x in "11x11" is in row 1,
// column 2. A '/' at the end opens one more, empty row. The last board row is 6, which leaves 7 -
// 6 = 1 row for a grid that starts at row 6. The order cases use a board with pieces at (0,1) and
// (2,1) alone.
INSTANTIATE_TEST_SUITE_P(
    Grids, BadGridTest,
    testing::Values(
        BadGrid{"", 1, "", "the grid is empty"},
        BadGrid{"1111", 1, "", "grid row 1 (board row 1) has 4 characters, expected 5"},
        BadGrid{"11111/111111", 1, "", "grid row 2 (board row 2) has 6 characters"},
        BadGrid{"11111//11111", 1, "", "grid row 2 (board row 2) has 0 characters"},
        BadGrid{"11111/", 1, "", "grid row 2 (board row 2) has 0 characters"},
        BadGrid{"11x11", 1, "", "grid row 1 column 2 has 'x'"},
        BadGrid{"11511", 1, "", "grid row 1 column 2 has '5'"},
        BadGrid{"1111\x01", 1, "", "column 4 has byte 1"},
        BadGrid{"11111", 7, "", "first row 7 is off the board"},
        BadGrid{"11111", -1, "", "first row -1 is off the board"},
        BadGrid{"...../...../...../...../...../...../.....", 1, "", "more than 6 rows from row 1"},
        BadGrid{"...../.....", 6, "", "more than 1 rows from row 6"},
        // Orders that do not name the pieces exactly.
        BadGrid{"1.1..", 1, "(0,1)", "order misses the piece at (2,1)"},
        BadGrid{"1.1..", 1, "(0,1) (2,1) (1,1)", "order names (1,1), which holds no piece"},
        BadGrid{"1.1..", 1, "(0,1) (0,1) (2,1)", "order names (0,1) twice"},
        BadGrid{"1.1..", 1, "(0,1) (5,1)", "cell (5,1) is off the board"},
        BadGrid{"1.1..", 1, "(0,1) (2,7)", "cell (2,7) is off the board"},
        BadGrid{"1.1..", 1, "(0,1) 2,1)", "expected a cell"},
        BadGrid{"1.1..", 1, "(0;1)", "expected ',' after the column"},
        BadGrid{"1.1..", 1, "(0,1", "expected ')' after the row"},
        BadGrid{"1.1..", 1, "(-1,1)", "expected a column number"},
        BadGrid{"1.1..", 1, "(0,)", "expected a row number"},
        BadGrid{"1.1..", 1, "(99999999999,1)", "expected a column number"}));

TEST(GridText, ReadsKindsAndCellsInColumnOrder) {
  std::string error;
  const auto pieces = levels::parse_grid("1.3../#...4/.2...", 2, "", error);
  ASSERT_TRUE(pieces) << error;
  // Sorted by column first and then by row, so (0,3) from the second line of the grid comes before
  // (2,2) from the first. A '.' makes no piece, but a '#' makes one of kind no_obj.
  const std::vector<Piece> expected{{PieceKind::little_obj, 0, 2},
                                    {PieceKind::no_obj, 0, 3},
                                    {PieceKind::medium_obj, 1, 4},
                                    {PieceKind::big_obj, 2, 2},
                                    {PieceKind::verybig_obj, 4, 3}};
  EXPECT_EQ(*pieces, expected);
}

TEST(GridText, AnOrderSetsTheCreationOrder) {
  std::string error;
  // Spaces around and inside the cells are allowed. Column order would be columns 0, 1, 3, 4; this
  // order asks for 0, 4, 1, 3.
  const auto pieces = levels::parse_grid("12.21", 3, " ( 0 , 3 ) (4,3)(1,3) (3,3) ", error);
  ASSERT_TRUE(pieces) << error;
  const std::vector<Piece> expected{{PieceKind::little_obj, 0, 3},
                                    {PieceKind::little_obj, 4, 3},
                                    {PieceKind::medium_obj, 1, 3},
                                    {PieceKind::medium_obj, 3, 3}};
  EXPECT_EQ(*pieces, expected);
  EXPECT_FALSE(levels::is_column_order(*pieces));
}

TEST(GridText, AnEmptyOrderTextIsRefusedWhereAnOrderIsExpected) {
  std::string error;
  // parse_grid accepts an empty order, but parse_order called directly needs at least one cell.
  EXPECT_FALSE(levels::parse_order("   ", error));
  EXPECT_NE(error.find("no cells"), std::string::npos);
}

TEST(GridText, GridStringSpansTheRowsInUse) {
  const std::string text = "#4341/1#12#/11#22/33213/3#1##/314#4";
  std::string error;
  const auto pieces = levels::parse_grid(text, 1, "", error);
  ASSERT_TRUE(pieces) << error;
  // -1 is no board row, so the check below fails unless grid_string sets the value.
  int first_row = -1;
  EXPECT_EQ(levels::grid_string(*pieces, first_row), text);
  EXPECT_EQ(first_row, 1);
  // Empty rows inside the board stay in the string; empty rows around it do not.
  const auto sparse = levels::parse_grid("...../..1../...../..1../.....", 1, "", error);
  ASSERT_TRUE(sparse);
  // The five rows lie on board rows 1 to 5 and the pieces on rows 2 and 4. The string therefore
  // covers rows 2 to 4, with the blank row 3 kept between them.
  EXPECT_EQ(levels::grid_string(*sparse, first_row), "..1../...../..1..");
  EXPECT_EQ(first_row, 2);
}

}  // namespace
