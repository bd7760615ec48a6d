#include "tools/levels/generator/generate.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iomanip>
#include <set>
#include <sstream>

#include "levels/records.h"
#include "levels/transforms.h"
#include "tools/levels/board_placing.h"
#include "tools/levels/generator/board_search.h"
#include "tools/levels/generator/no_obj_masks.h"
#include "tools/levels/generator/planner.h"
#include "tools/levels/generator/search_pool.h"
#include "tools/levels/solver/parallel.h"

namespace generator {

namespace {

constexpr std::array kTellingLevels{12,  27,  40,  57,  100, 101, 116, 122, 132, 137, 151,
                                    166, 181, 199, 200, 201, 217, 225, 234, 261, 289, 293,
                                    301, 302, 308, 311, 323, 363, 379, 400};

// Pairs of levels whose boards the statements relate, so that they may lie close together.
const std::set<std::pair<int, int>> kRelatedPairs{{57, 125}, {132, 143}, {151, 181}, {79, 257},
                                                   {80, 258}, {83, 231},  {41, 42},   {37, 38}};

bool related(int a, int b) {
  return kRelatedPairs.count({std::min(a, b), std::max(a, b)}) > 0;
}

PackTargets targets_of(const Pack& pack) {
  if (pack.first == kMuffin.first) return muffin_targets();
  if (pack.first == kBiscuit.first) return biscuit_targets();
  if (pack.first == kPie.first) return pie_targets();
  return popcorn_targets();
}

// The packs in the order they are planned: the Muffin pack's 79, 80 and 83 follow Pie boards.
constexpr std::array<const Pack*, 4> kPlanOrder{&kPie, &kPopcorn, &kMuffin, &kBiscuit};

// Each pack is planned from a random stream of its own, seeded by the run's seed and the pack, so
// that a pack planned alone is planned as in a run of every pack.
std::mt19937_64 pack_rng(std::uint64_t seed, const Pack& pack) {
  std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                    static_cast<std::uint32_t>(pack.first)};
  return std::mt19937_64(seq);
}

Grid shifted(const Grid& g, int rows) {
  Grid out;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c)
      if (g.at(c, r) != '.' && r + rows >= 0 && r + rows < kRows) out.at(c, r + rows) = g.at(c, r);
  return out;
}

Grid changed(const Grid& g, const std::vector<std::pair<int, char>>& changes) {
  Grid out = g;
  for (auto [cell, ch] : changes) out.cell[static_cast<std::size_t>(cell)] = ch;
  return out;
}

// The board of the level 300 higher: a Biscuit board mirrored, a Pie board turned.
Grid derived_board(const Grid& g, int level) {
  levels::LevelLayout r = record_of(g);
  return grid_of(level < 200 ? levels::mirror_columns(r, level + 300) : levels::turn_rows(r, level + 300));
}

// A follower's board made from the board it follows: the same, one row lower, or with cells
// changed.
Grid follow(const LevelPlan& follower, const Grid& from) {
  switch (follower.source) {
    case Source::shifted_from:
      return shifted(from, follower.first_row - first_row_of(from).value_or(follower.first_row));
    case Source::changed_from: return changed(from, follower.changes);
    default: return from;
  }
}

bool follows_as_made(Source s) {
  return s == Source::copy_of || s == Source::shifted_from || s == Source::changed_from;
}

// Time and the share of the machine used since the run began, for the progress lines.
class Clock {
 public:
  explicit Clock(int threads) : threads_(threads) {}
  std::string text() const {
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_).count();
    double cpu = static_cast<double>(std::clock() - cpu_) / CLOCKS_PER_SEC;
    std::ostringstream s;
    s << std::fixed << std::setprecision(1) << elapsed << " s, machine used "
      << std::setprecision(0) << 100 * cpu / std::max(1e-9, elapsed * threads_) << " % ("
      << std::setprecision(1) << cpu << " s of CPU on " << threads_ << " threads)";
    return s.str();
  }

 private:
  int threads_;
  std::chrono::steady_clock::time_point wall_ = std::chrono::steady_clock::now();
  std::clock_t cpu_ = std::clock();
};

struct Run {
  const GenerateOptions& options;
  std::set<int> remade;  // the levels this run makes
  std::map<int, Known> known;
  std::map<int, LevelPlan> plans;
  std::map<int, Grid> boards;  // every board of 1-403 that stands on 30 cells, as it is accepted
  std::map<int, levels_tool::PackedBoard> packed;  // the same boards, packed for comparison
  // The plans of levels 404-600, which lay a Biscuit board mirrored or a Pie board turned: the
  // same pieces and taps, and a board that is still won within them.
  std::map<int, LevelPlan> derived;
  std::map<int, levels::LevelLayout> records;

  bool in_run(int level) const {
    return !options.only || (level >= options.only->first && level <= options.only->last);
  }

  // The levels made: every board of the packs remade but those written by hand, and the boards
  // elsewhere that are copies of them or lie one row lower.
  void find_remade() {
    for (const Pack& pack : kPacks)
      for (int l = pack.first; l <= pack.last; ++l)
        if (in_run(l) && !hand_written(l)) remade.insert(l);
    for (const Pack& pack : kPacks)
      for (const PackTargets::Relation& r : targets_of(pack).relations)
        if (remade.count(r.from) && (r.source == Source::copy_of || r.source == Source::shifted_from))
          remade.insert(r.level);
  }

  // The levels that follow `level` as they are made, each at once from its board.
  std::vector<const LevelPlan*> followers_of(int level) const {
    std::vector<const LevelPlan*> out;
    for (const auto& [l, p] : plans)
      if (p.from == level && follows_as_made(p.source)) out.push_back(&p);
    return out;
  }

  std::vector<Companion> companions_of(const LevelPlan& plan) const {
    std::vector<Companion> out;
    if (auto it = derived.find(plan.level + 300); it != derived.end()) {
      int level = plan.level;
      out.push_back({it->second, [level](const Grid& g) { return derived_board(g, level); }});
    }
    for (const LevelPlan* p : followers_of(plan.level))
      if (p->source != Source::copy_of) {
        LevelPlan follower = *p;
        out.push_back({follower, [follower](const Grid& g) { return follow(follower, g); }});
      }
    return out;
  }

  // The first board of levels 1-403 (but `level` and those related to it) that lies closer
  // than kLeastDistance to `grid` in some placing; 0 when none.
  int too_close(int level, const Grid& grid) const {
    const levels::LevelLayout record = record_of(grid);
    for (levels_tool::Placing placing : levels_tool::kPlacings) {
      std::optional<levels_tool::PackedBoard> g = levels_tool::place(record, placing);
      if (!g) continue;
      for (const auto& [other, board] : packed) {
        if (other == level || related(level, other) || board.cells != g->cells) continue;
        if (levels_tool::cells_apart(*g, board) < kLeastDistance) return other;
      }
    }
    return 0;
  }

  // A board for `level` may be taken when it and the boards that follow it as made are far
  // enough from every board taken before. Every pair of boards is so compared once, by the later
  // of the two (the placings are their own inverses, or come in pairs), so a run that remakes one
  // pack against the boards of the others compares as a run of every pack does.
  int too_close_with_followers(int level, const Grid& grid) const {
    if (int other = too_close(level, grid)) return other;
    for (const LevelPlan* f : followers_of(level))
      if (int other = too_close(f->level, follow(*f, grid))) return other;
    return 0;
  }

  void keep_board(int level, const Grid& grid) {
    boards[level] = grid;
    if (auto p = levels_tool::place(record_of(grid), levels_tool::Placing::unchanged)) packed[level] = *p;
  }

  void accept(int level, const Grid& g) {
    keep_board(level, g);
    const LevelPlan& p = plans.at(level);
    levels::LevelLayout r = record_of(g);
    r.level_num = level;
    r.candy_num = p.candy_num;
    r.touch = p.touch;
    records[level] = r;
  }

  // The board of a level that follows another, made from that one's.
  void accept_follower(const LevelPlan& f, const Grid& from) {
    accept(f.level, follow(f, from));
    // A copied record keeps its source's creation order.
    if (f.source == Source::copy_of) records[f.level].pieces = records.at(f.from).pieces;
  }

  // A board and the boards that follow it as made.
  void accept_with_followers(int level, const Grid& g) {
    accept(level, g);
    for (const LevelPlan* f : followers_of(level)) accept_follower(*f, g);
  }

  // The search of one level's board as pool tasks: attempt a, candidate k from a seed of its own.
  SearchTask board_task(const LevelPlan& plan) const {
    std::vector<Companion> companions = companions_of(plan);
    FinalCheck check = options.final_check;
    auto preference = options.preference;
    std::uint64_t seed = options.seed;
    return [plan, companions, check, preference, seed](int attempt, int k,
                                                       const std::atomic<bool>& stop) {
      Found f;
      f.board = search_board(plan, companions, check, level_seed(seed, plan.level, attempt * 64 + k),
                             4000, &stop, &f.fault);
      if (f.board && preference) f.score = preference(plan, *f.board);
      return f;
    };
  }

  int candidates() const { return options.preference ? std::max(1, options.candidates) : 1; }
};

std::string pack_text(const Pack& pack) { return std::string("the ") + pack.name + " pack"; }

}  // namespace

bool hand_written(int level) {
  return level <= 11 || std::find(kTellingLevels.begin(), kTellingLevels.end(), level) !=
                            kTellingLevels.end();
}

namespace {

// The records kept and the plans of every level remade.
bool plan_run(Run& run, std::string& error) {
  const GenerateOptions& options = run.options;
  run.find_remade();
  for (int l = 1; l <= 403; ++l) {
    const levels::LevelLayout* r = options.records ? options.records(l) : levels::find_record(l);
    if (run.remade.count(l)) continue;
    if (!r) {
      if (l <= 400) {
        error = "level " + std::to_string(l) + " has no record to keep; remake every pack";
        return false;
      }
      continue;
    }
    if (l <= 400) run.records[l] = *r;
    Known k = known_of(*r);
    run.known[l] = k;
    if (first_row_of(*k.grid)) run.keep_board(l, *k.grid);
  }

  // Plan each pack remade, in the order their relations need.
  for (const Pack* pack : kPlanOrder) {
    PackTargets targets = targets_of(*pack);
    std::vector<LevelPlan> plans;
    if (run.in_run(pack->first)) {
      std::mt19937_64 rng = pack_rng(options.seed, *pack);
      auto planned = plan_pack(targets, run.known, rng, error);
      if (!planned) return false;
      plans = std::move(*planned);
      if (pack->first == kPopcorn.first && !plan_no_obj_masks(plans, run.known, rng, error))
        return false;
    } else {
      // A pack not remade still remakes the levels that follow a remade board.
      for (const PackTargets::Relation& r : targets.relations)
        if (run.remade.count(r.level)) plans.push_back(follower_plan(targets, r, run.known.at(r.from)));
    }
    for (const LevelPlan& p : plans) {
      if (p.source == Source::kept) continue;
      if ((p.level >= 104 && p.level <= 199) || (p.level >= 200 && p.level <= 300)) {
        LevelPlan d;
        d.level = p.level + 300;
        d.source = Source::copy_of;
        d.from = p.level;
        d.first_row = p.level < 200 ? p.first_row : 0;
        d.counts = p.counts, d.candy_num = p.candy_num, d.touch = p.touch;
        d.fewest_low = 1, d.fewest_high = p.touch;
        run.derived[d.level] = d;
      }
      run.plans[p.level] = p;
      run.known[p.level] = Known{p.counts, p.touch, p.candy_num, std::nullopt};
    }
  }
  return true;
}

}  // namespace

std::optional<std::map<int, LevelPlan>> plan_content(const GenerateOptions& options,
                                                     std::string& error) {
  Run run{options, {}, {}, {}, {}, {}, {}, {}};
  if (!plan_run(run, error)) return std::nullopt;
  std::map<int, LevelPlan> plans = run.plans;
  plans.insert(run.derived.begin(), run.derived.end());
  return plans;
}

std::optional<std::map<int, levels::LevelLayout>> generate_content(const GenerateOptions& options,
                                                                   std::string& error) {
  const int threads = solver::thread_count(options.threads);
  const Clock clock(threads);
  Run run{options, {}, {}, {}, {}, {}, {}, {}};
  if (!plan_run(run, error)) return std::nullopt;
  if (options.progress) *options.progress << "planned: " << clock.text() << "\n";

  // Boards that follow a board not remade are made at once.
  for (const auto& [level, p] : run.plans) {
    if (!follows_as_made(p.source) || run.remade.count(p.from)) continue;
    auto from = run.boards.find(p.from);
    if (from == run.boards.end()) {
      error = "level " + std::to_string(level) + " follows level " + std::to_string(p.from) +
              ", which has no board";
      return std::nullopt;
    }
    run.accept_follower(p, from->second);
  }

  // Every generated board is searched on one pool of threads, those that need the most taps
  // (the slowest to search) first; they are taken in level order, each when its search is done,
  // so the search runs ahead of the taking.
  SearchPool pool(threads);
  std::vector<int> todo;
  std::map<int, int> search_of;
  auto order = [](const LevelPlan& p) { return (32 - p.fewest_high) * 1000 + p.level; };
  for (const auto& [level, p] : run.plans)
    if (p.source == Source::generated) {
      todo.push_back(level);
      search_of[level] = pool.add(order(p), 0, 3, run.candidates(), true, run.board_task(p));
    }

  // The first board that `search` finds from `first` on and that may be taken, with what stood
  // in the way of the last one refused.
  auto first_taken = [&](int level, int search, int first, int last, bool stop_at_none,
                         std::optional<ShapeFault>& fault, int& close_to) -> std::optional<Grid> {
    for (int a = first; a < last; ++a) {
      Found f = pool.attempt(search, a);
      if (!f.board) {
        if (f.fault) fault = f.fault;
        if (stop_at_none) break;
        continue;
      }
      close_to = run.too_close_with_followers(level, *f.board);
      if (!close_to) {
        pool.close(search);
        return f.board;
      }
    }
    pool.close(search);
    return std::nullopt;
  };

  auto trade_counts = [&](LevelPlan& a, LevelPlan& b) {
    std::swap(a.counts, b.counts);
    for (LevelPlan* p : {&a, &b})
      if (auto it = run.derived.find(p->level + 300); it != run.derived.end())
        it->second.counts = p->counts;
  };
  std::set<int> traded;
  for (std::size_t i = 0; i < todo.size(); ++i) {
    LevelPlan& p = run.plans.at(todo[i]);
    std::optional<ShapeFault> fault;
    int close_to = 0;
    std::optional<Grid> g;
    std::optional<Grid> first_found;
    if (traded.count(p.level)) {
      // Its pieces were traded away by an earlier level: a search afresh with the new ones.
      int s = pool.add(order(p), 3, 4, run.candidates(), true, run.board_task(p));
      g = first_taken(p.level, s, 3, 4, true, fault, close_to);
    } else {
      int s = search_of.at(p.level);
      for (int a = 0; a < 3 && !first_found; ++a) {
        Found f = pool.attempt(s, a);
        if (f.board) first_found = f.board;
        else if (f.fault) fault = f.fault;
      }
      pool.close(s);
      if (first_found) {
        close_to = run.too_close_with_followers(p.level, *first_found);
        if (!close_to) g = first_found;
        else {
          // Too close to a board taken before: search again, with the next attempts' seeds.
          int again = pool.add(order(p), 4, 8, run.candidates(), false, run.board_task(p));
          g = first_taken(p.level, again, 4, 8, true, fault, close_to);
        }
      }
    }
    if (!g && options.progress)
      *options.progress << "level " << p.level << ": no board keeps its plan; trading pieces\n";
    // A plan no board keeps takes the pieces of a later level with as many holders, which then
    // searches afresh in its turn.
    for (std::size_t j = i + 1; j < todo.size() && !g; ++j) {
      LevelPlan& q = run.plans.at(todo[j]);
      if (!p.tradeable || !q.tradeable || &pack_of(q.level) != &pack_of(p.level) ||
          q.counts.holders() != p.counts.holders() || q.counts == p.counts)
        continue;
      trade_counts(p, q);
      int s = pool.add(order(p), 8, 10, run.candidates(), false, run.board_task(p));
      g = first_taken(p.level, s, 8, 10, false, fault, close_to);
      if (g) {
        traded.insert(q.level);
        pool.close(search_of.at(q.level));
        break;
      }
      trade_counts(p, q);
    }
    if (!g) {
      error = pack_text(pack_of(p.level)) + " cannot be met: level " + std::to_string(p.level) +
              " (" + std::to_string(p.counts.holders()) + " holders, " + std::to_string(p.touch) +
              " taps) has no board that keeps its plan";
      if (close_to)
        error += " at least " + std::to_string(kLeastDistance) + " cells from level " +
                 std::to_string(close_to);
      if (fault) error += "; " + fault->text();
      return std::nullopt;
    }
    run.accept_with_followers(p.level, *g);
    bool last_of_pack = i + 1 == todo.size() || &pack_of(todo[i + 1]) != &pack_of(p.level);
    if (last_of_pack && options.progress)
      *options.progress << pack_of(p.level).name << ": boards taken up to level " << p.level
                        << ", " << clock.text() << "\n";
  }

  // The near twins, once every other board stands.
  for (const auto& [level, p] : run.plans) {
    if (p.source != Source::near_twin_of) continue;
    const Grid twin = run.boards.at(p.from);
    FinalCheck check = options.final_check;
    std::uint64_t seed = options.seed;
    LevelPlan plan = p;
    int s = pool.add(level, 0, 20, 1, false,
                     [plan, twin, check, seed](int attempt, int, const std::atomic<bool>& stop) {
                       Found f;
                       f.board = search_near_twin(plan, twin, check,
                                                  level_seed(seed, plan.level, attempt), 20000, &stop);
                       return f;
                     });
    std::optional<ShapeFault> fault;
    int close_to = 0;
    std::optional<Grid> g = first_taken(level, s, 0, 20, false, fault, close_to);
    if (!g) {
      error = pack_text(pack_of(level)) + " cannot be met: level " + std::to_string(level) +
              ": no board shares all but " + std::to_string(p.twin_distance) + " cells with level " +
              std::to_string(p.from) + " and keeps its plan under every collision shape";
      return std::nullopt;
    }
    run.accept(level, *g);
  }
  if (options.progress) *options.progress << "done: " << clock.text() << "\n";
  return run.records;
}

}  // namespace generator
