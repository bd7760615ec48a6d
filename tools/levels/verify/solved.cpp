#include <algorithm>
#include <vector>

#include "tools/levels/solver/parallel.h"
#include "tools/levels/solver/solve.h"
#include "tools/levels/verify/report.h"

namespace levels_tool {

const std::optional<int>* SolvedLevels::find(int level_num) const {
  const auto it = fewest.find(level_num);
  return it == fewest.end() ? nullptr : &it->second;
}

// Every level's search runs on one thread, and the levels are shared out over all cores, largest
// budgets first since they take longest. With hundreds of boards that keeps every core busy
// without the cost of the solver's splitting of one board (measured: a pack of 600 boards like the
// telling ones in 3.4 s, against 8.5 s with the widest budgets searched one by one on all cores).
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

  std::vector<solver::SolveResult> results(jobs.size());
  solver::for_each_index(jobs.size(), 0, [&](std::size_t i) {
    const Job& job = jobs[i];
    results[i] = solver::solve(job.board, job.candy_num, {job.touch, 1});
  });

  SolvedLevels solved;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    solved.fewest[jobs[i].level_num] = results[i].fewest;
    if (results[i].fewest) solved.plays[jobs[i].level_num] = std::move(results[i].sequence);
  }
  return solved;
}

}  // namespace levels_tool
