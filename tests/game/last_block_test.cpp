// The block of levels 401-601 as the game lays it: its own boards, the derived ones and the end.
#include <gtest/gtest.h>

#include <vector>

#include "game/board/holders.h"
#include "game/flow/gui_draw.h"
#include "headless/session.h"
#include "levels/level_layout.h"
#include "levels/records.h"

namespace {

// Enters levels of the last block through room0 and checks what was laid against fixed corner
// pieces, source records and counters. lay() fills the globals with leftovers, enters the room and
// sorts the instances created after `leveling` into a Laid, which the tests read in creation order
// beside the globals of the same session. The pieces are pointers into that session's world, so
// they must be used before the room is left.
struct Laid {
  std::vector<const rt::Instance*> pieces;  // holders and no_obj, in creation order
  int displays = 0;
  int others = 0;  // anything else the block made
};

// Starts a level entered with the lock set and the last level's counters left over.
Laid lay(headless::Session& s, int level) {
  game::Globals& g = s.global();
  // Without these leftovers, the zeros the first test expects could be mere start values and would
  // prove no reset.
  g.candies = game::kInputLock;
  g.points = 120;
  g.touched = 4;
  g.combo = 3;
  g.level_num = level;
  s.world().goto_room("room0");
  Laid laid;
  bool after_leveling = false;
  for (const rt::Instance* i : s.world().all_instances()) {
    if (i->type->name == "leveling") {
      after_leveling = true;
      continue;
    }
    // Instances listed ahead of `leveling` are not the block's work; counting them would raise
    // others above the 0 the tests expect.
    if (!after_leveling) continue;
    if (i->type->name == "obj_restart2") break;  // the block's objects come before the button
    if (game::holder_size(*i->type) > 0 || i->is(game::no_obj()))
      laid.pieces.push_back(i);
    else if (i->is(game::gui_draw()))
      ++laid.displays;
    else
      ++laid.others;
  }
  return laid;
}

TEST(LastBlock, ItsOwnBoardsAreLaidWithTheirCountsAndFreshCounters) {
  struct Case {
    int level, candy_num, touch;
    const char* first_kind;
    double first_x, first_y;
    const char* last_kind;
    double last_x, last_y;
  } cases[] = {{401, 23, 5, "medium_obj", 52, 222, "medium_obj", 434, 704},
               {402, 25, 6, "medium_obj", 52, 125, "no_obj", 434, 607},
               {403, 25, 7, "no_obj", 52, 125, "medium_obj", 434, 607}};
  for (const Case& c : cases) {
    headless::Session s;
    s.start();
    Laid laid = lay(s, c.level);
    ASSERT_EQ(laid.pieces.size(), 30u) << c.level;
    EXPECT_EQ(laid.displays, 1);
    EXPECT_EQ(laid.others, 0);
    EXPECT_EQ(laid.pieces.front()->type->name, c.first_kind) << c.level;
    EXPECT_EQ(laid.pieces.front()->x, c.first_x);
    EXPECT_EQ(laid.pieces.front()->y, c.first_y);
    EXPECT_EQ(laid.pieces.back()->type->name, c.last_kind) << c.level;
    EXPECT_EQ(laid.pieces.back()->x, c.last_x);
    EXPECT_EQ(laid.pieces.back()->y, c.last_y);
    // The 30 pieces include no_obj, which need no burst: level 401 needs 23, so 7 of its pieces
    // are no_obj.
    int holders = 0;
    for (const rt::Instance* p : laid.pieces) holders += game::holder_size(*p->type) > 0;
    EXPECT_EQ(holders, c.candy_num);
    const game::Globals& g = s.global();
    EXPECT_EQ(g.candy_num, c.candy_num);
    EXPECT_EQ(g.touch, c.touch);
    EXPECT_EQ(g.candies, 0);
    EXPECT_EQ(g.points, 0);
    EXPECT_EQ(g.touched, 0);
    EXPECT_EQ(g.combo, 0);
  }
}

TEST(LastBlock, DerivedBoardsAreTheirSourcesMirroredOrTurnedPieceByPiece) {
  struct Case {
    int level;
    bool mirror;
  } cases[] = {{425, true}, {432, true}, {499, true}, {500, false}, {501, false}, {561, false}};
  for (const Case& c : cases) {
    // The source lies 300 levels lower: 425 is compared with record 125, 561 with 261.
    const levels::LevelLayout* source = levels::find_record(c.level - 300);
    ASSERT_NE(source, nullptr) << c.level;
    headless::Session s;
    s.start();
    Laid laid = lay(s, c.level);
    ASSERT_EQ(laid.pieces.size(), source->pieces.size()) << c.level;
    for (std::size_t k = 0; k < laid.pieces.size(); ++k) {
      const levels::Piece& p = source->pieces[k];
      // A mirrored board swaps columns across the middle and keeps rows, so column 1 becomes 3. A
      // turned board keeps columns and flips rows, so row 2 becomes 5, while row 0 stays in place.
      const int column = c.mirror ? 4 - p.column : p.column;
      const int row = c.mirror || p.row == 0 ? p.row : 7 - p.row;
      EXPECT_EQ(laid.pieces[k]->x, levels::kColumnX[column]) << c.level << " piece " << k;
      EXPECT_EQ(laid.pieces[k]->y, levels::kRowY[row]) << c.level << " piece " << k;
      EXPECT_EQ(laid.pieces[k]->type->name, levels::kind_name(p.kind));
    }
    EXPECT_EQ(s.global().candy_num, *source->candy_num);
    EXPECT_EQ(s.global().touch, *source->touch);
  }
}

TEST(LastBlock, ALevelWithoutARecordGetsOnlyTheDisplay) {
  headless::Session s;
  s.start();
  // Set before the start, these two counts must come out of it unchanged, because a level without
  // a record has nothing to overwrite them with.
  s.global().candy_num = 9;
  s.global().touch = 4;
  Laid laid = lay(s, 602);
  EXPECT_TRUE(laid.pieces.empty());
  EXPECT_EQ(laid.displays, 1);
  EXPECT_EQ(laid.others, 0);
  EXPECT_EQ(s.global().candy_num, 9);
  EXPECT_EQ(s.global().touch, 4);
}

}  // namespace
