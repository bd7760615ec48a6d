#include <benchmark/benchmark.h>

#include "tools/levels/solver/chain.h"
#include "tools/levels/solver/solve.h"

namespace {

solver::Board board(const char* grid) { return *solver::parse_grid(grid, 1); }

// One tap and its whole chain on a full board of 30 holders. All little ones: the chain bursts
// all 30 and throws 120 candies, the most any board can. Level 137's 29 holders: 17 bursts.
void BM_ChainOnFullBoard(benchmark::State& state) {
  const solver::Board start = board("11111/11111/11111/11111/11111/11111");
  int bursts = 0;
  for (auto _ : state) {
    solver::Board b = start;
    bursts = solver::play_tap(b, 2, 3).bursts;
    benchmark::DoNotOptimize(b);
  }
  state.counters["bursts"] = bursts;
}
BENCHMARK(BM_ChainOnFullBoard);

// Arg 0: the game's reach; 1: a reach for each size (30,38,46,54), where every hit that leaves a
// holder standing files again the candies on their way to it.
void BM_ChainOnLevel137(benchmark::State& state) {
  const solver::Board start = board("42114/11134/23124/#2332/13221/13232");
  const solver::Reach reach = state.range(0) ? solver::Reach(30, 38, 46, 54) : solver::Reach();
  int bursts = 0;
  for (auto _ : state) {
    solver::Board b = start;
    bursts = solver::play_tap(b, 2, 3, reach).bursts;
    benchmark::DoNotOptimize(b);
  }
  state.counters["bursts"] = bursts;
}
BENCHMARK(BM_ChainOnLevel137)->Arg(0)->Arg(1);

// Level 57's single tap that bursts all 26 holders, across no_obj.
void BM_ChainThatClearsLevel57(benchmark::State& state) {
  const solver::Board start = board("1##21/21213/41114/31421/111#1/331#4");
  for (auto _ : state) {
    solver::Board b = start;
    benchmark::DoNotOptimize(solver::play_tap(b, 1, 3));
  }
}
BENCHMARK(BM_ChainThatClearsLevel57);

// Level 308: the fewest taps (8) with the proof that 7 do not win, on every core and on one.
void BM_SolveLevel308(benchmark::State& state) {
  const solver::Board start = board("23311/13121/#1#41/42333/4##2#/3#2#4");
  solver::SolveOptions options;
  options.threads = static_cast<int>(state.range(0));
  std::uint64_t chains = 0;
  for (auto _ : state) {
    solver::SolveResult r = solver::solve(start, 23, options);
    chains = r.chains;
    benchmark::DoNotOptimize(r);
  }
  state.counters["chains"] = static_cast<double>(chains);
}
BENCHMARK(BM_SolveLevel308)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Level 217 (seven taps) and 302 (seven), the next hardest boards of the content.
void BM_SolveLevel217(benchmark::State& state) {
  const solver::Board start = *solver::parse_grid("1#31#/11#43/4#331/#1#12/4###4/#2212", 0);
  for (auto _ : state) benchmark::DoNotOptimize(solver::solve(start, 20));
}
BENCHMARK(BM_SolveLevel217)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
