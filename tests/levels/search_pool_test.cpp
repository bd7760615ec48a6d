#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "tools/levels/generator/search_pool.h"

namespace {

using generator::Found;
using generator::Grid;
using generator::SearchPool;

// What candidate k of attempt a of search s finds, as a table drawn from a seed: a board (its
// first cell names the search, attempt and candidate) with a score, or none; each task takes a
// random while, so that the threads finish in any order.
struct Table {
  std::uint64_t seed;
  bool finds(int s, int a, int k) const { return draw(s, a, k) % 3 != 0; }
  double score(int s, int a, int k) const { return static_cast<double>(draw(s, a, k) % 7); }
  std::uint64_t draw(int s, int a, int k) const {
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(s),
                      static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(k)};
    std::array<std::uint32_t, 1> out{};
    seq.generate(out.begin(), out.end());
    return out[0];
  }
  Found run(int s, int a, int k, const std::atomic<bool>& stop) const {
    int wait = static_cast<int>(draw(s, a, k + 100) % 4);
    for (int i = 0; i < wait && !stop; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Found f;
    if (!finds(s, a, k)) return f;
    Grid g;
    g.cell[0] = static_cast<char>('A' + s), g.cell[1] = static_cast<char>('0' + a),
    g.cell[2] = static_cast<char>('0' + k);
    f.board = g;
    f.score = score(s, a, k);
    return f;
  }
  // What an attempt is: the best board its candidates found, the first on a tie.
  std::optional<Grid> expected(int s, int a, int candidates) const {
    int best = -1;
    for (int k = 0; k < candidates; ++k)
      if (finds(s, a, k) && (best < 0 || score(s, a, k) < score(s, a, best))) best = k;
    if (best < 0) return std::nullopt;
    Grid g;
    g.cell[0] = static_cast<char>('A' + s), g.cell[1] = static_cast<char>('0' + a),
    g.cell[2] = static_cast<char>('0' + best);
    return g;
  }
};

// The boards a caller takes: per search, the first attempt that finds one; a few searches are
// asked attempt after attempt whatever they find (as a caller refusing boards does).
std::vector<std::optional<Grid>> take(const Table& table, int threads) {
  constexpr int kSearches = 12, kAttempts = 4, kCandidates = 2;
  SearchPool pool(threads);
  std::vector<int> ids;
  for (int s = 0; s < kSearches; ++s)
    ids.push_back(pool.add(s, 0, kAttempts, kCandidates, s % 3 != 0,
                           [&table, s](int a, int k, const std::atomic<bool>& stop) {
                             return table.run(s, a, k, stop);
                           }));
  std::vector<std::optional<Grid>> taken;
  for (int s = 0; s < kSearches; ++s) {
    for (int a = 0; a < kAttempts; ++a) {
      Found f = pool.attempt(ids[static_cast<std::size_t>(s)], a);
      EXPECT_EQ(f.board, table.expected(s, a, kCandidates)) << "search " << s << " attempt " << a;
      taken.push_back(f.board);
      if (s % 3 != 0 && f.board) break;
    }
    pool.close(ids[static_cast<std::size_t>(s)]);
  }
  return taken;
}

TEST(SearchPool, GivesWhatEachAttemptFindsWhateverTheThreads) {
  for (std::uint64_t seed : {1, 2, 3}) {
    Table table{seed};
    auto one = take(table, 1);
    EXPECT_EQ(take(table, 3), one) << seed;
    EXPECT_EQ(take(table, 8), one) << seed;
  }
}

// Threads that would idle guess ahead, and a task surely needed takes a guessing thread back: a
// slow first attempt gets company, and a later search is not held up behind the guesses.
TEST(SearchPool, GuessesAheadWithIdleThreadsAndYieldsThemToWhatIsNeeded) {
  std::atomic<int> running{0}, most{0};
  std::atomic<bool> release{false};
  SearchPool pool(4);
  int slow = pool.add(0, 0, 4, 1, true, [&](int a, int, const std::atomic<bool>& stop) {
    most = std::max(most.load(), ++running);
    while (!stop && !(a == 0 && release)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    --running;
    Found f;
    if (a == 0) f.board = Grid{};
    return f;
  });
  while (most < 4) std::this_thread::sleep_for(std::chrono::milliseconds(1));  // attempts 0-3 at once
  int quick = pool.add(1, 0, 1, 1, true, [](int, int, const std::atomic<bool>&) {
    Found f;
    f.board = Grid{};
    return f;
  });
  EXPECT_TRUE(pool.attempt(quick, 0).board);  // a guess gave its thread back
  release = true;
  EXPECT_TRUE(pool.attempt(slow, 0).board);
  pool.close(slow);
}

}  // namespace
