#pragma once

#include <cstdint>
#include <vector>

#include "tools/levels/solver/board.h"

namespace solver {

// A number of taps that no winning play from `board` can do with less, when `keep` holders may be
// left standing (the holders beyond the level's candy_num).
//
// A candy only ever reaches cells of its own row and column, and cells only ever empty, so the
// holders fall into groups linked by shared rows and columns that no chain can cross, now or later.
// With every holder to burst (keep 0), each group needs a chain of its own, and that chain starts
// with a holder tapped down from its size to a burst: at least the smallest size in the group. A
// group of one holder can only be tapped away, size taps. With holders to keep, a group of no more
// holders than that may be left alone, and a larger group needs at least one tap. With every holder
// to burst, a holder larger than the number of other holders in its row and column must also take
// the difference in taps, since each of those can send it one candy at most.
int lower_bound(const Board& board, int keep);

// The group of holders linked to `seed` (a cell mask) through shared rows and columns, within the
// cells of `occupied`.
std::uint64_t group_of(std::uint64_t seed, std::uint64_t occupied);

// Every group of the board, as cell masks.
std::vector<std::uint64_t> groups(const Board& board);

}  // namespace solver
