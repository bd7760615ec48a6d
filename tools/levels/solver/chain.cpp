#include "tools/levels/solver/chain.h"

#include <algorithm>

namespace solver {

namespace {

// A candy flies along its row or column at a fixed speed, so everything about its flight is known
// when it is made: after n motion phases it stands 10n pixels from its origin. For each origin
// cell and direction, `lines` lists the other cells of that row or column in the order the candy
// passes them, with the number of motion phases after which it first comes within reach of each
// (the first n with 10n > distance - reach), and the number after which it is past the room's
// bounds. Only the first frame within reach matters: a cell that is empty then stays empty, since
// no holder is ever made on an empty cell.
struct Line {
  int count = 0;
  std::array<int, kRows - 1> cell{};
  std::array<int, kRows - 1> reach{};  // motion phases until within reach of cell[i]
  int leave = 0;                       // motion phases until past the bounds
};

constexpr int first_within_reach(int distance) {
  return (distance - kContactReach) / kCandySpeed + 1;  // distance > reach on this grid
}

constexpr int first_past(int room_pixels_to_go) { return room_pixels_to_go / kCandySpeed + 1; }

constexpr std::array<Line, kCells * 4> make_lines() {
  std::array<Line, kCells * 4> lines{};
  for (int cell = 0; cell < kCells; ++cell) {
    int c = column_of(cell), r = row_of(cell);
    int x = kColumnX[c], y = kRowY[r];
    for (int dir = 0; dir < 4; ++dir) {
      Line& line = lines[cell * 4 + dir];
      int dc = dir == kRight ? 1 : dir == kLeft ? -1 : 0;
      int dr = dir == kDown ? 1 : dir == kUp ? -1 : 0;
      for (int cc = c + dc, rr = r + dr; cc >= 0 && cc < kColumns && rr >= 0 && rr < kRows;
           cc += dc, rr += dr) {
        int distance = dc != 0 ? (kColumnX[cc] - x) * dc : (kRowY[rr] - y) * dr;
        line.cell[line.count] = cell_of(cc, rr);
        line.reach[line.count] = first_within_reach(distance);
        ++line.count;
      }
      switch (dir) {
        case kRight: line.leave = first_past(kRoomWidth + kRightBottomMargin - x); break;
        case kLeft: line.leave = first_past(x + kLeftTopMargin); break;
        case kUp: line.leave = first_past(y + kLeftTopMargin); break;
        default: line.leave = first_past(kRoomHeight + kRightBottomMargin - y); break;
      }
    }
  }
  return lines;
}

constexpr std::array<Line, kCells * 4> kLines = make_lines();

// The contacts are played as events: each candy has at most one pending event, the frame in which
// it comes within reach of the next cell on its line that holds a holder. Events wait in a ring of
// per-frame lists, each kept in creation order of the candies, which is the order the runtime
// visits them in a contact phase. A candy never waits more than 54 frames for its next cell, so a
// ring of 64 frames never wraps onto a live list.
constexpr int kRing = 64;
constexpr int kMaxCandies = 4 * kCells;

static_assert(first_within_reach(kRowY[kRows - 1] - kRowY[0]) < kRing);
static_assert(first_within_reach(kColumnX[1] - kColumnX[0]) > 1);

struct Chain {
  explicit Chain(Board& b) : board(b) { head.fill(-1); }

  Board& board;
  TapResult result;
  int candies = 0;
  int pending = 0;
  int last_frame = 0;
  std::array<int, kRing> head;
  std::array<int, kMaxCandies> line_of;
  std::array<int, kMaxCandies> birth;  // after frame f's motion a candy stands 10 (f - birth) px out
  std::array<int, kMaxCandies> target;
  std::array<int, kMaxCandies> link;

  // Finds the candy's next cell with a holder, from index `from` on its line, and files its event.
  // With none left, the candy flies out of the room: it is destroyed in the step of the frame after
  // the motion that takes it past the bounds.
  void schedule(int candy, int from) {
    const Line& line = kLines[line_of[candy]];
    for (int i = from; i < line.count; ++i) {
      if (board.size[line.cell[i]] == 0) continue;
      target[candy] = i;
      int slot = (birth[candy] + line.reach[i]) & (kRing - 1);
      int* p = &head[slot];
      while (*p != -1 && *p < candy) p = &link[*p];
      link[candy] = *p;
      *p = candy;
      ++pending;
      return;
    }
    last_frame = std::max(last_frame, birth[candy] + 1 + line.leave);
  }

  void burst(int cell, int born) {
    ++result.bursts;
    for (int dir = 0; dir < 4; ++dir) {
      int candy = candies++;
      line_of[candy] = cell * 4 + dir;
      birth[candy] = born;
      schedule(candy, 0);
    }
  }

  void run() {
    for (int frame = 0; pending > 0; ++frame) {
      int& first = head[frame & (kRing - 1)];
      while (first != -1) {
        int candy = first;
        first = link[candy];
        --pending;
        int cell = kLines[line_of[candy]].cell[target[candy]];
        int s = board.size[cell];
        if (s == 0) {  // burst earlier in this frame or since the candy was filed: fly on
          schedule(candy, target[candy] + 1);
          continue;
        }
        last_frame = std::max(last_frame, frame);
        ++result.hits;
        result.points += kHitPoints;
        if (s != static_cast<int>(levels::PieceKind::medium_obj)) ++result.combo_hits;
        result.hit_cells |= std::uint64_t{1} << cell;
        board.size[cell] = static_cast<std::uint8_t>(s - 1);
        if (s == 1) burst(cell, frame);  // its candies first move in the next frame
      }
    }
  }
};

}  // namespace

TapResult play_tap_at(Board& board, int cell) {
  Chain chain(board);
  int s = board.size[cell];
  if (s == 0) return chain.result;
  chain.result.accepted = true;
  chain.result.points = kTapPoints;
  board.size[cell] = static_cast<std::uint8_t>(s - 1);
  // The tap's candies are made in the input phase of frame 0 and move in its motion phase, so
  // they stand 10 pixels out at frame 0's contacts: born "after frame -1".
  if (s == 1) chain.burst(cell, -1);
  chain.run();
  chain.result.frames = chain.last_frame + 1;
  return chain.result;
}

TapResult play_tap(Board& board, int column, int row) {
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return {};
  return play_tap_at(board, cell_of(column, row));
}

Play::Play(const Board& board, int candy_num, int touch) : board_(board) {
  counters_.bursts_needed = candy_num;
  counters_.taps_left = touch;
  monitor();
}

TapResult Play::tap(int column, int row) {
  if (outcome_ != Outcome::playing) return {};
  int before = board_.at(column, row);
  TapResult r = play_tap(board_, column, row);
  if (!r.accepted) return r;
  // The tap's own counters: a tap on a medium_obj counts one for the combo before the best-combo
  // test; the combo then starts again from 0 and counts the chain's hits.
  Counters& k = counters_;
  --k.taps_left;
  ++k.taps_made;
  if (before == static_cast<int>(levels::PieceKind::medium_obj)) ++k.combo;
  k.max_combo = std::max(k.max_combo, k.combo);
  k.combo = r.combo_hits;
  k.points += r.points;
  k.bursts_needed -= r.bursts;
  monitor();
  return r;
}

void Play::monitor() {
  if (counters_.bursts_needed == 0)
    outcome_ = Outcome::won;
  else if (counters_.bursts_needed > 0 && counters_.taps_left == 0)
    outcome_ = Outcome::failed;
  else if (counters_.bursts_needed < 0 && counters_.taps_made > 0)
    outcome_ = Outcome::restarted;
}

}  // namespace solver
