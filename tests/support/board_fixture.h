#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/holders.h"
#include "game/flow/gameplay.h"
#include "headless/session.h"
#include "levels/level_layout.h"
#include "tests/support/board_queries.h"

namespace testing_support {

// A started session in the game room at a level that no block holds (so the board is empty),
// with helpers to lay pieces by grid cell and to tap them as a player would.
class BoardFixture : public ::testing::Test {
 protected:
  explicit BoardFixture(rt::PhoneSystem system = rt::PhoneSystem::desktop)
      : session_(options(system)) {}

  void SetUp() override {
    session_.start();
    // Far from decided: the game monitor must not end the level while a test lays its board.
    global().candy_num = 99;
    global().touch = 99;
    session_.frames(1);
  }

  static headless::SessionOptions options(rt::PhoneSystem system) {
    // A level without a record: the counter reset and the display only.
    headless::SessionOptions o = headless::SessionOptions::at_level(602, system);
    o.seed = 7;
    return o;
  }

  rt::Instance& place(int size, int column, int row) {
    const rt::ObjectType& type = size == 0 ? game::no_obj() : game::holder_of_size(size);
    return session_.world().create(type, levels::kColumnX[column], levels::kRowY[row]);
  }
  // Lays a grid string (rows from `first_row` down, "." empty, "#" no_obj, 1-4 holders) in
  // column order and sets the counts as a level record would.
  void lay(const std::string& grid, int first_row, int touch) {
    int holders = 0;
    std::vector<std::string> rows;
    for (std::size_t start = 0;;) {
      std::size_t slash = grid.find('/', start);
      rows.push_back(grid.substr(start, slash - start));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    for (int c = 0; c < 5; ++c)
      for (std::size_t r = 0; r < rows.size(); ++r) {
        char ch = rows[r][c];
        if (ch == '.') continue;
        place(ch == '#' ? 0 : ch - '0', c, first_row + static_cast<int>(r));
        if (ch != '#') ++holders;
      }
    global().candy_num = holders;
    global().touch = touch;
  }
  void tap_cell(int column, int row) {
    session_.tap(levels::kColumnX[column], levels::kRowY[row]);
  }
  // Frames until no candy flies (or the level is decided), at most `limit`.
  void settle(int limit = 200) {
    for (int i = 0; i < limit && global().candies != 0 && global().candies != game::kInputLock;
         ++i)
      session_.frames(1);
  }
  int holders() { return testing_support::holders(session_.world()); }
  // The size of the holder standing on a cell, 0 for none.
  int size_at(int column, int row) { return testing_support::size_at(world(), column, row); }

  game::Globals& global() { return session_.global(); }
  rt::World& world() { return session_.world(); }

  headless::Session session_;
};

}  // namespace testing_support
