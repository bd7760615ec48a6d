#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "tools/levels/solver/solve.h"
#include "tools/levels/verify_report.h"

namespace levels_tool {

const std::optional<int>* SolvedLevels::find(int level_num) const {
  const auto it = fewest.find(level_num);
  return it == fewest.end() ? nullptr : &it->second;
}

// The levels with the largest budgets (9 taps and more) take by far the longest: each of them is
// searched in turn on every core, with the solver's own splitting of one board. Every other
// level's search runs on one thread, and those levels are shared out over all cores, largest
// budgets first: with hundreds of boards that keeps every core busy at no cost of splitting.
SolvedLevels solve_levels(const RecordSource& source) {
  struct Job {
    int level_num;
    solver::Board board;
    int candy_num, touch;
  };
  std::vector<Job> jobs;
  for (int n = 1; n <= 600; ++n) {
    const levels::LevelLayout* r = source.find(n);
    if (!r || !r->candy_num || !r->touch) continue;
    jobs.push_back({n, solver::board_from_pieces(r->pieces), *r->candy_num, *r->touch});
  }
  std::stable_sort(jobs.begin(), jobs.end(),
                   [](const Job& a, const Job& b) { return a.touch > b.touch; });

  constexpr int kWideSearch = 9;
  std::vector<std::optional<int>> results(jobs.size());
  std::size_t wide = 0;
  for (; wide < jobs.size() && jobs[wide].touch >= kWideSearch; ++wide)
    results[wide] = solver::solve(jobs[wide].board, jobs[wide].candy_num, {jobs[wide].touch, 0}).fewest;
  std::atomic<std::size_t> next{wide};
  auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      const Job& job = jobs[i];
      results[i] = solver::solve(job.board, job.candy_num, {job.touch, 1}).fewest;
    }
  };
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < cores && t < jobs.size(); ++t) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();

  SolvedLevels solved;
  for (std::size_t i = 0; i < jobs.size(); ++i) solved.fewest[jobs[i].level_num] = results[i];
  return solved;
}

}  // namespace levels_tool
