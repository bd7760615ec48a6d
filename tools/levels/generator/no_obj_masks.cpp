/*
 * Draws a target count for each cell, then builds one mask per open board to meet those targets.
 * plan_no_obj_masks tallies the kept boards in freq, and plan_cell_counts turns that tally into
 * want. A greedy fill and then random swaps drive freq toward want. All draws come from the one
 * generator passed in, so their order decides the result for a given seed. A failure returns false
 * with a message in error; the last check runs after the masks are stored in the plans, so they
 * can be set even then.
 */
#include "tools/levels/generator/no_obj_masks.h"

#include <algorithm>
#include <cmath>

namespace generator {

namespace {

constexpr int kRowsWithFour = 7;
constexpr int kWideLevel = 319, kWideColumn = 4;
constexpr int kFewestPerCell = 13, kMostPerCell = 25;

using CellCounts = std::array<int, kColumns * kRows>;

// How many boards hold a no_obj on each cell of rows 1-6, planned before any mask: a spread over
// 13-25 like that of boards made by hand, some cells at each end, adding up to the no_obj of the
// pack. `kept` is what the boards kept already put on each cell.
bool plan_cell_counts(const CellCounts& kept, int open_boards, int total, std::mt19937_64& rng,
                      CellCounts& want, std::string& error) {
  std::vector<int> cells;
  for (int r = 1; r <= kBoardRows; ++r)
    for (int c = 0; c < kColumns; ++c) cells.push_back(r * kColumns + c);
  // A target cannot fall below what the kept boards already put on the cell, nor exceed that plus
  // one for each open board: with 10 kept and 12 open, it lies between 13 and 22.
  auto low = [&](int cell) { return std::max(kFewestPerCell, kept[static_cast<std::size_t>(cell)]); };
  auto high = [&](int cell) {
    return std::min(kMostPerCell, kept[static_cast<std::size_t>(cell)] + open_boards);
  };
  std::normal_distribution<double> spread(static_cast<double>(total) / static_cast<double>(cells.size()), 3.5);
  want.fill(0);
  for (int cell : cells)
    want[static_cast<std::size_t>(cell)] =
        std::clamp(static_cast<int>(std::lround(spread(rng))), low(cell), high(cell));
  // One cell at each end for certain, the rest moved a step at a time until they add up.
  std::shuffle(cells.begin(), cells.end(), rng);
  // The list was just shuffled, so these are two different cells picked at random.
  const int at_low = cells[0], at_high = cells[1];
  if (low(at_low) != kFewestPerCell || high(at_high) != kMostPerCell) {
    error = "the popcorn pack's kept boards leave no cell free to hold a no_obj in 13 or in 25 boards";
    return false;
  }
  want[static_cast<std::size_t>(at_low)] = kFewestPerCell;
  want[static_cast<std::size_t>(at_high)] = kMostPerCell;
  int sum = 0;
  for (int cell : cells) sum += want[static_cast<std::size_t>(cell)];
  // A pass moves one cell by at most one, and changes nothing when that cell is at its bound; the
  // guard ends the loop when the total stays out of reach.
  for (int guard = 0; sum != total && guard < 100000; ++guard) {
    // Starting at index 2 keeps the two cells pinned to the extremes out of the adjustment.
    int cell = cells[2 + rng() % (cells.size() - 2)];
    int& w = want[static_cast<std::size_t>(cell)];
    if (sum < total && w < high(cell)) ++w, ++sum;
    else if (sum > total && w > low(cell)) --w, --sum;
  }
  if (sum != total) {
    error = "the popcorn pack's " + std::to_string(total) +
            " no_obj cannot lie on every cell 13 to 25 times";
    return false;
  }
  return true;
}

}  // namespace

bool plan_no_obj_masks(std::vector<LevelPlan>& plans, const std::map<int, Known>& known,
                       std::mt19937_64& rng, std::string& error) {
  CellCounts freq{};
  int rows_with_four = 0;
  int total = 0;
  std::vector<LevelPlan*> open;
  for (LevelPlan& p : plans) {
    total += p.counts.no_obj;
    auto it = known.find(p.level);
    // A board with a known grid only adds to the tallies and is never given a mask.
    if (it == known.end() || !it->second.grid) {
      if (p.source == Source::generated) open.push_back(&p);
      continue;
    }
    const Grid& g = *it->second.grid;
    for (std::size_t i = 0; i < g.cell.size(); ++i) freq[i] += g.cell[i] == '#';
    for (int r = 0; r < kRows; ++r) {
      int n = 0;
      for (int c = 0; c < kColumns; ++c) n += g.at(c, r) == '#';
      rows_with_four += n == 4;
    }
  }
  CellCounts want{};
  if (!plan_cell_counts(freq, static_cast<int>(open.size()), total, rng, want, error)) return false;

  // Which boards get a row of four: levels with at least four no_obj, drawn at random.
  std::vector<LevelPlan*> can_have_four;
  for (LevelPlan* p : open)
    if (p->counts.no_obj >= 4 && p->level != kWideLevel) can_have_four.push_back(p);
  std::shuffle(can_have_four.begin(), can_have_four.end(), rng);
  // Rows of four on kept boards count toward the seven: with two there already, five open boards
  // are drawn.
  int need = kRowsWithFour - rows_with_four;
  if (need < 0 || need > static_cast<int>(can_have_four.size())) {
    error = "the popcorn pack cannot have exactly seven rows with four no_obj";
    return false;
  }
  std::map<int, int> four_row;  // level -> its row of four
  for (int k = 0; k < need; ++k)
    four_row[can_have_four[static_cast<std::size_t>(k)]->level] =
        1 + static_cast<int>(rng() % kBoardRows);
  // The limit of 3 elsewhere keeps an unplanned row of four from appearing during the fill.
  auto row_limit = [&](const LevelPlan& p, int r) {
    auto it = four_row.find(p.level);
    return it != four_row.end() && it->second == r ? 4 : 3;
  };
  auto column_limit = [&](const LevelPlan& p, int c) {
    return p.level == kWideLevel && c == kWideColumn ? 5 : 4;
  };

  // Each board in turn takes the cells furthest behind their planned count for the boards left.
  std::shuffle(open.begin(), open.end(), rng);
  // masks[b] belongs to open[b], so open must keep its order from here on.
  std::vector<Grid> masks(open.size());
  int boards_left = static_cast<int>(open.size());
  for (std::size_t b = 0; b < open.size(); ++b, --boards_left) {
    LevelPlan& p = *open[b];
    Grid& mask = masks[b];
    std::array<int, kRows> in_row{};
    std::array<int, kColumns> in_column{};
    int placed = 0;
    auto put = [&](int c, int r) {
      mask.at(c, r) = '#';
      ++in_row[static_cast<std::size_t>(r)], ++in_column[static_cast<std::size_t>(c)], ++placed;
    };
    // Five of the six rows are filled before the greedy loop, which by itself might leave this
    // column short of five.
    if (p.level == kWideLevel) {
      int skip = p.first_row + static_cast<int>(rng() % kBoardRows);
      for (int r = p.first_row; r < p.first_row + kBoardRows; ++r)
        if (r != skip) put(kWideColumn, r);
    }
    // Leaving out one column gives the planned row its four no_obj up front; the row limit only
    // caps a row and would not bring it to four.
    if (auto it = four_row.find(p.level); it != four_row.end()) {
      int skip = static_cast<int>(rng() % kColumns);
      for (int c = 0; c < kColumns; ++c)
        if (c != skip && mask.at(c, it->second) != '#') put(c, it->second);
    }
    while (placed < p.counts.no_obj) {
      int best = -1;
      double best_need = -1e9;
      std::uint64_t best_tie = 0;
      for (int r = p.first_row; r < p.first_row + kBoardRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
          if (mask.at(c, r) == '#') continue;
          if (in_row[static_cast<std::size_t>(r)] + 1 > row_limit(p, r)) continue;
          if (in_column[static_cast<std::size_t>(c)] + 1 > column_limit(p, c)) continue;
          std::size_t cell = static_cast<std::size_t>(r * kColumns + c);
          // The divisor is the same for every cell of a board, so the ranking follows want minus
          // freq: 20 wanted, 12 placed and 4 boards left give 2. A cell past its target goes
          // negative but can still be chosen.
          double behind = static_cast<double>(want[cell] - freq[cell]) / boards_left;
          // Drawn for each eligible cell, not just on ties, so a change to the tests above shifts
          // every later draw. Among equal needs the smallest draw wins.
          std::uint64_t tie = rng();
          if (behind > best_need || (behind == best_need && tie < best_tie))
            best = static_cast<int>(cell), best_need = behind, best_tie = tie;
        }
      if (best < 0) {
        error = "level " + std::to_string(p.level) + ": no room for its no_obj";
        return false;
      }
      put(best % kColumns, best / kColumns);
    }
    // freq takes in a board only once its mask is complete; until then the mask itself keeps a
    // cell from being picked twice.
    for (std::size_t i = 0; i < mask.cell.size(); ++i) freq[i] += mask.cell[i] == '#';
  }

  // Then no_obj move from a cell ahead of its count to one behind, within one board, where the
  // board's rows and columns allow, until every cell has its count.
  auto fits = [&](const LevelPlan& p, const Grid& m) {
    for (int r = 0; r < kRows; ++r) {
      int n = 0;
      for (int c = 0; c < kColumns; ++c) n += m.at(c, r) == '#';
      // The second test makes a limit of 4 a demand as well: a planned row of four may not drop to
      // three through a swap.
      if (n > row_limit(p, r) || (n == 4) != (row_limit(p, r) == 4)) return false;
    }
    for (int c = 0; c < kColumns; ++c) {
      int n = 0;
      for (int r = 0; r < kRows; ++r) n += m.at(c, r) == '#';
      // Likewise the column allowed five no_obj must keep exactly five.
      if (n > column_limit(p, c) || (n == 5) != (column_limit(p, c) == 5)) return false;
    }
    return true;
  };
  for (int round = 0; round < 20000; ++round) {
    std::vector<std::size_t> ahead, behind;
    for (std::size_t i = 0; i < freq.size(); ++i) {
      if (freq[i] > want[i]) ahead.push_back(i);
      if (freq[i] < want[i]) behind.push_back(i);
    }
    if (ahead.empty()) break;
    // Indexing behind relies on freq summing to no more than want, so that a cell ahead implies
    // another one behind.
    std::size_t from = ahead[rng() % ahead.size()], to = behind[rng() % behind.size()];
    std::size_t b = rng() % masks.size();
    Grid& m = masks[b];
    // In a mask '.' means only that no no_obj stands there. Moving one within a single board
    // leaves that board's number of no_obj unchanged.
    if (m.cell[from] != '#' || m.cell[to] != '.') continue;
    m.cell[from] = '.', m.cell[to] = '#';
    if (!fits(*open[b], m)) {
      m.cell[from] = '#', m.cell[to] = '.';
      continue;
    }
    --freq[from], ++freq[to];
  }
  for (std::size_t b = 0; b < open.size(); ++b) {
    open[b]->no_obj_mask = masks[b];
    open[b]->max_no_obj_in_row = 4;
    open[b]->max_no_obj_in_column = 5;
  }
  // Counts are checked in freq, not want, because the swaps can run out of rounds before the
  // targets are met.
  bool low_met = false, high_met = false;
  for (int r = 1; r <= kBoardRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      int n = freq[static_cast<std::size_t>(r * kColumns + c)];
      low_met = low_met || n == kFewestPerCell;
      high_met = high_met || n == kMostPerCell;
      if (n < kFewestPerCell || n > kMostPerCell) {
        error = "the popcorn pack's no_obj fall " + std::to_string(n) + " times on cell (" +
                std::to_string(c) + "," + std::to_string(r) + "), outside 13-25";
        return false;
      }
    }
  if (!low_met || !high_met) {
    error = "the popcorn pack's no_obj stand on no cell in 13 boards or none in 25";
    return false;
  }
  return true;
}

}  // namespace generator
