#include "tools/levels/solver/lower_bound.h"

#include <algorithm>
#include <bit>

namespace solver {

namespace {

constexpr std::uint64_t row_mask(int r) { return std::uint64_t{0x1F} << (r * kColumns); }

constexpr std::uint64_t column_mask(int c) {
  std::uint64_t m = 0;
  for (int r = 0; r < kRows; ++r) m |= std::uint64_t{1} << cell_of(c, r);
  return m;
}

constexpr std::array<std::uint64_t, kColumns> kColumnMask{column_mask(0), column_mask(1),
                                                          column_mask(2), column_mask(3),
                                                          column_mask(4)};

}  // namespace

std::uint64_t group_of(std::uint64_t seed, std::uint64_t occupied) {
  std::uint64_t group = seed;
  while (true) {
    std::uint64_t grown = group;
    for (int r = 0; r < kRows; ++r)
      if (group & row_mask(r)) grown |= row_mask(r) & occupied;
    for (int c = 0; c < kColumns; ++c)
      if (group & kColumnMask[c]) grown |= kColumnMask[c] & occupied;
    if (grown == group) return group;
    group = grown;
  }
}

std::vector<std::uint64_t> groups(const Board& board) {
  std::vector<std::uint64_t> out;
  for (std::uint64_t rest = board.occupied(); rest;) {
    std::uint64_t group = group_of(rest & (~rest + 1), rest);
    rest &= ~group;
    out.push_back(group);
  }
  return out;
}

int lower_bound(const Board& board, int keep) {
  const std::uint64_t occupied = board.occupied();
  std::uint64_t rest = occupied;
  int bound = 0;
  while (rest) {
    std::uint64_t group = group_of(rest & (~rest + 1), rest);
    rest &= ~group;
    int count = std::popcount(group);
    if (keep > 0) {
      if (count > keep) bound += 1;
      continue;
    }
    // A holder can be hit at most once by each other holder of its row and column (each bursts
    // once and sends one candy its way), so the rest of its size must be tapped. The first holder
    // of the group to burst is hit by nothing before: all of its size is tapped.
    int tapped = 0;
    int starter = 4;
    for (std::uint64_t g = group; g; g &= g - 1) {
      int cell = std::countr_zero(g);
      int s = board.size[cell];
      int linked = std::popcount(occupied & (row_mask(row_of(cell)) | kColumnMask[column_of(cell)])) - 1;
      int must_tap = s > linked ? s - linked : 0;
      tapped += must_tap;
      starter = std::min(starter, s - must_tap);
    }
    bound += tapped + starter;
  }
  return bound;
}

}  // namespace solver
