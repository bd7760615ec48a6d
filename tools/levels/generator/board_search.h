#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/levels/generator/board_judge.h"

namespace generator {

// Searches a board that keeps `plan` (and its companions' plans): a random board with the planned
// pieces, then swaps of two cells, kept while the verdict does not grow worse, with a fresh start
// after a run of swaps that gain nothing. A board that keeps the plan must then pass
// `final_check` (for itself and each companion). The same seed gives the same board. Nothing
// after `max_steps` swaps, or once `stop` is set; then `fault` says why the last board that kept
// the plan failed the final check, or that none kept it at the game's reach.
std::optional<Grid> search_board(const LevelPlan& plan, const std::vector<Companion>& companions,
                                 const FinalCheck& final_check, std::uint64_t seed,
                                 int max_steps = 20000, const std::atomic<bool>* stop = nullptr,
                                 std::optional<ShapeFault>* fault = nullptr);

// A board that shares all but `plan.twin_distance` cells with `twin` and keeps `plan`: the
// fewest cells are changed to reach the planned counts, then pairs of cells trade pieces until
// exactly that many differ. Tried afresh until one keeps the plan.
std::optional<Grid> search_near_twin(const LevelPlan& plan, const Grid& twin,
                                     const FinalCheck& final_check, std::uint64_t seed,
                                     int max_tries = 20000, const std::atomic<bool>* stop = nullptr);

// The seed of one level's search, from the run's seed, the level and the attempt.
std::uint64_t level_seed(std::uint64_t seed, int level, int attempt);

}  // namespace generator
