#include "tools/levels/generator/generate.h"

#include <algorithm>
#include <chrono>
#include <set>

#include "levels/records.h"
#include "levels/transforms.h"
#include "tools/levels/board_placing.h"
#include "tools/levels/generator/board_search.h"
#include "tools/levels/generator/no_obj_masks.h"
#include "tools/levels/generator/planner.h"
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

struct Run {
  const GenerateOptions& options;
  std::map<int, Known> known;
  std::map<int, LevelPlan> plans;
  std::map<int, Grid> boards;  // every board of 1-403 that stands on 30 cells, as it is accepted
  std::map<int, levels_tool::PackedBoard> packed;  // the same boards, packed for comparison
  // The plans of levels 404-600, which lay a Biscuit board mirrored or a Pie board turned: the
  // same pieces and taps, and a board that is still won within them.
  std::map<int, LevelPlan> derived;

  bool remade(int level) const {
    if (hand_written(level)) return false;
    return options.only ? level >= options.only->first && level <= options.only->last
                        : level >= kMuffin.first && level <= kPopcorn.last;
  }

  std::vector<Companion> companions_of(const LevelPlan& plan) const {
    std::vector<Companion> out;
    if (auto it = derived.find(plan.level + 300); it != derived.end()) {
      int level = plan.level;
      out.push_back({&it->second, [level](const Grid& g) { return derived_board(g, level); }});
    }
    for (const auto& [level, p] : plans) {
      if (p.from != plan.level) continue;
      if (p.source == Source::shifted_from)
        out.push_back({&p, [](const Grid& g) { return shifted(g, 1); }});
      if (p.source == Source::changed_from) {
        auto changes = p.changes;
        out.push_back({&p, [changes](const Grid& g) { return changed(g, changes); }});
      }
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

  void keep_board(int level, const Grid& grid) {
    boards[level] = grid;
    if (auto p = levels_tool::place(record_of(grid), levels_tool::Placing::unchanged)) packed[level] = *p;
  }

  std::optional<Grid> search(const LevelPlan& plan, int attempt) const {
    std::vector<Companion> companions = companions_of(plan);
    std::optional<Grid> best;
    double best_score = 0;
    for (int k = 0; k < std::max(1, options.candidates); ++k) {
      std::uint64_t seed = level_seed(options.seed, plan.level, attempt * 64 + k);
      std::optional<Grid> g = search_board(plan, companions, options.final_check, seed, 4000);
      if (!g) break;  // a plan this hard is not searched again for a second choice
      if (!options.preference) return g;
      double score = options.preference(plan, *g);
      if (!best || score < best_score) best = g, best_score = score;
    }
    return best;
  }
};

}  // namespace

bool hand_written(int level) {
  return level <= 11 || std::find(kTellingLevels.begin(), kTellingLevels.end(), level) !=
                            kTellingLevels.end();
}

std::optional<std::map<int, levels::LevelLayout>> generate_content(const GenerateOptions& options,
                                                                   std::string& error) {
  Run run{options, {}, {}, {}};
  std::map<int, levels::LevelLayout> records;
  for (int l = 1; l <= 403; ++l) {
    const levels::LevelLayout* r = levels::find_record(l);
    if (run.remade(l)) continue;
    if (!r) {
      if (l <= 400) {
        error = "level " + std::to_string(l) + " has no record to keep; remake every pack";
        return std::nullopt;
      }
      continue;
    }
    if (l <= 400) records[l] = *r;
    Known k = known_of(*r);
    run.known[l] = k;
    if (first_row_of(*k.grid)) run.keep_board(l, *k.grid);
  }

  // The Pie pack first: the Muffin pack's levels 79, 80 and 83 follow three of its boards. When
  // only the Pie pack is remade, those three follow the Muffin boards instead.
  std::mt19937_64 rng(options.seed);
  for (const Pack* pack : {&kPie, &kPopcorn, &kMuffin, &kBiscuit}) {
    if (options.only && options.only->first != pack->first) continue;
    PackTargets targets = targets_of(*pack);
    if (options.only && pack->first == kPie.first)
      for (auto [pie, muffin] : {std::pair{231, 83}, {257, 79}, {258, 80}})
        targets.relations.push_back({pie, Source::shifted_from, muffin});
    auto plans = plan_pack(targets, run.known, rng, error);
    if (!plans) return std::nullopt;
    if (pack->first == kPopcorn.first && !plan_no_obj_masks(*plans, run.known, rng, error))
      return std::nullopt;
    for (const LevelPlan& p : *plans) {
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

  // Search every generated board, all at once; then accept them in level order, searching again
  // (with the next attempt's seed) any that comes too close to a board accepted before it.
  std::vector<const LevelPlan*> todo;
  for (const auto& [level, p] : run.plans)
    if (p.source == Source::generated) todo.push_back(&p);
  std::vector<std::optional<Grid>> found(todo.size());
  auto started = std::chrono::steady_clock::now();
  for (const Pack* pack : {&kMuffin, &kBiscuit, &kPie, &kPopcorn}) {
    std::vector<std::size_t> mine;
    for (std::size_t i = 0; i < todo.size(); ++i)
      if (todo[i]->level >= pack->first && todo[i]->level <= pack->last) mine.push_back(i);
    if (mine.empty()) continue;
    // A plan the first search misses gets two more tries, each from a seed of its own.
    solver::for_each_index(mine.size(), options.threads, [&](std::size_t k) {
      for (int attempt = 0; attempt < 3 && !found[mine[k]]; ++attempt)
        found[mine[k]] = run.search(*todo[mine[k]], attempt);
    });
    if (options.progress) {
      double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      *options.progress << pack->name << ": " << mine.size() << " boards searched, " << s
                        << " s\n";
    }
  }

  auto accept = [&](int level, const Grid& g) {
    run.keep_board(level, g);
    const LevelPlan& p = run.plans.at(level);
    levels::LevelLayout r = record_of(g);
    r.level_num = level;
    r.candy_num = p.candy_num;
    r.touch = p.touch;
    records[level] = r;
  };
  auto trade_counts = [&](LevelPlan& a, LevelPlan& b) {
    std::swap(a.counts, b.counts);
    for (LevelPlan* p : {&a, &b})
      if (auto it = run.derived.find(p->level + 300); it != run.derived.end())
        it->second.counts = p->counts;
  };
  std::set<int> traded;
  for (std::size_t i = 0; i < todo.size(); ++i) {
    LevelPlan& p = run.plans.at(todo[i]->level);
    std::optional<Grid> g = found[i];
    // A level whose pieces were traded away by an earlier one searches here first.
    if (!g && traded.count(p.level)) g = run.search(p, 3);
    for (int attempt = 4; g && run.too_close(p.level, *g) && attempt < 8; ++attempt)
      g = run.search(p, attempt);
    if (!g && options.progress)
      *options.progress << "level " << p.level << ": no board keeps its plan; trading pieces\n";
    // A plan no board keeps takes the pieces of a later level with as many holders, which then
    // searches afresh in its turn.
    for (std::size_t j = i + 1; j < todo.size() && (!g || run.too_close(p.level, *g)); ++j) {
      LevelPlan& q = run.plans.at(todo[j]->level);
      if (!p.tradeable || !q.tradeable || &pack_of(q.level) != &pack_of(p.level) ||
          q.counts.holders() != p.counts.holders() || q.counts == p.counts)
        continue;
      trade_counts(p, q);
      for (int attempt = 8; (!g || run.too_close(p.level, *g)) && attempt < 10; ++attempt)
        g = run.search(p, attempt);
      if (g && !run.too_close(p.level, *g)) {
        found[j].reset();
        traded.insert(q.level);
        break;
      }
      trade_counts(p, q);
    }
    if (!g || run.too_close(p.level, *g)) {
      error = "level " + std::to_string(p.level) + ": no board found that keeps its plan (" +
              std::to_string(p.counts.holders()) + " holders, " + std::to_string(p.touch) +
              " taps, fewest " + std::to_string(p.fewest_low) + "-" + std::to_string(p.fewest_high) +
              ")";
      return std::nullopt;
    }
    accept(p.level, *g);
  }
  // The boards that follow another one.
  for (const auto& [level, p] : run.plans) {
    if (p.source == Source::generated) continue;
    auto from = run.boards.find(p.from);
    if (from == run.boards.end()) {
      error = "level " + std::to_string(level) + " follows level " + std::to_string(p.from) +
              ", which has no board";
      return std::nullopt;
    }
    if (p.source == Source::copy_of) accept(level, from->second);
    if (p.source == Source::shifted_from) accept(level, shifted(from->second, p.first_row - first_row_of(from->second).value_or(p.first_row)));
    if (p.source == Source::changed_from) accept(level, changed(from->second, p.changes));
    if (p.source == Source::near_twin_of) {
      std::optional<Grid> g;
      for (int attempt = 0; attempt < 20 && (!g || run.too_close(level, *g)); ++attempt)
        g = search_near_twin(p, from->second, options.final_check,
                             level_seed(options.seed, level, attempt));
      if (!g || run.too_close(level, *g)) {
        error = "level " + std::to_string(level) + ": no board shares all but " +
                std::to_string(p.twin_distance) + " cells with level " + std::to_string(p.from) +
                " and keeps its plan";
        return std::nullopt;
      }
      accept(level, *g);
    }
  }
  // A copied record keeps its source's creation order.
  for (const auto& [level, p] : run.plans)
    if (p.source == Source::copy_of) records[level].pieces = records.at(p.from).pieces;
  return records;
}

}  // namespace generator
