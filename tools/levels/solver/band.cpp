#include "tools/levels/solver/band.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "tools/levels/solver/chain.h"
#include "tools/levels/solver/lower_bound.h"
#include "tools/levels/solver/parallel.h"

namespace solver {

namespace {

// Whether two reaches give every pair of holders on one line the same number of motion phases.
bool same_game(const Board& board, int a, int b) {
  const std::uint64_t occupied = board.occupied();
  for (std::uint64_t from = occupied; from; from &= from - 1) {
    int f = std::countr_zero(from);
    for (std::uint64_t to = occupied; to; to &= to - 1) {
      int t = std::countr_zero(to);
      if (t != f && phases_to_reach(f, t, a) != phases_to_reach(f, t, b)) return false;
    }
  }
  return true;
}

// The taps of `play` replayed at `reach`: the number of taps after which the level is won, or
// nothing when it is not won within touch (a tap refused, taps run out, or the play ends first).
std::optional<int> replay(const Board& board, int candy_num, int touch, const Reach& reach,
                          std::span<const Tap> play) {
  Play p(board, candy_num, touch, reach);
  for (const Tap& tap : play) {
    if (p.outcome() != Outcome::playing) break;
    if (!p.tap(tap.column, tap.row).accepted) return std::nullopt;
  }
  if (p.outcome() != Outcome::won) return std::nullopt;
  return p.counters().taps_made;
}

}  // namespace

std::vector<std::pair<int, int>> reach_classes(const Board& board, int lo, int hi) {
  std::vector<std::pair<int, int>> out;
  if (!valid_reach(lo) || !valid_reach(hi) || lo > hi) return out;
  // The phases only ever fall as the reach grows, so a class is a run of neighbouring reaches.
  int start = lo;
  for (int t = lo + 1; t <= hi; ++t) {
    if (same_game(board, start, t)) continue;
    out.emplace_back(start, t - 1);
    start = t;
  }
  out.emplace_back(start, hi);
  return out;
}

std::vector<std::vector<Reach>> shape_classes(const Board& board, std::span<const Reach> shapes) {
  std::vector<std::vector<Reach>> out;
  for (const Reach& r : shapes) {
    if (!valid_reach(r)) return {};
    const bool joins = r.uniform() && !out.empty() && out.back().back().uniform() &&
                       std::abs(out.back().back().of(1) - r.of(1)) == 1 &&
                       same_game(board, out.back().front().of(1), r.of(1));
    if (joins)
      out.back().push_back(r);
    else
      out.push_back({r});
  }
  return out;
}

std::string ReachClass::text() const {
  if (lo == 0) return shapes.empty() ? std::string() : shapes.front().text();
  return lo == hi ? std::to_string(lo) : std::to_string(lo) + "-" + std::to_string(hi);
}

BandResult check_band(const Board& board, int candy_num, int touch, const BandOptions& options,
                      std::span<const Tap> known_play) {
  BandResult result;
  std::vector<std::vector<Reach>> classes;
  if (options.shapes.empty()) {
    if (valid_reach(options.lo) && valid_reach(options.hi) && options.lo <= options.hi)
      for (auto [lo, hi] : reach_classes(board, options.lo, options.hi)) {
        classes.emplace_back();
        for (int t = lo; t <= hi; ++t) classes.back().emplace_back(t);
      }
  } else {
    classes = shape_classes(board, options.shapes);
  }
  if (classes.empty() || touch < 0 || candy_num < 0 || options.at_least < 0) return result;
  result.valid = true;
  const int keep = board.holders() - candy_num;
  const int bound = keep < 0 ? 0 : lower_bound(board, keep);

  // The plays known to win somewhere, tried at every class in this order: the caller's, then
  // those the searches find, each once.
  std::vector<std::vector<Tap>> known;
  if (!known_play.empty()) {
    known.emplace_back(known_play.begin(), known_play.end());
  } else if (candy_num > 0) {
    // Without one, the fewest-taps play at the game's own reach: the likeliest to win at others.
    SolveOptions at_game;
    at_game.max_taps = touch;
    at_game.threads = options.threads;
    SolveResult r = solve(board, candy_num, at_game);
    result.chains += r.chains;
    if (r.fewest) known.push_back(r.sequence);
  }

  for (std::vector<Reach>& shapes : classes) {
    ReachClass c;
    const Reach lo = shapes.front();
    if (lo.uniform()) {
      c.lo = lo.of(1);
      c.hi = shapes.back().of(1);
    }
    c.shapes = std::move(shapes);
    std::optional<int> shortest;  // the fewest taps of a known play that wins here
    for (const std::vector<Tap>& play : known) {
      std::optional<int> taps = replay(board, candy_num, touch, lo, play);
      if (taps && (!shortest || *taps < *shortest)) {
        shortest = taps;
        c.play.assign(play.begin(), play.begin() + *taps);
      }
      if (shortest && (!options.fewest_each || *shortest <= bound)) break;
    }
    if (candy_num == 0) shortest = 0;  // won before the first tap
    if (!options.fewest_each) {
      if (!shortest) {
        c.searched = true;
        // The deepening of solve, not one search at the whole budget: on boards with few wins a
        // search at the whole budget takes far longer than proving the shorter budgets lost
        // (level 379: 4.8 s against 19 ms).
        SolveOptions search;
        search.max_taps = touch;
        search.threads = options.threads;
        search.reach = lo;
        SolveResult r = solve(board, candy_num, search);
        result.chains += r.chains;
        if (r.fewest) {
          c.play = r.sequence;
          known.push_back(r.sequence);
        }
      }
    } else if (shortest && *shortest <= bound) {
      c.fewest = shortest;
    } else {
      // The fewest is below the shortest known win, or there is none known: search up to one tap
      // short of it (the whole budget when none is known).
      SolveOptions search;
      search.max_taps = shortest ? *shortest - 1 : touch;
      search.threads = options.threads;
      search.reach = lo;
      SolveResult r = solve(board, candy_num, search);
      result.chains += r.chains;
      c.searched = true;
      if (r.fewest) {
        c.fewest = r.fewest;
        c.play = r.sequence;
        known.push_back(r.sequence);
      } else {
        c.fewest = shortest;
      }
    }
    if (options.at_least > 0) {
      // The fewest, when known here, settles it; else a proof one tap short.
      if (c.fewest)
        c.at_least = *c.fewest >= options.at_least;
      else if (!c.play.empty() && static_cast<int>(c.play.size()) < options.at_least)
        c.at_least = false;
      else if (bound < options.at_least)
        c.at_least = prove_none(board, candy_num, options.at_least - 1, options.threads, lo);
      result.at_least = result.at_least && c.at_least;
    }
    result.classes.push_back(std::move(c));
  }

  result.won_everywhere =
      std::all_of(result.classes.begin(), result.classes.end(),
                  [&](const ReachClass& c) { return candy_num == 0 || !c.play.empty(); });
  if (options.fewest_each && result.won_everywhere) {
    for (const ReachClass& c : result.classes) {
      result.min_fewest = std::min(result.min_fewest.value_or(*c.fewest), *c.fewest);
      result.max_fewest = std::max(result.max_fewest.value_or(*c.fewest), *c.fewest);
    }
  }
  return result;
}

std::vector<BandResult> check_bands(std::span<const BandJob> jobs, const BandOptions& options,
                                    int threads) {
  std::vector<BandResult> out(jobs.size());
  BandOptions one = options;
  one.threads = 1;
  for_each_index(jobs.size(), threads, [&](std::size_t i) {
    const BandJob& job = jobs[i];
    out[i] = check_band(job.board, job.candy_num, job.touch, one, job.known_play);
  });
  return out;
}

}  // namespace solver
