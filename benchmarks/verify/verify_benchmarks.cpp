#include <benchmark/benchmark.h>

#include <map>
#include <sstream>

#include "levels/records.h"
#include "levels/transforms.h"
#include "tools/levels/verify/report.h"

namespace {

// A whole game of 600 boards made of the boards written so far, for timing `verify` at its full
// size: every level of 12-400 without a record takes a written board on its pack's rows (every
// other one mirrored), with that board's counts, and 404-600 are built from their sources. The
// searches are of the same kind as the real content's, though the widest budgets come up more
// often than in the real packs.
class StandInGame {
 public:
  StandInGame() {
    for (int n = 1; n <= 601; ++n)
      if (const levels::LevelLayout* r = levels::find_record(n)) records_[n] = *r;
    const std::vector<int> six_rows{12,  27,  40,  57,  100, 101, 116, 122, 132, 137, 151, 166,
                                    181, 199, 200, 301, 302, 308, 311, 323, 363, 379, 400};
    const std::vector<int> pie{201, 217, 225, 234, 261, 289, 293};
    std::size_t next = 0;
    for (int n = 12; n <= 400; ++n, ++next) {
      if (records_.count(n)) continue;
      const std::vector<int>& boards = n >= 201 && n <= 300 ? pie : six_rows;
      const levels::LevelLayout& board = records_.at(boards[next % boards.size()]);
      records_[n] = next % 2 ? levels::mirror_columns(board, n) : board;
      records_[n].level_num = n;
    }
    for (int n = 404; n <= 600; ++n)
      records_[n] = n < 500 ? levels::mirror_columns(records_.at(n - 300), n)
                            : levels::turn_rows(records_.at(n - 300), n);
  }

  levels_tool::RecordSource source() const { return levels_tool::records_of(records_); }

 private:
  std::map<int, levels::LevelLayout> records_;
};

// The fewest taps of all 600 levels, on every core.
void BM_SolveAllLevels(benchmark::State& state) {
  const StandInGame game;
  for (auto _ : state) {
    const levels_tool::SolvedLevels solved = levels_tool::solve_levels(game.source());
    benchmark::DoNotOptimize(solved.fewest.size());
  }
}
BENCHMARK(BM_SolveAllLevels)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// The questions put to every collision shape of the set for levels 1-400, on every core, with the
// plays found at the game's reach as known plays.
void BM_JudgeUnderShapes(benchmark::State& state) {
  const StandInGame game;
  const levels_tool::SolvedLevels solved = levels_tool::solve_levels(game.source());
  for (auto _ : state) {
    levels_tool::SolvedLevels judged = solved;
    levels_tool::judge_under_shapes(game.source(), judged);
    benchmark::DoNotOptimize(judged.under_shapes.size());
  }
}
BENCHMARK(BM_JudgeUnderShapes)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// Every other line of verify over the 600 boards: figures, distances, budgets.
void BM_EveryLineButTheSearches(benchmark::State& state) {
  const StandInGame game;
  const levels_tool::SolvedLevels solved = levels_tool::solve_levels(game.source());
  for (auto _ : state) {
    std::ostringstream out;
    benchmark::DoNotOptimize(levels_tool::verify_records(game.source(), solved, out));
  }
}
BENCHMARK(BM_EveryLineButTheSearches)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
