/*
 * Checks how level text becomes records, and how a table finds them by number. parse_levels either
 * returns the records in the order of the text or returns nothing and leaves one message that
 * names a line. A record runs from its 'level' line to the next one or to the end of the text, and
 * its fields may come in any order. Faults that involve several fields can therefore show only
 * once the record is complete. build_table adds a range of permitted level numbers and answers
 * lookups with a pointer or null.
 */
#include "levels/level_file.h"

#include <gtest/gtest.h>

#include "levels/record_table.h"

namespace {

using levels::Extra;
using levels::PieceKind;

// The whole message is compared, so a change of wording in the parser needs the same change in the
// table below.
struct BadFile {
  const char* text;
  const char* error;  // the whole expected message
};

// Names the case in the test list.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.error; }

class BadFileTest : public testing::TestWithParam<BadFile> {};

TEST_P(BadFileTest, IsRefusedWithItsLineNumber) {
  std::string error;
  EXPECT_FALSE(levels::parse_levels(GetParam().text, error));
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    testing::Values(
        BadFile{"grid 11111\n", "line 1: 'grid' stands before the first 'level' line"},
        BadFile{"level\n", "line 1: 'level' needs one level number from 1 to 601"},
        BadFile{"level 0\n", "line 1: 'level' needs one level number from 1 to 601, not '0'"},
        BadFile{"level 602\n", "line 1: 'level' needs one level number from 1 to 601, not '602'"},
        BadFile{"level 3x\n", "line 1: 'level' needs one level number from 1 to 601, not '3x'"},
        BadFile{"level 99999999999999\n",
                "line 1: 'level' needs one level number from 1 to 601, not '99999999999999'"},
        BadFile{"level 5\n\nlevel 5\n", "line 3: level 5 is given twice (first at line 1)"},
        BadFile{"level 5\ngird 11111\n", "line 2: unknown field 'gird'"},
        BadFile{"level 5\ntouch 3\ntouch 4\n",
                "line 3: second 'touch' for level 5 (first at line 2)"},
        BadFile{"level 5\ntouch -3\n", "line 2: 'touch' needs a whole number, not '-3'"},
        BadFile{"level 5\ncandy_num\n", "line 2: 'candy_num' takes exactly one value"},
        BadFile{"level 5\nfirst_row 1 2\n", "line 2: 'first_row' takes exactly one value"},
        BadFile{"level 5\nlocks_input yes\n", "line 2: 'locks_input' takes no value"},
        BadFile{"level 5\ngrid 11111\n", "line 2: level 5 has a 'grid' but no 'first_row'"},
        BadFile{"level 5\nfirst_row 1\n", "line 2: level 5 has 'first_row' but no 'grid'"},
        BadFile{"level 5\norder (0,1)\n", "line 2: level 5 has 'order' but no 'grid'"},
        BadFile{"level 5\nfirst_row 1\ngrid 1111\n",
                "line 3: grid row 1 (board row 1) has 4 characters, expected 5"},
        BadFile{"level 5\nfirst_row 6\ngrid 11111/11111\n",
                "line 3: the grid has more than 1 rows from row 6; the board's last row is 6"},
        // The order is checked against the grid once the record is complete, and the message
        // names the order's line, not the record's.
        BadFile{
            "level 5\norder (0,1)\nfirst_row 1\ngrid 1.1..\ntouch 3\n",
            "line 2: order misses the piece at (2,1) (the board has 2 pieces, the order names 1)"},
        BadFile{"level 5\norder (0,1) (0,x)\n",
                "line 2: order: expected a row number at \"(0,x)\""},
        BadFile{"level 5\nextra obj 0\n",
                "line 2: 'extra' takes KIND X Y or KIND X above_bottom_of SPRITE"},
        BadFile{"level 5\nextra ob-j 0 0\n", "line 2: extra kind 'ob-j' is no name"},
        BadFile{"level 5\nextra obj 0 y\n", "line 2: extra y needs a whole number, not 'y'"},
        BadFile{"level 5\nextra obj 0 above_bottom_of spr.x\n",
                "line 2: sprite 'spr.x' is no name"},
        BadFile{"level 1\nlevel 2\nlevel 3\nbad\n", "line 4: unknown field 'bad'"}));

TEST(LevelFile, ReadsEveryField) {
  // Mixes Windows and Unix line ends, leading tabs and spaces, and indented comments, none of
  // which may change a value. The levels are out of numeric order on purpose of the check on file
  // order below, and grid comes before the first_row and order it depends on.
  const char* text =
      "; a comment\r\n"
      "   ; an indented comment\n"
      "level 4\r\n"
      "\textra tutorial1 0 above_bottom_of spr_tutorial1\n"
      "  grid   12.21  \n"
      "first_row 3\n"
      "order (0,3) (4,3) (1,3) (3,3)\n"
      "touch 4\n"
      "candy_num 4\n"
      "level 1\n"
      "locks_input\n"
      "extra obj_maintutor 0 0\n"
      "level 601\n"
      "extra obj_sorry 0 0";  // no newline at the end
  std::string error;
  const auto records = levels::parse_levels(text, error);
  ASSERT_TRUE(records) << error;
  ASSERT_EQ(records->size(), 3u);

  const levels::LevelLayout& four = (*records)[0];
  EXPECT_EQ(four.level_num, 4);
  EXPECT_FALSE(four.locks_input);
  // The above_bottom_of form keeps the sprite's name in the record and leaves y at 0. The plain X
  // Y form, as in level 1 below, leaves the name empty.
  EXPECT_EQ(four.extras, (std::vector<Extra>{{"tutorial1", 0, 0, "spr_tutorial1"}}));
  // The grid "12.21" on row 3 supplies the kinds and the order line supplies the sequence: both
  // little pieces at the ends, then the two medium ones.
  const std::vector<levels::Piece> pieces{{PieceKind::little_obj, 0, 3},
                                          {PieceKind::little_obj, 4, 3},
                                          {PieceKind::medium_obj, 1, 3},
                                          {PieceKind::medium_obj, 3, 3}};
  EXPECT_EQ(four.pieces, pieces);
  EXPECT_EQ(four.candy_num, 4);
  EXPECT_EQ(four.touch, 4);

  const levels::LevelLayout& one = (*records)[1];
  EXPECT_TRUE(one.locks_input);
  EXPECT_EQ(one.extras, (std::vector<Extra>{{"obj_maintutor", 0, 0, ""}}));
  // Level 1 has neither grid nor candy_num. Such a record is valid, and the values given for level
  // 4 before it must not carry over.
  EXPECT_TRUE(one.pieces.empty());
  EXPECT_FALSE(one.candy_num);

  const levels::LevelLayout& last = (*records)[2];
  EXPECT_EQ(last.level_num, 601);
  EXPECT_EQ(last.extras, (std::vector<Extra>{{"obj_sorry", 0, 0, ""}}));
  EXPECT_FALSE(last.candy_num);
  EXPECT_FALSE(last.touch);
}

TEST(LevelFile, EmptyTextHoldsNoRecords) {
  std::string error;
  const auto records = levels::parse_levels("\n; nothing\n\n", error);
  // An empty list is a success and differs from the missing result that a fault gives.
  ASSERT_TRUE(records) << error;
  EXPECT_TRUE(records->empty());
}

TEST(LevelFile, ATableRefusesALevelOutsideItsRange) {
  std::string error;
  // Level 250 is a valid level number but lies above the table's upper bound of 199, so the whole
  // table is refused, including the good level 12.
  EXPECT_FALSE(levels::build_table("level 12\nlevel 250\n", 1, 199, error));
  EXPECT_EQ(error, "level 250 lies outside this file's levels 1 to 199");
  const auto table = levels::build_table("level 12\ntouch 3\n", 1, 199, error);
  ASSERT_TRUE(table);
  ASSERT_NE(table->find(12), nullptr);
  EXPECT_EQ(table->find(12)->touch, 3);
  // Three ways to find nothing, each giving null: 13 is in range but has no record, while 0 and
  // 200 lie just outside either end.
  EXPECT_EQ(table->find(13), nullptr);
  EXPECT_EQ(table->find(0), nullptr);
  EXPECT_EQ(table->find(200), nullptr);
}

}  // namespace
