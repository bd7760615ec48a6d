// A measured run of the solver's work on a whole pack of levels, on random full boards like the
// level content's (30 cells on rows 1-6, a holder of size 1-4 on each, then seven cells drawn for
// no_obj, some twice), kept when their fewest taps are 1 to 8, as the content's are:
//
//   solver_band_measure [THREADS [BOARDS]]     (8 threads and 600 boards unless told)
//
// It prints the time of each step, the boards side by side on THREADS threads: the fewest taps
// of every board at the game's reach; the band check over reaches 18-67 of 400 of them, with
// touch the fewest plus two and then (the tightest case) the fewest itself, each class first
// tried with the fewest-taps play; and 3000 random plays of every board. The choice of boards
// (solving the candidates) is not timed. The boards come from a fixed seed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "tools/levels/solver/band.h"
#include "tools/levels/solver/parallel.h"
#include "tools/levels/solver/random_play.h"
#include "tools/levels/solver/solve.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::vector<solver::Board> random_boards(std::size_t count, std::uint64_t seed) {
  std::mt19937_64 engine(seed);
  std::vector<solver::Board> boards(count);
  for (solver::Board& b : boards) {
    for (int r = 1; r < solver::kRows; ++r)
      for (int c = 0; c < solver::kColumns; ++c)
        b.size[solver::cell_of(c, r)] = static_cast<std::uint8_t>(1 + engine() % 4);
    for (int k = 0; k < 7; ++k)
      b.size[solver::cell_of(static_cast<int>(engine() % 5), 1 + static_cast<int>(engine() % 6))] =
          0;
  }
  return boards;
}

solver::SolveOptions one_thread(int max_taps) {
  solver::SolveOptions options;
  options.threads = 1;
  options.max_taps = max_taps;
  return options;
}

void print_band(const char* what, const std::vector<solver::BandResult>& results, double time) {
  int won = 0, classes = 0, searched = 0;
  for (const solver::BandResult& r : results) {
    won += r.won_everywhere ? 1 : 0;
    for (const solver::ReachClass& c : r.classes) {
      ++classes;
      searched += c.searched ? 1 : 0;
    }
  }
  std::printf(
      "band 18-67 of %zu boards, %s: %.2f s (won at every reach: %d; classes %d, "
      "searched %d)\n",
      results.size(), what, time, won, classes, searched);
}

}  // namespace

int main(int argc, char** argv) {
  const int threads = argc > 1 ? std::atoi(argv[1]) : 8;
  const int wanted = argc > 2 ? std::atoi(argv[2]) : 600;
  if (threads < 1 || wanted < 1) {
    std::fprintf(stderr, "usage: solver_band_measure [THREADS [BOARDS]]\n");
    return 2;
  }

  std::vector<solver::Board> candidates = random_boards(3 * static_cast<std::size_t>(wanted), 2024);
  std::vector<char> kept(candidates.size());
  solver::for_each_index(candidates.size(), threads, [&](std::size_t i) {
    kept[i] = solver::solve(candidates[i], candidates[i].holders(), one_thread(8)).fewest ? 1 : 0;
  });
  std::vector<solver::Board> boards;
  for (std::size_t i = 0; i < candidates.size() && boards.size() < static_cast<std::size_t>(wanted);
       ++i)
    if (kept[i]) boards.push_back(candidates[i]);

  Clock::time_point start = Clock::now();
  std::vector<solver::SolveResult> fewest(boards.size());
  solver::for_each_index(boards.size(), threads, [&](std::size_t i) {
    fewest[i] = solver::solve(boards[i], boards[i].holders(), one_thread(12));
  });
  std::printf("fewest taps of %zu boards at reach 40: %.2f s (fewest 1-8:", boards.size(),
              seconds_since(start));
  for (int f = 1; f <= 8; ++f) {
    int n = 0;
    for (const solver::SolveResult& r : fewest) n += r.fewest == f ? 1 : 0;
    std::printf(" %d", n);
  }
  std::printf(")\n");

  std::vector<solver::BandJob> jobs;
  for (std::size_t i = 0; i < boards.size() && jobs.size() < 400; ++i)
    jobs.push_back({boards[i], boards[i].holders(), *fewest[i].fewest + 2, fewest[i].sequence});
  start = Clock::now();
  std::vector<solver::BandResult> band = solver::check_bands(jobs, {}, threads);
  print_band("touch = fewest + 2", band, seconds_since(start));
  for (solver::BandJob& job : jobs) job.touch -= 2;
  start = Clock::now();
  band = solver::check_bands(jobs, {}, threads);
  print_band("touch = fewest", band, seconds_since(start));

  start = Clock::now();
  std::vector<solver::RandomShare> shares(boards.size());
  solver::for_each_index(boards.size(), threads, [&](std::size_t i) {
    shares[i] = solver::random_play_win_share(boards[i], boards[i].holders(), *fewest[i].fewest + 2,
                                              3000, i);
  });
  double mean = 0;
  for (const solver::RandomShare& s : shares) mean += s.share();
  std::printf(
      "3000 random plays of %zu boards (touch = fewest + 2): %.2f s (mean share won %.3f)\n",
      boards.size(), seconds_since(start), mean / static_cast<double>(boards.size()));
  return 0;
}
