#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "levels/level_layout.h"
#include "tools/levels/generator/board_judge.h"

namespace generator {

struct GenerateOptions {
  std::uint64_t seed = 1;
  // Remake only this pack; every other level keeps the board its record has now.
  const Pack* only = nullptr;
  int threads = 0;  // 0: every core the process may run on
  std::ostream* progress = nullptr;
  FinalCheck final_check;
  // Among boards that keep the plan, the search may look at a few and take the one this scores
  // lowest (the share of random plays that win, say). Null: the first found.
  std::function<double(const LevelPlan&, const Grid&)> preference;
  int candidates = 1;
  // The records the run keeps boards from (those not remade); empty: the level files built in.
  std::function<const levels::LevelLayout*(int level)> records;
};

// The boards written by hand and never generated: levels 1-11 and the telling boards.
bool hand_written(int level);

// The records of levels 1-400: the hand-written ones as the level files hold them now, every
// other board planned and searched. The same options give the same records. On targets that
// cannot be met, nothing, with what and where in `error`.
std::optional<std::map<int, levels::LevelLayout>> generate_content(const GenerateOptions& options,
                                                                   std::string& error);

// The plans of every level a run remakes and of the boards 300 higher, as generate_content makes
// them before any search. A pack's plans depend only on the seed, the pack and the boards kept
// (those written by hand, and the Pie boards that the Muffin pack lays one row lower), not on
// which other packs the run remakes.
std::optional<std::map<int, LevelPlan>> plan_content(const GenerateOptions& options,
                                                     std::string& error);

// The least distance a generated board keeps from every other board of levels 1-403 in every
// placing, but for the pairs the statements relate.
inline constexpr int kLeastDistance = 15;

}  // namespace generator
