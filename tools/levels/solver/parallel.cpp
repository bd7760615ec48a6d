/*
 * Spreads numbered jobs over threads through one shared counter: a worker takes the next index as
 * soon as its last body returns, so long and short jobs even out.
 */
#include "tools/levels/solver/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace solver {

int thread_count(int asked) {
  if (asked > 0) return asked;
#if defined(__linux__)
  // The cores this process may run on (taskset, a container's share), not the machine's.
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void for_each_index(std::size_t n, int threads, const std::function<void(std::size_t)>& body) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next.fetch_add(1); i < n; i = next.fetch_add(1)) body(i);
  };
  // No more threads than indexes; with n 0 only the caller runs work(), which returns at once.
  std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(thread_count(threads)), n);
  std::vector<std::thread> pool;
  for (std::size_t t = 1; t < count; ++t) pool.emplace_back(work);
  work();
  // The workers use next and body by reference, so they must end before this returns.
  for (std::thread& t : pool) t.join();
}

}  // namespace solver
