#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/levels/generator/board_judge.h"

namespace generator {

// Searches a board that keeps `plan` (and its companions' plans): a random board with the planned
// pieces, then swaps of two cells, kept while the verdict does not grow worse, with a fresh start
// after a run of swaps that gain nothing. A board that keeps the plan must then pass
// `final_check`. The same seed gives the same board. Nothing after `max_steps` swaps.
std::optional<Grid> search_board(const LevelPlan& plan, const std::vector<Companion>& companions,
                                 const FinalCheck& final_check, std::uint64_t seed,
                                 int max_steps = 20000);

// A board that shares all but `plan.twin_distance` cells with `twin` and keeps `plan`: the
// fewest cells are changed to reach the planned counts, then pairs of cells trade pieces until
// exactly that many differ. Tried afresh until one keeps the plan.
std::optional<Grid> search_near_twin(const LevelPlan& plan, const Grid& twin,
                                     const FinalCheck& final_check, std::uint64_t seed,
                                     int max_tries = 20000);

// The seed of one level's search, from the run's seed, the level and the attempt.
std::uint64_t level_seed(std::uint64_t seed, int level, int attempt);

}  // namespace generator
