#include "tools/levels/solver/solve.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "tools/levels/solver/chain.h"
#include "tools/levels/solver/lower_bound.h"
#include "tools/levels/solver/parallel.h"

namespace solver {

namespace {

// Boards from which no win is possible within a number of taps, shared by all threads. A board
// that loses within n taps loses within fewer, so each keeps the largest n seen.
class LossTable {
 public:
  int known_loss(const BoardKey& k) {
    Shard& s = shard(k);
    std::lock_guard lock(s.mutex);
    auto it = s.map.find(k);
    return it == s.map.end() ? -1 : it->second;
  }
  void store(const BoardKey& k, int taps) {
    Shard& s = shard(k);
    std::lock_guard lock(s.mutex);
    auto [it, fresh] = s.map.try_emplace(k, static_cast<std::int8_t>(taps));
    if (!fresh && it->second < taps) it->second = static_cast<std::int8_t>(taps);
  }

 private:
  struct Shard {
    std::mutex mutex;
    std::unordered_map<BoardKey, std::int8_t, BoardKeyHash> map;
  };
  Shard& shard(const BoardKey& k) { return shards_[BoardKeyHash{}(k) >> 56]; }
  std::array<Shard, 256> shards_;
};

// A set of boards with a cheap reset, for the blocks tried from one board.
class BoardSet {
 public:
  BoardSet() : slots_(1024) {}
  void clear() {
    if (++stamp_ == 0) {
      for (Slot& s : slots_) s.stamp = 0;
      stamp_ = 1;
    }
    used_ = 0;
  }
  bool insert(const BoardKey& k) {
    if (2 * (used_ + 1) > slots_.size()) grow();
    return place(k);
  }

 private:
  struct Slot {
    BoardKey key;
    std::uint32_t stamp = 0;
  };
  bool place(const BoardKey& k) {
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = BoardKeyHash{}(k) & mask;; i = (i + 1) & mask) {
      Slot& s = slots_[i];
      if (s.stamp != stamp_) {
        s.key = k;
        s.stamp = stamp_;
        ++used_;
        return true;
      }
      if (s.key == k) return false;
    }
  }
  void grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.size() * 2, Slot{});
    std::uint32_t was = stamp_;
    stamp_ = 1;
    used_ = 0;
    for (const Slot& s : old)
      if (s.stamp == was) place(s.key);
  }
  std::vector<Slot> slots_;
  std::uint32_t stamp_ = 1;
  std::size_t used_ = 0;
};

// One block: the holder tapped to a burst, and the board just before that tap (the smaller-making
// taps of the block already made).
struct Block {
  int cell = 0;
  Board before_burst;
};

struct Node {
  Board board;
  int shrinks = 0;
  std::uint64_t shrunk = 0;  // cells other than the burst cell made smaller in this block
};

// What one thread needs: a set and a stack per depth of the search.
// A block found from a board, waiting to be followed.
struct Move {
  Board after;
  Board before;
  int taps = 0;
  int cell = 0;
};

// Blocks that leave fewer holders standing are followed first: that is where a win tends to lie.
void order_moves(std::vector<Move>& moves) {
  std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) {
    return a.after.holders() < b.after.holders();
  });
}

struct Worker {
  explicit Worker(int depth)
      : seen(static_cast<std::size_t>(depth) + 2), stack(static_cast<std::size_t>(depth) + 2),
        moves(static_cast<std::size_t>(depth) + 2) {}
  std::vector<BoardSet> seen;
  std::vector<std::vector<Node>> stack;
  std::vector<std::vector<Move>> moves;
  std::uint64_t chains = 0;
};

// A share of one holder's blocks (see Search::for_each_block). Kept outside the class: a default
// argument of a member cannot use the default member initializers of a class nested in it.
struct Share {
  int first = -1;
  std::uint64_t barred = 0;
  bool only_bare = false;
};

class Search {
 public:
  Search(const Board& start, int keep, int threads, int max_taps, const Reach& reach)
      : start_(start), keep_(keep), threads_(threads), max_taps_(max_taps), reach_(reach) {}

  // Every block from `board` that bursts `cell` within `budget` taps, in a fixed order. `visit`
  // gets the board after the chain, the block's taps and the board before its burst; it returns
  // true to stop.
  //
  // A share of them can be asked for instead (`part`), to spread one holder's blocks over threads:
  // those whose first smaller-making tap, in the order they are grown, is on `part.first`, with
  // no tap on the cells of `part.barred` (the blocks that belong to an earlier share); or, with
  // `part.only_bare`, the block of the burst alone.
  template <class Visit>
  bool for_each_block(Worker& w, int depth, const Board& board, int cell, int budget,
                      Visit&& visit, const Share& part = {}) {
    int cost = board.size[cell];
    if (cost > budget) return false;
    BoardSet& seen = w.seen[depth];
    std::vector<Node>& stack = w.stack[depth];
    seen.clear();
    stack.clear();
    Node base{board, 0, 0};
    base.board.size[cell] = 1;
    if (part.first >= 0) {
      if (cost + 1 > budget || base.board.size[part.first] < 2) return false;
      --base.board.size[part.first];
      base.shrinks = 1;
      base.shrunk = std::uint64_t{1} << part.first;
    }
    seen.insert(key_of(base.board));
    stack.push_back(base);
    while (!stack.empty()) {
      Node node = stack.back();
      stack.pop_back();
      Board after = node.board;
      TapResult r = play_tap_at(after, cell, reach_);
      ++w.chains;
      if ((node.shrunk & ~r.hit_cells) == 0 && visit(after, cost + node.shrinks, node.board))
        return true;
      if (cost + node.shrinks + 1 > budget || part.only_bare) continue;
      for (std::uint64_t h = r.hit_cells & ~part.barred; h; h &= h - 1) {
        int y = std::countr_zero(h);
        if (node.board.size[y] < 2) continue;
        Node child = node;
        --child.board.size[y];
        ++child.shrinks;
        child.shrunk |= std::uint64_t{1} << y;
        if (seen.insert(key_of(child.board))) stack.push_back(child);
      }
    }
    return false;
  }

  // True when some play of at most `budget` taps wins from `board` (at rest, not yet won). On a
  // win, `path` gets the blocks from the last to the first.
  bool win_within(Worker& w, int depth, const Board& board, int budget, std::vector<Block>& path,
                  int item) {
    if (lost_to_abort(item)) return false;
    if (keep_ == 0) {
      std::vector<std::uint64_t> parts = groups(board);
      if (parts.size() > 1) return win_by_groups(w, depth, board, parts, budget, path, item);
    }
    for (std::uint64_t occ = board.occupied(); occ; occ &= occ - 1) {
      int cell = std::countr_zero(occ);
      bool won = for_each_block(
          w, depth, board, cell, budget, [&](const Board& after, int taps, const Board& before) {
            if (lost_to_abort(item)) return true;
            if (try_board(w, depth + 1, after, budget - taps, path, item)) {
              path.push_back({cell, before});
              return true;
            }
            return false;
          });
      if (won) return !lost_to_abort(item);
    }
    return false;
  }

  // With every holder to burst, groups that no candy links are played apart: no chain of one ever
  // touches another, so the fewest taps of the board are the sum of the groups' fewest, each found
  // on its own (and kept in the table, where it serves every board that holds that group).
  bool win_by_groups(Worker& w, int depth, const Board& board, std::vector<std::uint64_t>& parts,
                     int budget, std::vector<Block>& path, int item) {
    std::vector<Board> boards;
    std::vector<int> bounds;
    int rest_bound = 0;
    for (std::uint64_t mask : parts) {
      Board part;
      for (std::uint64_t m = mask; m; m &= m - 1) {
        int cell = std::countr_zero(m);
        part.size[cell] = board.size[cell];
      }
      boards.push_back(part);
      bounds.push_back(lower_bound(part, 0));
      rest_bound += bounds.back();
    }
    std::vector<std::vector<Block>> paths(boards.size());
    int left = budget;
    for (std::size_t i = 0; i < boards.size(); ++i) {
      rest_bound -= bounds[i];
      int cap = left - rest_bound;
      int from = std::max(bounds[i], table_.known_loss(key_of(boards[i])) + 1);
      int fewest = -1;
      for (int b = from; b <= cap && fewest < 0; ++b)
        if (try_board(w, depth, boards[i], b, paths[i], item)) fewest = b;
      if (fewest < 0 || lost_to_abort(item)) return false;
      left -= fewest;
    }
    for (std::size_t i = boards.size(); i-- > 0;)
      path.insert(path.end(), paths[i].begin(), paths[i].end());
    return true;
  }

  // Whether a board after a block is worth a search within `budget` taps: a win, or a board from
  // which the lower bound and the table of losses leave a win possible.
  bool promising(const Board& after, int budget) {
    int standing = after.holders();
    if (standing == keep_) return true;
    if (standing < keep_ || budget <= 0 || lower_bound(after, keep_) > budget) return false;
    return table_.known_loss(key_of(after)) < budget;
  }

  // The test of one board after a block: a win, a loss, or a search of what follows.
  bool try_board(Worker& w, int depth, const Board& after, int budget, std::vector<Block>& path,
                 int item) {
    int standing = after.holders();
    if (standing == keep_) return true;
    if (standing < keep_ || budget <= 0) return false;
    if (lower_bound(after, keep_) > budget) return false;
    BoardKey k = key_of(after);
    if (table_.known_loss(k) >= budget) return false;
    if (win_within(w, depth, after, budget, path, item)) return true;
    if (!lost_to_abort(item)) table_.store(k, budget);
    return false;
  }

  // A search of a later block than one that has already won is given up; what it found is not
  // kept, and its losses are not stored, since they may be cut short.
  bool lost_to_abort(int item) const {
    return item > best_item_.load(std::memory_order_relaxed);
  }

  // One round: is there a win within `limit` taps? The first blocks of the plays are shared out
  // among the threads as items, split a block deeper while there are too few of them to keep
  // every thread busy. Items are listed in the order a single thread would search them, and the
  // win kept is the one of the earliest item, so the play found does not depend on timing.
  bool round(int limit, std::vector<Block>& found) {
    struct Item {
      Board after;
      int budget;
      std::vector<Block> blocks;  // first to last
    };
    // The blocks from the start, in shares: for each holder to burst, the burst alone, then one
    // share per holder its chain hits (the blocks whose first smaller-making tap is there). Every
    // block lies in exactly one share, since a block's taps can always be grown starting with the
    // lowest of its cells that the bare chain hits.
    struct Task {
      int cell;
      Share part;
    };
    std::vector<Task> tasks;
    for (std::uint64_t occ = start_.occupied(); occ; occ &= occ - 1) {
      int cell = std::countr_zero(occ);
      if (start_.size[cell] > limit) continue;
      Board bare = start_;
      bare.size[cell] = 1;
      std::uint64_t hits = play_tap_at(bare, cell, reach_).hit_cells;
      tasks.push_back({cell, {-1, 0, true}});
      for (std::uint64_t h = hits; h; h &= h - 1) {
        int y = std::countr_zero(h);
        tasks.push_back({cell, {y, hits & ((std::uint64_t{1} << y) - 1), false}});
      }
    }
    std::vector<std::vector<Item>> shares(tasks.size());
    parallel_for(tasks.size(), [&](Worker& w, std::size_t t) {
      int cell = tasks[t].cell;
      for_each_block(
          w, 0, start_, cell, limit,
          [&](const Board& after, int taps, const Board& before) {
            if (promising(after, limit - taps))
              shares[t].push_back({after, limit - taps, {{cell, before}}});
            return false;
          },
          tasks[t].part);
    });
    std::vector<Item> items;
    for (auto& share : shares)
      for (Item& item : share) items.push_back(std::move(item));
    // Boards with fewer holders standing are searched first: a win, when there is one, tends to
    // lie there, and every item before the winning one has to be searched to its end.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      return a.after.holders() < b.after.holders();
    });
    // The items at the front, where the win usually lies and every item before it must be
    // searched to its end, are split a block further, in place, so that the search of the winning
    // item is shared out too.
    const std::size_t front = 32;
    for (int pass = 0; pass < 2 && limit >= 4; ++pass) {
      std::vector<std::vector<Item>> split(items.size());
      parallel_for(items.size(), [&](Worker& w, std::size_t i) {
        Item& item = items[i];
        if (i >= front || item.after.holders() <= keep_ || item.budget <= 0 ||
            lower_bound(item.after, keep_) > item.budget) {
          split[i].push_back(std::move(item));
          return;
        }
        std::vector<Move>& moves = w.moves[0];
        moves.clear();
        for (std::uint64_t occ = item.after.occupied(); occ; occ &= occ - 1) {
          int cell = std::countr_zero(occ);
          for_each_block(w, 0, item.after, cell, item.budget,
                         [&](const Board& after, int taps, const Board& before) {
                           moves.push_back({after, before, taps, cell});
                           return false;
                         });
        }
        order_moves(moves);
        for (const Move& m : moves) {
          Item child{m.after, item.budget - m.taps, item.blocks};
          child.blocks.push_back({m.cell, m.before});
          split[i].push_back(std::move(child));
        }
      });
      items.clear();
      for (auto& part : split)
        for (Item& item : part) items.push_back(std::move(item));
    }

    best_item_ = INT_MAX;
    std::vector<std::vector<Block>> paths(items.size());
    parallel_for(items.size(), [&](Worker& w, std::size_t i) {
      int item = static_cast<int>(i);
      if (lost_to_abort(item)) return;
      const Item& it = items[i];
      std::vector<Block> path;
      int depth = static_cast<int>(it.blocks.size());
      if (try_board(w, depth, it.after, it.budget, path, item) && !lost_to_abort(item)) {
        path.insert(path.end(), it.blocks.rbegin(), it.blocks.rend());
        paths[i] = std::move(path);
        int best = best_item_.load();
        while (item < best && !best_item_.compare_exchange_weak(best, item)) {
        }
      }
    });
    int best = best_item_.load();
    if (best == INT_MAX) return false;
    found = std::move(paths[static_cast<std::size_t>(best)]);
    return true;
  }

  std::uint64_t chains() const { return chains_.load(); }

  // Runs body(worker, i) for i in [0, n) on the search's threads, each index once.
  template <class Body>
  void parallel_for(std::size_t n, Body&& body) {
    if (n < 64) {  // not worth starting threads for
      Worker w(max_taps_);
      for (std::size_t i = 0; i < n; ++i) body(w, i);
      chains_ += w.chains;
      return;
    }
    std::atomic<std::size_t> next{0};
    auto work = [&] {
      Worker w(max_taps_);
      for (std::size_t i = next.fetch_add(1); i < n; i = next.fetch_add(1)) body(w, i);
      chains_ += w.chains;
    };
    int count = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(threads_), n));
    std::vector<std::thread> pool;
    for (int t = 1; t < count; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
  }

 private:
  Board start_;
  int keep_;
  int threads_;
  int max_taps_;
  Reach reach_;
  LossTable table_;
  std::atomic<int> best_item_{INT_MAX};
  std::atomic<std::uint64_t> chains_{0};
};

std::vector<Tap> taps_of(const std::vector<Block>& blocks, const Board& start, const Reach& reach) {
  std::vector<Tap> taps;
  Board board = start;
  for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
    const Block& b = *it;
    for (int cell = 0; cell < kCells; ++cell)
      for (int s = board.size[cell]; s > b.before_burst.size[cell]; --s)
        taps.push_back({column_of(cell), row_of(cell)});
    board = b.before_burst;
    taps.push_back({column_of(b.cell), row_of(b.cell)});
    play_tap_at(board, b.cell, reach);
  }
  return taps;
}

}  // namespace

SolveResult solve(const Board& board, int candy_num, const SolveOptions& options) {
  SolveResult result;
  int keep = board.holders() - candy_num;
  if (keep < 0 || !valid_reach(options.reach)) return result;
  if (keep == board.holders()) {
    result.fewest = 0;
    return result;
  }
  Search search(board, keep, thread_count(options.threads), options.max_taps, options.reach);
  for (int limit = std::max(1, lower_bound(board, keep)); limit <= options.max_taps; ++limit) {
    std::vector<Block> blocks;
    if (search.round(limit, blocks)) {
      result.sequence = taps_of(blocks, board, options.reach);
      result.fewest = static_cast<int>(result.sequence.size());
      break;
    }
  }
  result.chains = search.chains();
  return result;
}

bool prove_none(const Board& board, int candy_num, int taps, int threads, const Reach& reach) {
  if (!valid_reach(reach)) return false;  // nothing is proven about a reach the model has not
  SolveOptions options;
  options.max_taps = taps;
  options.threads = threads;
  options.reach = reach;
  return !solve(board, candy_num, options).fewest.has_value();
}

}  // namespace solver
