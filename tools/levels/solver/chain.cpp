#include "tools/levels/solver/chain.h"

#include <algorithm>
#include <vector>

namespace solver {

namespace {

// A candy flies along its row or column at a fixed speed, so everything about its flight is known
// when it is made: after n motion phases it stands 10n pixels from its origin. For each origin
// cell and direction, `lines` lists the other cells of that row or column in the order the candy
// passes them, and the number of motion phases after which it is past the room's bounds. The
// number of motion phases after which it first comes within reach of each of those cells (the
// first n with 10n > distance - reach) depends on the reach and is kept apart, one table per
// reach. Only the first frame within reach matters: a cell that is empty then stays empty, since
// no holder is ever made on an empty cell.
struct Line {
  int count = 0;
  std::array<int, kRows - 1> cell{};
  std::array<int, kRows - 1> distance{};  // pixels from the origin to cell[i]
  int leave = 0;                          // motion phases until past the bounds
};

constexpr int first_within_reach(int distance, int reach) {
  return (distance - reach) / kCandySpeed + 1;  // distance > reach for every valid reach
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
        line.cell[line.count] = cell_of(cc, rr);
        line.distance[line.count] = dc != 0 ? (kColumnX[cc] - x) * dc : (kRowY[rr] - y) * dr;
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

// For one reach: for each line, the motion phases until the candy is within reach of cell[i].
using Arrivals = std::array<std::array<std::uint8_t, kRows - 1>, kCells * 4>;

// The tables of every valid reach, made once (about 100 bytes a line, 75 kB in all) on first use,
// so a chain at any reach costs what a chain at the game's own does.
const Arrivals& arrivals(int reach) {
  static const std::vector<Arrivals> tables = [] {
    std::vector<Arrivals> out(kMaxReach - kMinReach + 1);
    for (int t = kMinReach; t <= kMaxReach; ++t)
      for (std::size_t l = 0; l < kLines.size(); ++l)
        for (int i = 0; i < kLines[l].count; ++i)
          out[static_cast<std::size_t>(t - kMinReach)][l][static_cast<std::size_t>(i)] =
              static_cast<std::uint8_t>(first_within_reach(kLines[l].distance[i], t));
    return out;
  }();
  return tables[static_cast<std::size_t>(reach - kMinReach)];
}

// The contacts are played as events: each candy has at most one live event, the frame in which
// it comes within reach of the next cell on its line that holds a holder. Events wait in a ring of
// per-frame lists, each kept in creation order of the candies, which is the order the runtime
// visits them in a contact phase. A candy never waits more than 58 frames for its next cell (from
// the top row to the bottom one at the shortest reach), so a ring of 64 frames never wraps onto a
// live list. Every cell of a line lies beyond the reach at the candy's birth, so an event always
// falls in a later frame than the one that files it.
//
// When the sizes have reaches of their own, a holder made smaller changes its reach, and with it
// the frame in which each candy on its way to it comes within reach: those candies are filed
// again. Their old events stay in the ring and are passed over (each event carries the number of
// the filing it belongs to). A candy already within the new, wider reach meets the holder in this
// contact phase if it comes later in creation order than the candy that made the holder smaller,
// as the runtime would have it, and in the next one otherwise; a candy is never carried past a
// holder in between, since two reaches of at least 6 add up to more than a step.
constexpr int kRing = 64;
constexpr int kMaxCandies = 4 * kCells;
// Every filing of the chain: one per candy and cell it flies towards, and one for each time the
// holder it flies towards changes its reach (three at the most per cell).
constexpr int kMaxEvents = kMaxCandies * (kRows - 1) * 4;

static_assert(first_within_reach(kRowY[kRows - 1] - kRowY[0], kMinReach) < kRing);
static_assert(first_within_reach(kRowY[1] - kRowY[0], kMaxReach) >= 1);
static_assert(kRowY[2] - kRowY[1] > kMaxReach && kColumnX[1] - kColumnX[0] > kMaxReach);
static_assert(2 * kMinReach > kCandySpeed);
static_assert(kRowY[2] - kRowY[1] - kMaxReachSpread >= kCandySpeed);

// With one reach for every size (kPerSize false) no candy is ever filed again: its event is the
// candy itself, as cheap as the chain can be.
template <bool kPerSize>
struct Chain {
  static constexpr int kEvents = kPerSize ? kMaxEvents : kMaxCandies;

  Chain(Board& b, const Reach& r) : board(b) {
    for (int s = 1; s <= 4; ++s) by_size[static_cast<std::size_t>(s - 1)] = &arrivals(r.of(s));
    head.fill(-1);
  }

  Board& board;
  std::array<const Arrivals*, 4> by_size{};
  TapResult result;
  int candies = 0;
  int pending = 0;
  int last_frame = 0;
  int events = 0;
  std::array<int, kRing> head;
  std::array<int, kMaxCandies> line_of;
  std::array<int, kMaxCandies> birth;  // after frame f's motion a candy stands 10 (f - birth) px out
  std::array<int, kMaxCandies> target;
  std::array<int, kMaxCandies> filing;  // the candy's live event; -1 when it has none
  std::array<int, kEvents> candy_of;
  std::array<int, kEvents> link;

  int arrival(int candy, int i) const {
    const Line& line = kLines[static_cast<std::size_t>(line_of[candy])];
    int s = kPerSize ? board.size[static_cast<std::size_t>(line.cell[static_cast<std::size_t>(i)])]
                     : 1;
    return birth[candy] +
           (*by_size[static_cast<std::size_t>(s - 1)])[static_cast<std::size_t>(line_of[candy])]
                                                       [static_cast<std::size_t>(i)];
  }

  // Files the candy's event in `frame`'s list, in creation order among the candies there.
  void file(int candy, int frame) {
    int e = candy;
    if constexpr (kPerSize) {
      e = events++;
      candy_of[e] = candy;
      filing[candy] = e;
    }
    int* p = &head[frame & (kRing - 1)];
    while (*p != -1 && candy_of_event(*p) < candy) p = &link[*p];
    link[e] = *p;
    *p = e;
    ++pending;
  }

  int candy_of_event(int e) const {
    if constexpr (kPerSize) return candy_of[e];
    return e;
  }

  // Finds the candy's next cell with a holder, from index `from` on its line, and files its event.
  // With none left, the candy flies out of the room: it is destroyed in the step of the frame after
  // the motion that takes it past the bounds.
  void schedule(int candy, int from) {
    const Line& line = kLines[static_cast<std::size_t>(line_of[candy])];
    for (int i = from; i < line.count; ++i) {
      if (board.size[static_cast<std::size_t>(line.cell[static_cast<std::size_t>(i)])] == 0)
        continue;
      target[candy] = i;
      file(candy, arrival(candy, i));
      return;
    }
    if constexpr (kPerSize) filing[candy] = -1;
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

  // The holder on `cell` is one size smaller now (and still stands), in `frame`'s contact phase,
  // made so by candy `by`: the candies on their way to it come within its new reach at new times.
  void refile(int cell, int frame, int by) {
    for (int k = 0; k < candies; ++k) {
      if (filing[k] < 0 || k == by) continue;
      if (kLines[static_cast<std::size_t>(line_of[k])].cell[static_cast<std::size_t>(target[k])] !=
          cell)
        continue;
      --pending;  // its old event is passed over when its frame comes
      file(k, std::max(arrival(k, target[k]), k > by ? frame : frame + 1));
    }
  }

  void run() {
    for (int frame = 0; pending > 0; ++frame) {
      int& first = head[frame & (kRing - 1)];
      while (first != -1) {
        int e = first;
        first = link[e];
        int candy = candy_of_event(e);
        if constexpr (kPerSize)
          if (filing[candy] != e) continue;  // filed again since: a later event stands for it
        --pending;
        int cell = kLines[static_cast<std::size_t>(line_of[candy])]
                       .cell[static_cast<std::size_t>(target[candy])];
        int s = board.size[static_cast<std::size_t>(cell)];
        if (s == 0) {  // burst earlier in this frame or since the candy was filed: fly on
          schedule(candy, target[candy] + 1);
          continue;
        }
        if constexpr (kPerSize) filing[candy] = -1;
        last_frame = std::max(last_frame, frame);
        ++result.hits;
        result.points += kHitPoints;
        if (s != static_cast<int>(levels::PieceKind::medium_obj)) ++result.combo_hits;
        result.hit_cells |= std::uint64_t{1} << cell;
        board.size[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(s - 1);
        if (s == 1) {
          burst(cell, frame);  // its candies first move in the next frame
        } else if constexpr (kPerSize) {
          if (by_size[static_cast<std::size_t>(s - 1)] != by_size[static_cast<std::size_t>(s - 2)])
            refile(cell, frame, candy);
        }
      }
    }
  }
};

template <bool kPerSize>
TapResult play(Board& board, int cell, const Reach& reach) {
  Chain<kPerSize> chain(board, reach);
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

}  // namespace

TapResult play_tap_at(Board& board, int cell, const Reach& reach) {
  if (cell < 0 || cell >= kCells || !valid_reach(reach)) return {};
  return reach.uniform() ? play<false>(board, cell, reach) : play<true>(board, cell, reach);
}

TapResult play_tap(Board& board, int column, int row, const Reach& reach) {
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return {};
  return play_tap_at(board, cell_of(column, row), reach);
}

int phases_to_reach(int from, int to, int reach) {
  if (from < 0 || from >= kCells || to < 0 || to >= kCells || !valid_reach(reach)) return 0;
  for (int dir = 0; dir < 4; ++dir) {
    const Line& line = kLines[static_cast<std::size_t>(from * 4 + dir)];
    for (int i = 0; i < line.count; ++i)
      if (line.cell[i] == to) return arrivals(reach)[static_cast<std::size_t>(from * 4 + dir)][i];
  }
  return 0;
}

Play::Play(const Board& board, int candy_num, int touch, const Reach& reach)
    : board_(board), reach_(reach) {
  counters_.bursts_needed = candy_num;
  counters_.taps_left = touch;
  monitor();
}

TapResult Play::tap(int column, int row) {
  if (outcome_ != Outcome::playing) return {};
  int before = board_.at(column, row);
  TapResult r = play_tap(board_, column, row, reach_);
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
