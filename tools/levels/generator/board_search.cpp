/*
 * Both searches treat a board as a multiset of piece characters laid over the plan's cells, and
 * use the judge's score as a cost where 0 means the plan is kept. One starts from a shuffled
 * layout and walks by swaps, which leave the piece counts untouched. The other starts from an
 * existing board and changes an exact number of its cells. Randomness comes only from the seed
 * passed in, and the final check runs only on boards that already score 0. Both poll the optional
 * stop flag once per round and give up with no board.
 */
#include "tools/levels/generator/board_search.h"

#include <algorithm>
#include <random>

#include "tools/levels/solver/rules.h"

namespace generator {

namespace {

// The cells of a plan's six rows, as indices into Grid::cell.
std::vector<int> board_cells(const LevelPlan& plan) {
  std::vector<int> cells;
  for (int r = plan.first_row; r < plan.first_row + kBoardRows; ++r)
    for (int c = 0; c < kColumns; ++c) cells.push_back(r * kColumns + c);
  return cells;
}

// One character per piece, grouped by kind, so that pieces can be taken out one by one, shuffled
// and counted.
std::vector<char> pieces_of(const Counts& c) {
  std::vector<char> v;
  v.insert(v.end(), static_cast<std::size_t>(c.little), '1');
  v.insert(v.end(), static_cast<std::size_t>(c.medium), '2');
  v.insert(v.end(), static_cast<std::size_t>(c.big), '3');
  v.insert(v.end(), static_cast<std::size_t>(c.verybig), '4');
  v.insert(v.end(), static_cast<std::size_t>(c.no_obj), '#');
  return v;
}

struct Layout {
  Grid grid;
  std::vector<int> movable;  // cells whose piece a swap may move
};

// A random board with the planned pieces: the fixed cells and the no_obj mask first, the rest
// shuffled over the free cells.
Layout random_layout(const LevelPlan& plan, std::mt19937_64& rng) {
  Layout out;
  std::vector<char> left = pieces_of(plan.counts);
  // Removes a single piece of that kind; when none is left the pool stays as it is.
  auto take = [&](char ch) {
    auto it = std::find(left.begin(), left.end(), ch);
    if (it != left.end()) left.erase(it);
  };
  std::vector<bool> fixed(out.grid.cell.size(), false);
  for (auto [cell, ch] : plan.fixed_cells) {
    out.grid.cell[static_cast<std::size_t>(cell)] = ch;
    fixed[static_cast<std::size_t>(cell)] = true;
    take(ch);
  }
  // A fixed cell wins over the mask. Each masked cell uses up one '#' of the pool, so the shuffle
  // does not lay it a second time.
  if (plan.no_obj_mask)
    for (int cell : board_cells(plan))
      if (!fixed[static_cast<std::size_t>(cell)] &&
          plan.no_obj_mask->cell[static_cast<std::size_t>(cell)] == '#') {
        out.grid.cell[static_cast<std::size_t>(cell)] = '#';
        fixed[static_cast<std::size_t>(cell)] = true;
        take('#');
      }
  std::shuffle(left.begin(), left.end(), rng);
  std::size_t k = 0;
  for (int cell : board_cells(plan))
    if (!fixed[static_cast<std::size_t>(cell)]) {
      // If the pool runs out before the cells do, the rest become '#'; pieces beyond the number of
      // free cells are dropped.
      out.grid.cell[static_cast<std::size_t>(cell)] = k < left.size() ? left[k++] : '#';
      out.movable.push_back(cell);
    }
  return out;
}

}  // namespace

std::uint64_t level_seed(std::uint64_t seed, int level, int attempt) {
  // seed_seq keeps 32 bits of each value, so the 64-bit seed goes in as two halves.
  std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                    static_cast<std::uint32_t>(level), static_cast<std::uint32_t>(attempt)};
  std::array<std::uint32_t, 2> out{};
  seq.generate(out.begin(), out.end());
  // Widened before the shift, as shifting a 32-bit value by 32 is undefined.
  return (std::uint64_t{out[0]} << 32) | out[1];
}

std::optional<Grid> search_board(const LevelPlan& plan, const std::vector<Companion>& companions,
                                 const FinalCheck& final_check, std::uint64_t seed, int max_steps,
                                 const std::atomic<bool>* stop, std::optional<ShapeFault>* fault) {
  std::mt19937_64 rng(seed);
  Layout layout = random_layout(plan, rng);
  int now = judge_with(plan, companions, layout.grid).score();
  int best = now;
  int stale = 0;
  for (int step = 0; step < max_steps; ++step) {
    // A stopped search leaves `fault` as it was.
    if (stop && stop->load(std::memory_order_relaxed)) return std::nullopt;
    best = std::min(best, now);
    if (now == 0) {
      std::optional<ShapeFault> broken;
      if (final_check) {
        broken = final_check(plan, layout.grid);
        for (std::size_t i = 0; i < companions.size() && !broken; ++i)
          broken = final_check(companions[i].plan, companions[i].make(layout.grid));
      }
      if (!broken) return layout.grid;
      if (fault) *fault = broken;
      // With 1 instead of 0, the refused board is not checked again while it stands, and a swap to
      // a board scoring 1 is accepted too.
      now = 1;  // keeps the plan but not the final check: search on from here
    }
    // Counts swaps since the last gain, both those undone and those that kept the score. The
    // restart goes back to the loop's top, so a new layout that already scores 0 is checked before
    // a swap can alter it.
    if (stale > 300) {
      layout = random_layout(plan, rng);
      now = judge_with(plan, companions, layout.grid).score();
      stale = 0;
      continue;
    }
    // Tested after the zero check, so a board with no free cells can still be returned.
    if (layout.movable.size() < 2) return std::nullopt;
    int a = layout.movable[rng() % layout.movable.size()];
    int b = layout.movable[rng() % layout.movable.size()];
    char& ca = layout.grid.cell[static_cast<std::size_t>(a)];
    char& cb = layout.grid.cell[static_cast<std::size_t>(b)];
    // Also covers a == b. Such a draw uses up a step but is neither judged nor counted as stale.
    if (ca == cb) continue;
    std::swap(ca, cb);
    int next = judge_with(plan, companions, layout.grid).score();
    // Equal scores are accepted so the search can cross plateaus: from 5, a swap to 5 stays and
    // adds one to `stale`, while a swap to 4 resets it.
    if (next <= now) {
      stale = next < now ? 0 : stale + 1;
      now = next;
    } else {
      std::swap(ca, cb);
      ++stale;
    }
  }
  // A fault left by the final check takes precedence over this general one.
  if (fault && !*fault)
    *fault = ShapeFault{plan.level, fewest_statement(plan) + " and the layout rules",
                        std::to_string(solver::kContactReach),
                        "no board searched keeps them (the nearest " + std::to_string(best) +
                            " off)"};
  return std::nullopt;
}

std::optional<Grid> search_near_twin(const LevelPlan& plan, const Grid& twin,
                                     const FinalCheck& final_check, std::uint64_t seed,
                                     int max_tries, const std::atomic<bool>* stop) {
  std::mt19937_64 rng(seed);
  std::vector<int> cells = board_cells(plan);
  Counts from = counts_of(twin);
  std::vector<char> have = pieces_of(from), want = pieces_of(plan.counts);
  // The kinds the twin has too many of, and those it has too few of.
  std::vector<char> surplus, deficit;
  for (char ch : {'1', '2', '3', '4', '#'}) {
    auto n_have = std::count(have.begin(), have.end(), ch);
    auto n_want = std::count(want.begin(), want.end(), ch);
    for (auto k = n_want; k < n_have; ++k) surplus.push_back(ch);
    for (auto k = n_have; k < n_want; ++k) deficit.push_back(ch);
  }
  // Each surplus piece replaced makes one cell differ. With a distance of 6 and two '1's to become
  // '2's, 4 more cells must differ.
  int spare = plan.twin_distance - static_cast<int>(surplus.size());
  // Below 0, the counts alone need more changes than allowed. Exactly 1 is impossible, because no
  // single cell can change while the counts stay the same.
  if (spare < 0 || spare == 1) return std::nullopt;
  for (int attempt = 0; attempt < max_tries; ++attempt) {
    if (stop && stop->load(std::memory_order_relaxed)) return std::nullopt;
    Grid g = twin;
    std::vector<bool> changed(g.cell.size(), false);
    std::shuffle(deficit.begin(), deficit.end(), rng);
    std::shuffle(cells.begin(), cells.end(), rng);
    std::vector<char> to_take = surplus;
    std::size_t next = 0;
    for (int cell : cells) {
      auto it = std::find(to_take.begin(), to_take.end(), g.cell[static_cast<std::size_t>(cell)]);
      if (it == to_take.end()) continue;
      to_take.erase(it);
      // No kind is in both lists, so the new piece always differs from the twin's. This relies on
      // both counts having the same total, one deficit piece for each surplus one.
      g.cell[static_cast<std::size_t>(cell)] = deficit[next++];
      changed[static_cast<std::size_t>(cell)] = true;
    }
    // Trade pieces between unchanged cells, two or three at a time, until `spare` more differ.
    int more = spare;
    std::shuffle(cells.begin(), cells.end(), rng);
    // Open cells still hold the twin's pieces. Cells leave the list once traded, so a later trade
    // cannot restore them.
    std::vector<int> open;
    for (int cell : cells)
      if (!changed[static_cast<std::size_t>(cell)]) open.push_back(cell);
    bool stuck = false;
    while (more > 0 && !stuck) {
      // An odd remainder takes one group of three first, then pairs: 5 goes as 3 + 2.
      int group = (more % 2 == 1) ? 3 : 2;
      // Cleared by a successful trade, which also ends the scans; if it stays set, no trade is
      // left.
      stuck = true;
      for (std::size_t i = 0; i + 1 < open.size() && stuck; ++i)
        for (std::size_t j = i + 1; j < open.size() && stuck; ++j) {
          char a = g.cell[static_cast<std::size_t>(open[i])], b = g.cell[static_cast<std::size_t>(open[j])];
          if (a == b) continue;
          if (group == 2) {
            std::swap(g.cell[static_cast<std::size_t>(open[i])], g.cell[static_cast<std::size_t>(open[j])]);
            // The higher index is erased first, so the lower one still points at its cell.
            open.erase(open.begin() + static_cast<long>(j));
            open.erase(open.begin() + static_cast<long>(i));
            more -= 2, stuck = false;
            break;
          }
          for (std::size_t k = j + 1; k < open.size() && stuck; ++k) {
            char c = g.cell[static_cast<std::size_t>(open[k])];
            // All three kinds must differ: rotating 1, 1, 2 gives 1, 2, 1, which leaves the first
            // cell unchanged.
            if (c == a || c == b) continue;
            g.cell[static_cast<std::size_t>(open[i])] = b;
            g.cell[static_cast<std::size_t>(open[j])] = c;
            g.cell[static_cast<std::size_t>(open[k])] = a;
            open.erase(open.begin() + static_cast<long>(k));
            open.erase(open.begin() + static_cast<long>(j));
            open.erase(open.begin() + static_cast<long>(i));
            more -= 3, stuck = false;
          }
        }
    }
    // The distance must be met exactly, so a stuck attempt is dropped and the next starts again
    // from the twin.
    if (more != 0) continue;
    if (judge(plan, g).score() == 0 && (!final_check || !final_check(plan, g))) return g;
  }
  return std::nullopt;
}

}  // namespace generator
