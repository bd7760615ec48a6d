#include "tools/levels/generator/planner.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace generator {

namespace {

int& kind(Counts& c, int k) {
  switch (k) {
    case 0: return c.little;
    case 1: return c.medium;
    case 2: return c.big;
    default: return c.verybig;
  }
}
int kind(const Counts& c, int k) { return kind(const_cast<Counts&>(c), k); }

// Counts of `c` changed by the cells of a relation: each cell's old character (from `fixed`)
// replaced by its new one.
Counts changed_counts(Counts c, const std::vector<std::pair<int, char>>& fixed,
                      const std::vector<std::pair<int, char>>& changes) {
  auto bump = [&](char ch, int by) {
    if (ch == '#') c.no_obj += by;
    if (ch >= '1' && ch <= '4') kind(c, ch - '1') += by;
  };
  for (auto [cell, now] : changes) {
    for (auto [fixed_cell, was] : fixed)
      if (fixed_cell == cell) bump(was, -1);
    bump(now, 1);
  }
  return c;
}

// A level's plan before its pack's tables are dealt: its place, the cells the statements name, its
// layout rules.
LevelPlan first_plan(const PackTargets& t, int level) {
  LevelPlan p;
  p.level = level;
  p.first_row = t.pack.first_row;
  if (auto it = t.fixed_cells_at.find(level); it != t.fixed_cells_at.end()) p.fixed_cells = it->second;
  if (auto it = t.winning_tap_at.find(level); it != t.winning_tap_at.end()) p.winning_tap = it->second;
  if (t.layout) t.layout(p);
  return p;
}

void set_fewest(const PackTargets& t, LevelPlan& p) {
  Range spare = t.default_spare;
  if (auto it = t.spare_at.find(p.level); it != t.spare_at.end()) spare = it->second;
  p.fewest_low = p.touch - spare.second;
  p.fewest_high = p.touch - spare.first;
  p.fewest_is_range = t.ranged_by_shapes.count(p.level) > 0;
}

struct Planner {
  const PackTargets& t;
  const std::map<int, Known>& known;
  std::mt19937_64& rng;
  std::vector<LevelPlan> plans;
  std::vector<bool> free_holders, free_touch, free_counts;

  LevelPlan& at(int level) { return plans[static_cast<std::size_t>(level - t.pack.first)]; }
  bool in_pack(int level) const { return level >= t.pack.first && level <= t.pack.last; }

  const PackTargets::Relation* relation(int level) const {
    for (const auto& r : t.relations)
      if (r.level == level) return &r;
    return nullptr;
  }

  bool start(std::string& error) {
    for (int l = t.pack.first; l <= t.pack.last; ++l) plans.push_back(first_plan(t, l));
    std::size_t n = plans.size();
    free_holders.assign(n, true), free_touch.assign(n, true), free_counts.assign(n, true);
    for (LevelPlan& p : plans) {
      std::size_t i = static_cast<std::size_t>(p.level - t.pack.first);
      if (auto it = known.find(p.level); it != known.end()) {
        p.source = Source::kept;
        p.counts = it->second.counts, p.touch = it->second.touch;
        free_holders[i] = free_touch[i] = free_counts[i] = false;
        continue;
      }
      if (const auto* r = relation(p.level)) {
        p.source = r->source, p.from = r->from, p.twin_distance = r->twin_distance;
        p.changes = r->changes;
        if (r->source == Source::copy_of || r->source == Source::shifted_from) {
          auto f = known.find(r->from);
          if (f == known.end()) {
            error = "level " + std::to_string(p.level) + " follows level " +
                    std::to_string(r->from) + ", which is not planned before it";
            return false;
          }
          p = follower_plan(t, *r, f->second);
          free_holders[i] = free_touch[i] = free_counts[i] = false;
          continue;
        }
        if (r->source == Source::changed_from) free_counts[i] = false;
      }
      if (auto it = t.counts_at.find(p.level); it != t.counts_at.end()) {
        p.counts = it->second;
        free_holders[i] = free_counts[i] = false;
      }
      if (auto it = t.holders_at.find(p.level); it != t.holders_at.end() &&
                                                        (free_counts[i] || p.source == Source::changed_from)) {
        p.counts.little = it->second;  // holders for now; the kinds are planned below
        free_holders[i] = false;
      }
      if (auto it = t.touch_at.find(p.level); it != t.touch_at.end()) {
        p.touch = it->second;
        free_touch[i] = false;
      }
    }
    return true;
  }

  int holders_of(std::size_t i) const {
    return free_counts[i] || plans[i].source == Source::changed_from ? plans[i].counts.little
                                                                     : plans[i].counts.holders();
  }

  // Deals the values a table has left after the pinned levels to the free ones.
  bool deal(const std::map<int, int>& table, const std::vector<bool>& free, bool holders,
            std::string& error) {
    std::map<int, int> left = table;
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < plans.size(); ++i) {
      if (free[i]) {
        open.push_back(i);
        continue;
      }
      int v = holders ? holders_of(i) : plans[i].touch;
      if (--left[v] < 0) {
        error = std::string("the table of ") + (holders ? "holders" : "taps allowed") + " of the " +
                t.pack.name + " pack has no room for level " + std::to_string(plans[i].level) +
                "'s " + std::to_string(v);
        return false;
      }
    }
    std::vector<int> values;
    for (auto [v, count] : left)
      for (int k = 0; k < count; ++k) values.push_back(v);
    if (values.size() != open.size()) {
      error = std::string("the table of ") + (holders ? "holders" : "taps allowed") + " of the " +
              t.pack.name + " pack does not add up to its levels";
      return false;
    }
    std::shuffle(values.begin(), values.end(), rng);
    for (std::size_t k = 0; k < open.size(); ++k) {
      if (holders) plans[open[k]].counts.little = values[k];
      else plans[open[k]].touch = values[k];
    }
    return true;
  }

  void set_fewest(LevelPlan& p) { generator::set_fewest(t, p); }

  // While planning holders and taps, counts.little holds a free level's holders; the others'
  // counts stay as they are. `Counts` of the planned levels are filled in by plan_kinds.
  std::vector<LevelPlan> table_view() {
    std::vector<LevelPlan> view = plans;
    for (std::size_t i = 0; i < view.size(); ++i) {
      if (free_counts[i] || view[i].source == Source::changed_from)
        view[i].counts = Counts{holders_of(i), 0, 0, 0, 30 - holders_of(i)};
      set_fewest(view[i]);
    }
    return view;
  }

  int table_cost() {
    std::vector<LevelPlan> view = table_view();
    int cost = t.extra_cost ? t.extra_cost(view) : 0;
    for (const LevelPlan& p : view)
      if (p.source != Source::kept && p.fewest_low < 1) cost += 5;
    return cost;
  }

  // A random walk that keeps every move which does not raise the cost, and now and then one that
  // raises it by one, so that it does not stay caught where every single move costs.
  template <class Cost, class Move>
  int settle(Cost cost, Move move, int rounds) {
    int now = cost();
    for (int k = 0; k < rounds && now > 0; ++k) {
      auto undo = move();
      if (!undo) continue;
      int next = cost();
      if (next <= now || (next == now + 1 && rng() % 64 == 0)) now = next;
      else (*undo)();
    }
    return now;
  }

  bool plan_tables(std::string& error) {
    if (!deal(t.holders_table, free_holders, true, error)) return false;
    if (!deal(t.touch_table, free_touch, false, error)) return false;
    std::vector<std::size_t> fh, ft;
    for (std::size_t i = 0; i < plans.size(); ++i) {
      if (free_holders[i]) fh.push_back(i);
      if (free_touch[i]) ft.push_back(i);
    }
    auto swap_move = [&]() -> std::optional<std::function<void()>> {
      bool on_holders = (rng() & 1) && fh.size() >= 2;
      const auto& pool = on_holders ? fh : ft;
      if (pool.size() < 2) return std::nullopt;
      std::size_t a = pool[rng() % pool.size()], b = pool[rng() % pool.size()];
      int& va = on_holders ? plans[a].counts.little : plans[a].touch;
      int& vb = on_holders ? plans[b].counts.little : plans[b].touch;
      if (va == vb) return std::nullopt;
      std::swap(va, vb);
      return [&va, &vb] { std::swap(va, vb); };
    };
    int left = settle([&] { return table_cost(); }, swap_move, 400000);
    if (left > 0) {
      error = std::string("the tables of holders and taps of the ") + t.pack.name +
              " pack cannot be met together with its spare taps and fewest-taps counts (" +
              std::to_string(left) + " off)";
      return false;
    }
    for (LevelPlan& p : plans) set_fewest(p);
    return true;
  }

  // The range of each kind at one level: what every span over it leaves.
  Counts low_of(int level) const {
    Counts c;
    for (int k = 0; k < 4; ++k) kind(c, k) = range_of(level, static_cast<Figure>(k)).first;
    return c;
  }
  Counts high_of(int level) const {
    Counts c;
    for (int k = 0; k < 4; ++k) kind(c, k) = range_of(level, static_cast<Figure>(k)).second;
    return c;
  }
  Range range_of(int level, Figure figure) const {
    Range r{0, 1000};
    for (const Span& s : t.spans)
      if (s.figure == figure && level >= s.first && level <= s.last) {
        Range at = span_range_at(s, level);
        r = {std::max(r.first, at.first), std::min(r.second, at.second)};
      }
    return r;
  }
  // A level that a span names at one of its ends.
  bool named_by_a_span(int level) const {
    for (const Span& s : t.spans)
      for (const std::vector<int>* v : {&s.low_only_at, &s.high_only_at})
        if (std::find(v->begin(), v->end(), level) != v->end()) return true;
    return false;
  }

  void derive_counts() {
    for (LevelPlan& p : plans)
      if (p.source == Source::changed_from) {
        const LevelPlan& from = at(p.from);
        p.counts = changed_counts(from.counts, from.fixed_cells, p.changes);
      }
  }

  // The rules broken, weighed far above the preferences left unmet.
  static constexpr int kRule = 1024;
  // `faults`, when given, gets one line for each rule broken.
  int kinds_cost(std::vector<std::string>* faults = nullptr) {
    derive_counts();
    int cost = 0, soft = 0;
    // The text of a fault is only made when asked for.
    auto fault = [&](int off, auto what) {
      if (off > 0 && faults) faults->push_back(what());
      return off;
    };
    auto total_cost = [&](int first, int last, const Counts& want) {
      Counts sum;
      for (const LevelPlan& p : plans)
        if (p.level >= first && p.level <= last) {
          for (int k = 0; k < 4; ++k) kind(sum, k) += kind(p.counts, k);
          sum.no_obj += p.counts.no_obj;
        }
      for (int k = 0; k < 5; ++k) {
        Figure m = static_cast<Figure>(k);
        int off = std::abs(figure_of(sum, m) - figure_of(want, m));
        cost += fault(off, [&] {
          return "levels " + std::to_string(first) + "-" + std::to_string(last) + " hold " +
                 std::to_string(figure_of(sum, m)) + " " + figure_name(m) + ", not " +
                 std::to_string(figure_of(want, m));
        });
      }
    };
    total_cost(t.pack.first, t.pack.last, t.totals);
    for (const auto& s : t.sub_totals) total_cost(s.first, s.last, s.totals);
    for (std::size_t i = 0; i < plans.size(); ++i) {
      const LevelPlan& p = plans[i];
      if (p.source == Source::kept) continue;
      Counts lo = low_of(p.level), hi = high_of(p.level);
      for (int k = 0; k < 4; ++k) {
        int v = kind(p.counts, k);
        int off = std::max(0, kind(lo, k) - v) + std::max(0, v - kind(hi, k));
        cost += 3 * fault(off, [&] {
          return "level " + std::to_string(p.level) + " holds " + std::to_string(v) + " " +
                 figure_name(static_cast<Figure>(k)) + ", outside " +
                 std::to_string(kind(lo, k)) + "-" + std::to_string(kind(hi, k));
        });
      }
      Range s = range_of(p.level, Figure::size_sum);
      int sum = p.counts.size_sum();
      // Bigger holders take more taps: a board's mean size should lie near what its fewest taps
      // want (the pack's mean at the pack's mean fewest taps, 0.1 more a tap, give or take 0.35;
      // less on a sparse board, whose chains break on its empty cells), so that the board search
      // can reach them. A preference, not a rule: it weighs less than any rule.
      if ((p.source == Source::generated || p.source == Source::near_twin_of) &&
          !named_by_a_span(p.level)) {
        double h = p.counts.holders();
        double want =
            h * (mean_size + 0.1 * (p.fewest_high - mean_fewest) - 0.04 * std::max(0.0, 24 - h));
        double off = std::abs(sum - want) - 0.35 * h;
        if (off > 0) soft += static_cast<int>(off + 0.999);
      }
      cost += fault(std::max(0, s.first - sum) + std::max(0, sum - s.second), [&] {
        return "level " + std::to_string(p.level) + "'s sizes add up to " + std::to_string(sum) +
               ", outside " + std::to_string(s.first) + "-" + std::to_string(s.second);
      });
      if (p.source == Source::near_twin_of) {
        const LevelPlan& twin = at(p.from);
        int moved = 0;
        for (int k = 0; k < 4; ++k) moved += std::max(0, kind(p.counts, k) - kind(twin.counts, k));
        moved += std::max(0, p.counts.no_obj - twin.counts.no_obj);
        // The cells left over are filled by pieces trading places, two or three at a time.
        cost += fault(std::max(0, moved - p.twin_distance) + (p.twin_distance - moved == 1), [&] {
          return "level " + std::to_string(p.level) + " cannot differ from level " +
                 std::to_string(p.from) + " in " + std::to_string(p.twin_distance) +
                 " cells with the counts planned";
        });
      }
    }
    // Each span met at both ends: its least board at A, its most at B.
    for (const Span& s : t.spans) {
      int least = 1000, most = -1;
      for (const LevelPlan& p : plans)
        if (p.level >= s.first && p.level <= s.last) {
          least = std::min(least, figure_of(p.counts, s.figure));
          most = std::max(most, figure_of(p.counts, s.figure));
        }
      if (most < 0 || !s.both_ends) continue;
      cost += fault(std::max(0, least - s.low) + std::max(0, s.high - most), [&] {
        return std::string(figure_name(s.figure)) + " " + std::to_string(s.low) + " to " +
               std::to_string(s.high) + " in levels " + std::to_string(s.first) + "-" +
               std::to_string(s.last) + ": their boards reach only " + std::to_string(least) +
               " to " + std::to_string(most);
      });
    }
    return cost * kRule + soft;
  }

  double mean_size = 2, mean_fewest = 3;

  // Totals that the per-level ranges cannot reach at all are refused before any search.
  bool totals_within_ranges(std::string& error) {
    static constexpr std::array<const char*, 4> kNames{"little_obj", "medium_obj", "big_obj",
                                                       "verybig_obj"};
    for (int k = 0; k < 4; ++k) {
      int least = 0, most = 0;
      for (std::size_t i = 0; i < plans.size(); ++i) {
        const LevelPlan& p = plans[i];
        if (!free_counts[i] && p.source != Source::changed_from) {
          least += kind(p.counts, k), most += kind(p.counts, k);
          continue;
        }
        int h = holders_of(i);
        least += std::min(h, kind(low_of(p.level), k));
        most += std::min(h, kind(high_of(p.level), k));
      }
      if (kind(t.totals, k) < least || kind(t.totals, k) > most) {
        error = std::string("the ") + t.pack.name + " pack's total of " +
                std::to_string(kind(t.totals, k)) + " " + kNames[static_cast<std::size_t>(k)] +
                " lies outside the " + std::to_string(least) + "-" + std::to_string(most) +
                " that its levels' ranges allow (totals cannot be met)";
        return false;
      }
    }
    return true;
  }

  bool plan_kinds(std::string& error) {
    if (!totals_within_ranges(error)) return false;
    mean_size = static_cast<double>(t.totals.size_sum()) / t.totals.holders();
    double fewest_sum = 0;
    for (const LevelPlan& p : plans) fewest_sum += p.fewest_high;
    mean_fewest = fewest_sum / static_cast<double>(plans.size());
    // Start each free level in proportion to what the totals leave, then settle the totals, the
    // ranges and the sums by moving one holder at a time from one kind to another.
    Counts fixed_sum;
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < plans.size(); ++i) {
      if (free_counts[i]) {
        open.push_back(i);
        continue;
      }
      if (plans[i].source == Source::changed_from) continue;
      for (int k = 0; k < 4; ++k) kind(fixed_sum, k) += kind(plans[i].counts, k);
    }
    std::array<double, 4> share{};
    double left = 0;
    for (int k = 0; k < 4; ++k) left += std::max(0, kind(t.totals, k) - kind(fixed_sum, k));
    for (int k = 0; k < 4; ++k)
      share[static_cast<std::size_t>(k)] = std::max(0, kind(t.totals, k) - kind(fixed_sum, k)) / left;
    for (std::size_t i : open) {
      int h = plans[i].counts.little;
      Counts c;
      int given = 0;
      for (int k = 1; k < 4; ++k) {
        kind(c, k) = static_cast<int>(h * share[static_cast<std::size_t>(k)]);
        given += kind(c, k);
      }
      c.little = h - given;
      c.no_obj = 30 - h;
      plans[i].counts = c;
    }
    auto move = [&]() -> std::optional<std::function<void()>> {
      if (open.empty()) return std::nullopt;
      std::size_t i = open[rng() % open.size()];
      int a = static_cast<int>(rng() % 4), b = static_cast<int>(rng() % 4);
      Counts& c = plans[i].counts;
      if (a == b || kind(c, a) == 0) return std::nullopt;
      // Half the moves trade back in a second level, which keeps every total: once the totals
      // hold, only these can bring the boards nearer their preferred sizes.
      Counts& d = plans[open[rng() % open.size()]].counts;
      if ((rng() & 1) && &d != &c && kind(d, b) > 0) {
        --kind(c, a), ++kind(c, b), --kind(d, b), ++kind(d, a);
        return [&c, &d, a, b] { ++kind(c, a), --kind(c, b), ++kind(d, b), --kind(d, a); };
      }
      --kind(c, a), ++kind(c, b);
      return [&c, a, b] { ++kind(c, a), --kind(c, b); };
    };
    // A walk caught where no single move helps is shaken loose by a few free moves, a few times.
    int off = settle([&] { return kinds_cost(); }, move, 1000000);
    for (int shake = 0; shake < 8 && off >= kRule; ++shake) {
      for (int k = 0; k < 50; ++k) move();
      off = settle([&] { return kinds_cost(); }, move, 500000);
    }
    derive_counts();
    if (off >= kRule) {
      std::vector<std::string> faults;
      kinds_cost(&faults);
      error = std::string("the totals, ranges and sums of the kinds of the ") + t.pack.name +
              " pack cannot be met (" + std::to_string(off / kRule) + " off)";
      for (std::size_t i = 0; i < faults.size() && i < 3; ++i) error += (i ? "; " : ": ") + faults[i];
      return false;
    }
    for (std::size_t i = 0; i < plans.size(); ++i) {
      LevelPlan& p = plans[i];
      p.candy_num = p.counts.holders();
      p.tradeable = free_counts[i] && p.source == Source::generated && p.fixed_cells.empty() &&
                    !named_by_a_span(p.level) && !t.holders_at.count(p.level);
      for (const auto& s : t.sub_totals)
        if (p.level < s.first || p.level > s.last) p.tradeable = false;
      for (const auto& r : t.relations)
        if (r.from == p.level) p.tradeable = false;
    }
    return true;
  }

  // The span of cells in which a board differs from its own mirror: every generated board of the
  // run within it, and two of them (drawn at random) at its ends where no kept board stands there.
  bool plan_mirror_ends(std::string& error) {
    if (!t.mirror_difference) return true;
    const PackTargets::MirrorSpan& m = *t.mirror_difference;
    bool low_met = false, high_met = false;
    std::vector<LevelPlan*> open;
    for (LevelPlan& p : plans) {
      if (p.level < m.first || p.level > m.last) continue;
      if (p.source == Source::generated) {
        p.mirror_difference = std::pair{m.low, m.high};
        if (p.fixed_cells.empty() && !p.winning_tap) open.push_back(&p);
        continue;
      }
      // A board kept as written, or a copy of one, stands where it stands.
      int from = p.source == Source::copy_of ? p.from : p.level;
      auto it = known.find(from);
      if (it == known.end() || !it->second.grid) continue;
      int d = mirror_difference(*it->second.grid);
      low_met = low_met || d == m.low;
      high_met = high_met || d == m.high;
    }
    std::shuffle(open.begin(), open.end(), rng);
    std::size_t next = 0;
    for (auto [met, end] : {std::pair{low_met, m.low}, {high_met, m.high}}) {
      if (met) continue;
      if (next == open.size()) {
        error = std::string("the ") + t.pack.name + " pack has no level left to differ from its " +
                "mirror in " + std::to_string(end) + " cells";
        return false;
      }
      open[next++]->mirror_difference = std::pair{end, end};
    }
    return true;
  }
};

}  // namespace

LevelPlan follower_plan(const PackTargets& targets, const PackTargets::Relation& relation,
                        const Known& followed) {
  LevelPlan p = first_plan(targets, relation.level);
  p.source = relation.source;
  p.from = relation.from;
  p.counts = followed.counts;
  p.touch = followed.touch;
  p.candy_num = p.counts.holders();
  set_fewest(targets, p);
  return p;
}

Known known_of(const levels::LevelLayout& record) {
  Known k;
  k.grid = grid_of(record);
  k.counts = counts_of(*k.grid);
  k.touch = record.touch.value_or(0);
  k.candy_num = record.candy_num.value_or(0);
  return k;
}

std::optional<std::vector<LevelPlan>> plan_pack(const PackTargets& targets,
                                               const std::map<int, Known>& known,
                                               std::mt19937_64& rng, std::string& error) {
  Planner planner{targets, known, rng, {}, {}, {}, {}};
  if (!planner.start(error) || !planner.plan_tables(error) || !planner.plan_kinds(error) ||
      !planner.plan_mirror_ends(error))
    return std::nullopt;
  for (LevelPlan& p : planner.plans)
    if (auto it = known.find(p.level); it != known.end()) p.candy_num = it->second.candy_num;
  return planner.plans;
}

}  // namespace generator
