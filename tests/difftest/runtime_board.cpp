#include "tests/difftest/runtime_board.h"

#include <cmath>

#include "game/board/candy.h"
#include "game/board/holders.h"
#include "game/rooms.h"
#include "levels/level_layout.h"

namespace difftest {

namespace {

// A level without a record: entering the game room at it lays nothing and only resets the
// counters, so the board is ours to lay.
constexpr int kEmptyLevel = 602;

headless::SessionOptions options() {
  headless::SessionOptions o;
  o.seed = 11;
  o.start_room = game::kGameRoom;
  o.start_level = kEmptyLevel;
  return o;
}

// The cell a holder stands on (holders never move, so their places are the grid's exactly).
int cell_at(double x, double y) {
  for (int c = 0; c < solver::kColumns; ++c)
    for (int r = 0; r < solver::kRows; ++r)
      if (x == levels::kColumnX[c] && y == levels::kRowY[r]) return solver::cell_of(c, r);
  return -1;
}

}  // namespace

RuntimeBoard::RuntimeBoard() : RuntimeBoard(options()) {}

RuntimeBoard::RuntimeBoard(const headless::SessionOptions& start) : session_(start) {
  session_.start();
  session_.frames(1);
}

bool RuntimeBoard::in_game_room() { return session_.world().room_name() == game::kGameRoom; }

void RuntimeBoard::lay(const Layout& layout, int candy_num, int touch, int allpoints,
                       int maxcombo) {
  game::Globals& g = session_.global();
  g.level_num = kEmptyLevel;
  session_.world().goto_room(game::kGameRoom);
  for (int cell : layout.order) {
    const int size = layout.board.size[cell];
    const bool none = (layout.no_obj >> cell) & 1;
    if (size == 0 && !none) continue;
    const rt::ObjectType& type = none ? game::no_obj() : game::holder_of_size(size);
    session_.world().create(type, levels::kColumnX[solver::column_of(cell)],
                            levels::kRowY[solver::row_of(cell)]);
  }
  g.candy_num = candy_num;
  g.touch = touch;
  g.touched = 0;
  g.points = 0;
  g.combo = 0;
  g.allpoints = allpoints;
  g.maxcombo = maxcombo;
  g.candies = 0;
}

RuntimeBoard::Frame RuntimeBoard::look() {
  Frame f;
  for (const rt::Instance* i : session_.world().all_instances()) {
    if (i->type == &game::obj_candy()) {
      f.candies.emplace_back(i->x, i->y);
    } else if (int size = game::holder_size(*i->type); size > 0) {
      f.board.size[cell_at(i->x, i->y)] = static_cast<std::uint8_t>(size);
    }
  }
  return f;
}

solver::Board RuntimeBoard::board() { return look().board; }

Counters RuntimeBoard::counters() {
  const game::Globals& g = session_.global();
  return {g.candy_num, g.touch, g.touched, g.points, g.allpoints, g.combo, g.maxcombo};
}

RuntimeTap RuntimeBoard::tap(int column, int row) {
  const double x = levels::kColumnX[column], y = levels::kRowY[row];
  RuntimeTap out;
  session_.press(x, y);
  session_.frames(1);
  session_.release(x, y);

  // The release's frame takes the tap; then frames until the candies are gone. When the last one
  // leaves the room in a step phase, the game monitor (which steps after every candy) decides in
  // that same step and the room changes before the frame goes on: the board and the counters are
  // then those at the end of the frame before, since nothing else happens in a step.
  Frame before = look();
  Counters kept = counters();
  for (int frame = 0;; ++frame) {
    session_.frames(1);
    ++out.frames;
    if (!in_game_room()) {
      out.board = before.board;
      out.counters = kept;
      break;
    }
    Frame now = look();
    if (frame > 0) {  // the tap's own frame holds the tap's candies only
      for (int cell = 0; cell < solver::kCells; ++cell) {
        const int drop = before.board.size[cell] - now.board.size[cell];
        if (drop >= 2) ++out.double_hits;
        if (drop < 1 || now.board.size[cell] != 0) continue;
        const double cx = levels::kColumnX[solver::column_of(cell)];
        const double cy = levels::kRowY[solver::row_of(cell)];
        for (auto [candy_x, candy_y] : now.candies) {
          const double dx = std::abs(candy_x - cx), dy = std::abs(candy_y - cy);
          if ((dx > 0 || dy > 0) && dx < game::kHolderHalf + game::kCandyHalf &&
              dy < game::kHolderHalf + game::kCandyHalf)
            ++out.fly_overs;
        }
      }
    }
    before = std::move(now);
    kept = counters();
    // A chain past the level's count whose last candy left the room in a step: the monitor set
    // the lock in that step and the room stays, for a restart after a pause.
    if (session_.global().candies == game::kInputLock) {
      out.board = before.board;
      out.counters = kept;
      break;
    }
    if (session_.global().candies == 0) {
      out.board = before.board;
      out.counters = kept;
      // A chain that ends in a contact phase is decided in the next frame's step.
      session_.frames(1);
      break;
    }
  }
  out.decision = decision();
  return out;
}

Decision RuntimeBoard::idle() {
  session_.frames(1);
  return decision();
}

Decision RuntimeBoard::decision() {
  const std::string& room = session_.world().room_name();
  if (room == game::kGameRoom && session_.global().candies == game::kInputLock)
    return Decision::restarting;
  return room == game::kWinRoom    ? Decision::won
         : room == game::kFailRoom ? Decision::failed
                                   : Decision::none;
}

}  // namespace difftest
