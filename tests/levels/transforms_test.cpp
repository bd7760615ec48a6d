/*
 * Checks the column mirror and the row turn that make levels 404-600 out of the levels 300 lower.
 * The first test applies both to a made-up board with a piece on each cell of the grid and
 * compares pixel positions with tables written out by hand. The others read finished records
 * through find_record and check chosen pieces, counts and gaps against their sources. Pieces are
 * compared by index in many places, so the creation order is under test as well as the positions.
 */
#include "levels/transforms.h"

#include <gtest/gtest.h>

#include <map>

#include "levels/records.h"

namespace {

using levels::LevelLayout;
using levels::Piece;
using levels::PieceKind;

// The column is used directly as an index, so it must lie in 0-4; y_of needs a row in 0-6 in the
// same way.
int x_of(const Piece& p) { return levels::kColumnX[static_cast<std::size_t>(p.column)]; }
int y_of(const Piece& p) { return levels::kRowY[static_cast<std::size_t>(p.row)]; }

// The transforms in pixels, as the level tables give them: the grid's uneven steps mean that no
// single reflection of x or y gives these pairs.
const std::map<int, int> kMirroredX{{52, 434}, {147, 340}, {242, 242}, {340, 147}, {434, 52}};
// Row 0 (125) stays, and a row r from 1 to 6 goes to 7 - r: row 2 at 315 lands on row 5 at 607.
// The sums show the uneven steps: 222 + 704 is 926, but 315 + 607 is 922.
const std::map<int, int> kTurnedY{{125, 125}, {222, 704}, {315, 607}, {413, 510},
                                  {510, 413}, {607, 315}, {704, 222}};

TEST(Transforms, MirrorAndTurnMoveEveryCellToItsPixelPair) {
  LevelLayout all;
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 7; ++r) all.pieces.push_back({PieceKind::big_obj, c, r});
  // The counts must come through a transform, while locks_input and extras must be dropped; all
  // are set here so that either outcome can be seen.
  all.candy_num = 35;
  all.touch = 9;
  all.locks_input = true;
  all.extras.push_back({"obj_sorry", 0, 0, ""});
  const LevelLayout mirrored = levels::mirror_columns(all, 450);
  const LevelLayout turned = levels::turn_rows(all, 550);
  ASSERT_EQ(mirrored.pieces.size(), all.pieces.size());
  ASSERT_EQ(turned.pieces.size(), all.pieces.size());
  // Piece i of the result is held against piece i of the source, so a transform that moved the
  // pieces rightly but sorted them anew would fail.
  for (std::size_t i = 0; i < all.pieces.size(); ++i) {
    EXPECT_EQ(x_of(mirrored.pieces[i]), kMirroredX.at(x_of(all.pieces[i])));
    EXPECT_EQ(y_of(mirrored.pieces[i]), y_of(all.pieces[i]));
    EXPECT_EQ(x_of(turned.pieces[i]), x_of(all.pieces[i]));
    EXPECT_EQ(y_of(turned.pieces[i]), kTurnedY.at(y_of(all.pieces[i])));
  }
  for (const LevelLayout* d : {&mirrored, &turned}) {
    EXPECT_EQ(d->candy_num, 35);
    EXPECT_EQ(d->touch, 9);
    EXPECT_TRUE(d->extras.empty());
    EXPECT_FALSE(d->locks_input);
  }
  // The level number comes from the argument, not from the source.
  EXPECT_EQ(mirrored.level_num, 450);
  EXPECT_EQ(turned.level_num, 550);
}

TEST(Transforms, MirroredLevelsRepeatTheirSourceInOrder) {
  // 416 (from 116) and 499 (from 199), the sources that are written; and 499's last piece.
  for (int n : {416, 499}) {
    const LevelLayout* source = levels::find_record(n - 300);
    const LevelLayout* derived = levels::find_record(n);
    ASSERT_NE(source, nullptr) << n;
    ASSERT_NE(derived, nullptr) << n;
    EXPECT_EQ(*derived, levels::mirror_columns(*source, n));
    EXPECT_EQ(derived->candy_num, source->candy_num);
    EXPECT_EQ(derived->touch, source->touch);
    // Column 2, pieces 13 to 18, keeps its places.
    for (std::size_t i = 12; i < 18; ++i) EXPECT_EQ(derived->pieces[i], source->pieces[i]);
    // The first piece of the mirrored record is the top of column 4.
    EXPECT_EQ(x_of(derived->pieces.front()), 434);
    // The source begins at the top of column 0, and the mirror moves that piece without
    // reordering, so a mirrored record runs from column 4 down to column 0.
    EXPECT_EQ(y_of(derived->pieces.front()), 222);
  }
  const LevelLayout& r499 = *levels::find_record(499);
  EXPECT_EQ(r499.pieces.back().kind, PieceKind::verybig_obj);
  // The source's last piece, at the bottom of column 4, lands at the bottom of column 0.
  EXPECT_EQ(x_of(r499.pieces.back()), 52);
  EXPECT_EQ(y_of(r499.pieces.back()), 704);
  EXPECT_EQ(r499.candy_num, 26);
  EXPECT_EQ(r499.touch, 4);
  EXPECT_EQ(levels::find_record(416)->candy_num, 23);
  EXPECT_EQ(levels::find_record(416)->touch, 8);
}

TEST(Transforms, RepeatedSourcesGiveRepeatedMirrors) {
  ASSERT_NE(levels::find_record(432), nullptr);
  ASSERT_NE(levels::find_record(443), nullptr);
  // The sources are 132 and 143. Only the pieces are compared, since the two records bear
  // different level numbers.
  EXPECT_EQ(levels::find_record(432)->pieces, levels::find_record(443)->pieces);
  EXPECT_EQ(levels::find_record(432)->candy_num, 27);
  EXPECT_EQ(levels::find_record(443)->touch, 4);
}

// Level 200 stands on rows 1-6, so the turn uses the same six rows in reverse and row 0 stays
// empty. With six pieces to a column, pieces[5] is the last of column 0: row 6 in the source, row
// 1 here.
TEST(Transforms, Level500IsLevel200UpsideDown) {
  const LevelLayout* r = levels::find_record(500);
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->pieces.size(), 30u);
  EXPECT_EQ(r->pieces.front(), (Piece{PieceKind::no_obj, 0, 6}));     // (52, 704)
  EXPECT_EQ(r->pieces[5].row, 1);                                     // (52, 222)
  EXPECT_EQ(r->pieces.back(), (Piece{PieceKind::little_obj, 4, 1}));  // (434, 222)
  for (const Piece& p : r->pieces) EXPECT_NE(p.row, 0);
  EXPECT_EQ(r->candy_num, 26);
  EXPECT_EQ(r->touch, 3);
}

// Levels 201-300 stand on rows 0-5. Row 0 stays and rows 1-5 become 6-2, which leaves nothing on
// row 1; pieces[5], on row 5 in the source, therefore lands on row 2.
TEST(Transforms, TurnedPieBoardsKeepRowZeroAndLeaveRowOneEmpty) {
  const LevelLayout* r = levels::find_record(501);
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->pieces.size(), 30u);
  EXPECT_EQ(r->pieces[0], (Piece{PieceKind::verybig_obj, 0, 0}));  // (52, 125)
  EXPECT_EQ(r->pieces[1], (Piece{PieceKind::big_obj, 0, 6}));      // (52, 704)
  EXPECT_EQ(r->pieces[5].row, 2);                                  // (52, 315)
  EXPECT_EQ(r->pieces[6].column, 1);
  EXPECT_EQ(r->pieces[6].row, 0);  // (147, 125)
  for (int n = 501; n <= 600; ++n) {
    const LevelLayout* t = levels::find_record(n);
    if (!t) continue;
    for (const Piece& p : t->pieces) EXPECT_NE(p.row, 1) << n;
  }
}

TEST(Transforms, Level561KeepsItsOneSpareHolder) {
  const LevelLayout* r = levels::find_record(561);
  ASSERT_NE(r, nullptr);
  int holders = 0;
  for (const Piece& p : r->pieces) holders += p.kind != PieceKind::no_obj;
  EXPECT_EQ(holders, 18);
  // One less than the 18 holders, as in level 261: the transform carries candy_num over, and
  // counting the holders afresh would give 18.
  EXPECT_EQ(r->candy_num, 17);
  EXPECT_EQ(r->touch, 7);
}

TEST(Transforms, Level593HasItsRowOfNoObjOnRowTwo) {
  const LevelLayout* r = levels::find_record(593);
  ASSERT_NE(r, nullptr);
  int on_row_2 = 0;
  for (const Piece& p : r->pieces)
    if (p.row == 2) {
      EXPECT_EQ(p.kind, PieceKind::no_obj);
      ++on_row_2;
    }
  // Without this count the loop would also pass on a board with no piece on row 2. The row comes
  // from row 5 of level 293.
  EXPECT_EQ(on_row_2, 5);
}

TEST(Transforms, DerivedRecordsExistExactlyWhereTheirSourcesDo) {
  for (int n = 404; n <= 600; ++n) {
    const LevelLayout* source = levels::find_record(n - 300);
    // Holds in both directions: a gap at level 150 must show up as a gap at 450, and a record
    // there without its source fails too.
    EXPECT_EQ(levels::find_record(n) != nullptr, source != nullptr) << n;
  }
  // 403 and 601 are no derived records.
  EXPECT_NE(*levels::find_record(403), levels::mirror_columns(*levels::find_record(403), 403));
}

}  // namespace
