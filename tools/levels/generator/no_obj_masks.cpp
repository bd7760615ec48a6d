#include "tools/levels/generator/no_obj_masks.h"

#include <algorithm>

namespace generator {

namespace {

constexpr int kRowsWithFour = 7;
constexpr int kWideLevel = 319, kWideColumn = 4;
constexpr int kFewestPerCell = 13, kMostPerCell = 25;

}  // namespace

bool plan_no_obj_masks(std::vector<LevelPlan>& plans, const std::map<int, Known>& known,
                       std::mt19937_64& rng, std::string& error) {
  std::array<int, kColumns * kRows> freq{};
  int rows_with_four = 0;
  std::vector<LevelPlan*> open;
  for (LevelPlan& p : plans) {
    auto it = known.find(p.level);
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
  // Which boards get a row of four: levels with at least four no_obj, drawn at random.
  std::vector<LevelPlan*> can_have_four;
  for (LevelPlan* p : open)
    if (p->counts.no_obj >= 4 && p->level != kWideLevel) can_have_four.push_back(p);
  std::shuffle(can_have_four.begin(), can_have_four.end(), rng);
  int need = kRowsWithFour - rows_with_four;
  if (need < 0 || need > static_cast<int>(can_have_four.size())) {
    error = "the popcorn pack cannot have exactly seven rows with four no_obj";
    return false;
  }
  std::map<int, int> four_row;  // level -> its row of four
  for (int k = 0; k < need; ++k)
    four_row[can_have_four[static_cast<std::size_t>(k)]->level] =
        1 + static_cast<int>(rng() % kBoardRows);

  std::shuffle(open.begin(), open.end(), rng);
  for (LevelPlan* p : open) {
    Grid mask;
    std::array<int, kRows> in_row{};
    std::array<int, kColumns> in_column{};
    int placed_no = 0;
    auto put = [&](int c, int r) {
      mask.at(c, r) = '#';
      ++in_row[static_cast<std::size_t>(r)], ++in_column[static_cast<std::size_t>(c)], ++placed_no;
    };
    if (p->level == kWideLevel) {
      int skip = p->first_row + static_cast<int>(rng() % kBoardRows);
      for (int r = p->first_row; r < p->first_row + kBoardRows; ++r)
        if (r != skip) put(kWideColumn, r);
    }
    if (auto it = four_row.find(p->level); it != four_row.end()) {
      int skip = static_cast<int>(rng() % kColumns);
      for (int c = 0; c < kColumns; ++c)
        if (c != skip) put(c, it->second);
    }
    auto row_limit = [&](int r) { return four_row.count(p->level) && four_row[p->level] == r ? 4 : 3; };
    auto column_limit = [&](int c) { return p->level == kWideLevel && c == kWideColumn ? 5 : 4; };
    while (placed_no < p->counts.no_obj) {
      int best = -1, best_freq = 1 << 30;
      std::uint64_t best_tie = 0;
      for (int r = p->first_row; r < p->first_row + kBoardRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
          if (mask.at(c, r) == '#') continue;
          if (in_row[static_cast<std::size_t>(r)] + 1 > row_limit(r)) continue;
          if (in_column[static_cast<std::size_t>(c)] + 1 > column_limit(c)) continue;
          int cell = r * kColumns + c;
          std::uint64_t tie = rng();
          if (freq[static_cast<std::size_t>(cell)] < best_freq ||
              (freq[static_cast<std::size_t>(cell)] == best_freq && tie < best_tie))
            best = cell, best_freq = freq[static_cast<std::size_t>(cell)], best_tie = tie;
        }
      if (best < 0) {
        error = "level " + std::to_string(p->level) + ": no room for its no_obj";
        return false;
      }
      put(best % kColumns, best / kColumns);
    }
    for (std::size_t i = 0; i < mask.cell.size(); ++i) freq[i] += mask.cell[i] == '#';
    p->no_obj_mask = mask;
    p->max_no_obj_in_row = 4;
    p->max_no_obj_in_column = 5;
  }
  for (int r = 1; r <= kBoardRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      int n = freq[static_cast<std::size_t>(r * kColumns + c)];
      if (n < kFewestPerCell || n > kMostPerCell) {
        error = "the popcorn pack's no_obj fall " + std::to_string(n) + " times on cell (" +
                std::to_string(c) + "," + std::to_string(r) + "), outside 13-25";
        return false;
      }
    }
  return true;
}

}  // namespace generator
