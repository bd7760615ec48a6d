#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "tools/levels/board_facts.h"
#include "tools/levels/solver/chain.h"
#include "tools/levels/solver/shapes.h"
#include "tools/levels/verify/figures.h"
#include "tools/levels/verify/report.h"
#include "tools/levels/verify/tap_tables.h"

namespace levels_tool {

namespace {

using levels::LevelLayout;

// The statements about taps are judged twice: at the game's own contact reach (40 pixels for every
// holder size), as a player meets the levels, and under every collision shape of the set, as the
// tables state them. A line asks one thing of a level: whether its fewest taps that win lie within
// a range (one value, or a range "by the collision shapes"), and says where they lie when not.

std::string range_text(int low, int high) {
  return low == high ? std::to_string(low) : std::to_string(low) + "-" + std::to_string(high);
}

// Where a level's fewest taps were found outside the range a line asks about (`found` empty: the
// range was neither shown nor broken by what was asked).
struct Outside {
  std::vector<FoundTaps> found;
};

class TapJudge {
 public:
  virtual ~TapJudge() = default;
  // Whether the level was judged in this run: a line about a level that was not is skipped.
  virtual bool judged(const LevelLayout& r) const = 0;
  // Nothing when the level's fewest taps lie within low..high (low 0: no bound below).
  virtual std::optional<Outside> outside(const LevelLayout& r, int low, int high) const = 0;
  // Where the lines were judged, after the statement in each line's name.
  virtual std::string where() const = 0;
};

// At the game's reach: the fewest taps solved at 40.
class AtGameReach : public TapJudge {
 public:
  explicit AtGameReach(const SolvedLevels& solved) : solved_(solved) {}
  bool judged(const LevelLayout& r) const override { return solved_.find(r.level_num) != nullptr; }
  std::optional<Outside> outside(const LevelLayout& r, int low, int high) const override {
    const std::optional<int> f = *solved_.find(r.level_num);
    if (f && *f >= low && *f <= high) return std::nullopt;
    return Outside{{{f, "", false}}};
  }
  std::string where() const override { return " (at the game's contact reach, 40)"; }

 private:
  const SolvedLevels& solved_;
};

// Under every shape of the set: the answers of `judge_under_shapes`. A range holds when an answer
// shows the fewest within a range inside it; it fails where an answer found them outside it, or,
// without one, where the game's reach does.
class UnderEveryShape : public TapJudge {
 public:
  explicit UnderEveryShape(const SolvedLevels& solved) : solved_(solved) {}
  bool judged(const LevelLayout& r) const override {
    const auto it = solved_.under_shapes.lower_bound({r.level_num, -1, -1});
    return solved_.find(r.level_num) != nullptr && it != solved_.under_shapes.end() &&
           it->first.level == r.level_num;
  }
  std::optional<Outside> outside(const LevelLayout& r, int low, int high) const override {
    Outside out;
    for (auto it = solved_.under_shapes.lower_bound({r.level_num, -1, -1});
         it != solved_.under_shapes.end() && it->first.level == r.level_num; ++it) {
      const auto& [q, answer] = *it;
      if (answer.holds && (low == 0 || q.low >= low) && q.high <= high) return std::nullopt;
      for (const FoundTaps& found : answer.outside) {
        const bool in = found.fewest && *found.fewest >= low && *found.fewest <= high;
        if (!in && std::find(out.found.begin(), out.found.end(), found) == out.found.end())
          out.found.push_back(found);
      }
    }
    if (out.found.empty()) {
      const std::optional<int> f = *solved_.find(r.level_num);
      if (!f || *f < low || *f > high) out.found.push_back({f, "40", false});
    }
    return out;
  }
  std::string where() const override {
    return " under every collision shape of the set (" + solver::shapes_text() + ")";
  }

 private:
  const SolvedLevels& solved_;
};

// "takes 1 (T = 26-27, 36-37) and 3 (L,M,B,V = 54,46,38,30)", or in spare taps "keeps 3 ...": the
// fewest found, each with the shapes where found.
std::string outside_text(const Outside& o, int touch, bool as_spare, int low, int high) {
  if (o.found.empty())
    return "is not shown to take " + range_text(low, high) + " under every shape";
  std::map<int, std::vector<const FoundTaps*>> by_value;  // -1: not won within touch
  for (const FoundTaps& f : o.found)
    by_value[f.fewest ? (as_spare ? touch - *f.fewest : *f.fewest) : -1].push_back(&f);
  // " (T = 18, 28; L,M,B,V = 18,30,46,67 18,67,18,67)", the first few classes.
  auto shapes_text = [](const std::vector<const FoundTaps*>& found) {
    constexpr std::size_t kShown = 8;
    std::string uniform, per_size;
    for (std::size_t i = 0; i < found.size() && i < kShown; ++i) {
      if (found[i]->shapes.empty()) continue;
      std::string& list = found[i]->per_size ? per_size : uniform;
      list += (list.empty() ? "" : found[i]->per_size ? " " : ", ") + found[i]->shapes;
    }
    std::string text = uniform.empty() ? "" : "T = " + uniform;
    if (!per_size.empty()) text += (text.empty() ? "" : "; ") + ("L,M,B,V = " + per_size);
    if (found.size() > kShown)
      text += " and " + std::to_string(found.size() - kShown) + " more classes";
    return text.empty() ? text : " (" + text + ")";
  };
  std::string taken, lost;
  for (const auto& [value, found] : by_value) {
    if (value < 0)
      lost = "cannot be won within its touch " + std::to_string(touch) + shapes_text(found);
    else
      taken += (taken.empty() ? (as_spare ? "keeps " : "takes ") : " and ") +
               std::to_string(value) + shapes_text(found);
  }
  return taken.empty() ? lost : lost.empty() ? taken : taken + " and " + lost;
}

class Taps {
 public:
  Taps(Report& report, const SolvedLevels& solved, const TapJudge& judge)
      : report_(report), solved_(solved), judge_(judge) {}

  // Empty text when the level's fewest taps lie within low..high, else where they do not.
  std::string fault(const LevelLayout& r, int low, int high, bool as_spare = false) const {
    const std::optional<Outside> o = judge_.outside(r, low, high);
    return o ? outside_text(*o, touch_of(r), as_spare, low, high) : std::string();
  }
  // The same for a range of spare taps.
  std::string spare_fault(const LevelLayout& r, int low, int high) const {
    return fault(r, std::max(0, touch_of(r) - high), touch_of(r) - low, true);
  }

  // The report's own each, whole and level, the judge's place added to the name, but skipped
  // when a level the line speaks of was not judged: a run that changes the records in ways that
  // leave the taps alone (a test of other lines) passes an empty table and gets no line about
  // taps judged.
  void each(const std::string& name, const Records& rs,
            const std::function<std::string(const LevelLayout&)>& fault) {
    if (!unjudged(name, rs)) report_.each(name + judge_.where(), rs, fault);
  }
  void whole(const std::string& name, int first, int last,
             const std::function<std::string(const Records&)>& fault) {
    if (report_.missing(first, last) == 0 && unjudged(name, report_.records_in(first, last)))
      return;
    report_.whole(name + judge_.where(), first, last, fault);
  }
  void level(const std::string& name, int level_num,
             const std::function<std::string(const LevelLayout&)>& fault) {
    const LevelLayout* r = report_.find(level_num);
    if (r && unjudged(name, {r})) return;
    report_.level(name + judge_.where(), level_num, fault);
  }

  // Every level of a stretch that has a board can be won within its touch.
  void winnable(const char* name, int first, int last) {
    each(std::string(name) + ": every level can be won within its touch",
         report_.records_in(first, last),
         [this](const LevelLayout& r) { return fault(r, 0, touch_of(r)); });
  }

  void stated(const StatedFewest& s) {
    std::string name =
        "level " + std::to_string(s.level) + ": fewest taps that win " + range_text(s.low, s.high);
    if (s.low != s.high) name += " by the collision shapes";
    level(name, s.level, [&](const LevelLayout& r) { return fault(r, s.low, s.high); });
  }

  void spare_table(const SpareTable& t) {
    std::string name = std::string(t.name) + ": spare taps " + std::to_string(t.usual) + " but";
    for (const SpareRow& row : t.rows)
      name += " " + range_text(row.low, row.high) + " at " + list_text(row.levels) + ";";
    name.pop_back();
    whole(name, t.first, t.last, [&](const Records& rs) -> std::string {
      std::vector<std::string> faults;
      for (const LevelLayout* r : rs) {
        const auto [low, high] = stated_spare(t, r->level_num);
        if (std::string f = spare_fault(*r, low, high); !f.empty())
          faults.push_back("level " + std::to_string(r->level_num) + " " + f);
      }
      return join_faults(faults);
    });
  }

  // The counts are those of the fewest at the game's reach; under every shape each level counted
  // must take that number at every shape, and each level given a range keep it.
  void fewest_table(const FewestTable& t) {
    std::string name = std::string(t.name) + ": fewest taps";
    for (const FewestRow& row : t.rows) {
      name += " " + std::to_string(row.fewest) + " at " + std::to_string(row.levels);
      if (!row.named.empty()) name += " (" + list_text(row.named) + ")";
      name += ",";
    }
    name += " the rest at " + list_text(t.ranged) + " by the collision shapes";
    whole(name, t.first, t.last, [&](const Records& rs) -> std::string {
      std::map<int, std::vector<int>> by_fewest;
      std::vector<std::string> faults;
      for (const LevelLayout* r : rs) {
        const std::optional<int> f = *solved_.find(r->level_num);
        if (!f) return "level " + std::to_string(r->level_num) + " " + fault(*r, 0, touch_of(*r));
        if (contains(t.ranged, r->level_num)) {
          for (auto [low, high] : ranges_by_shapes(r->level_num, touch_of(*r)))
            if (std::string why = fault(*r, low, high); !why.empty())
              faults.push_back("level " + std::to_string(r->level_num) + " " + why);
          continue;
        }
        by_fewest[*f].push_back(r->level_num);
        if (std::string why = fault(*r, *f, *f); !why.empty())
          faults.push_back("level " + std::to_string(r->level_num) + " " + why);
      }
      for (const FewestRow& row : t.rows) {
        const std::vector<int> got = by_fewest[row.fewest];
        by_fewest.erase(row.fewest);
        if (static_cast<int>(got.size()) != row.levels)
          faults.push_back(std::to_string(got.size()) + " levels take " +
                           std::to_string(row.fewest));
        for (int n : row.named)
          if (!contains(got, n) && !contains(t.ranged, n))
            faults.push_back("level " + std::to_string(n) + " does not take " +
                             std::to_string(row.fewest));
      }
      for (const auto& [f, levels] : by_fewest)
        if (!levels.empty())
          faults.push_back("level " + std::to_string(levels.front()) + " takes " +
                           std::to_string(f));
      return join_faults(faults);
    });
  }

  // The Muffin pack names its levels with three or more spare taps and with one, and keeps two
  // elsewhere but for a few levels where the shapes make it one or three.
  void muffin() {
    auto records_of = [this](const std::vector<int>& levels) {
      Records rs;
      for (int n : levels)
        if (const LevelLayout* r = report_.find(n)) rs.push_back(r);
      return rs;
    };
    auto keeps = [this](int low, int high) {
      return [this, low, high](const LevelLayout& r) { return spare_fault(r, low, high); };
    };
    each("Muffin pack: levels " + list_text(kMuffinThreeOrMore) + " keep three or more spare taps",
         records_of(kMuffinThreeOrMore), keeps(3, 99));
    each("Muffin pack: levels 41 and 93 keep one spare tap", records_of(kMuffinOne), keeps(1, 1));
    each("Muffin pack: every level keeps at least one spare tap", report_.records_in(12, 100),
         keeps(1, 99));

    // Level 27's 4 spare taps are neither the rule of two nor the one or three that the shapes may
    // make of it, and it is not among the levels named with three or more. Only its range of
    // fewest taps (a line of its own) and the one spare tap every level keeps can hold; the line
    // says so and leaves it out. It names the levels that depart from two.
    const std::string name =
        "Muffin pack: the levels not named keep two spare taps, at most " +
        std::to_string(kMuffinFewDepartures) +
        " of them one or three (level 27 left out: with 4 of its 8 taps to win it keeps 4, "
        "which no statement of the pack allows it)";
    const Records rs = report_.records_in(12, 100);
    if (report_.missing(12, 100) > 0 || unjudged(name, rs)) {
      if (report_.missing(12, 100) > 0) whole(name, 12, 100, [](const Records&) { return ""; });
      return;
    }
    std::vector<std::string> faults, departures;
    for (const LevelLayout* r : rs) {
      const int n = r->level_num;
      if (n == kMuffinLeftOut || contains(kMuffinThreeOrMore, n) || contains(kMuffinOne, n))
        continue;
      const std::string two = spare_fault(*r, 2, 2);
      if (two.empty()) continue;
      if (std::string wider = spare_fault(*r, 1, 3); !wider.empty())
        faults.push_back("level " + std::to_string(n) + " " + wider);
      else
        departures.push_back("level " + std::to_string(n) + " " + two);
    }
    if (static_cast<int>(departures.size()) > kMuffinFewDepartures)
      faults.push_back(std::to_string(departures.size()) + " levels keep one or three");
    std::string departing = departures.empty() ? "none departs" : "departing: ";
    for (std::size_t i = 0; i < departures.size(); ++i)
      departing += (i ? "; " : "") + departures[i];
    report_.check(name + judge_.where() + " (" + departing + ")", faults.empty(),
                  join_faults(faults));
  }

 private:
  // Skips the line when a level with counts among `rs` was not judged.
  bool unjudged(const std::string& name, const Records& rs) {
    for (const LevelLayout* r : rs)
      if (r->candy_num && r->touch && !judge_.judged(*r)) {
        report_.skip(name + judge_.where(), "the fewest taps of level " +
                                                std::to_string(r->level_num) +
                                                " were not judged in this run");
        return true;
      }
    return false;
  }

  Report& report_;
  const SolvedLevels& solved_;
  const TapJudge& judge_;
};

void check_taps_by(Report& report, const SolvedLevels& solved, const TapJudge& judge) {
  Taps taps(report, solved, judge);
  taps.winnable("levels 1-11", 1, 11);
  taps.winnable("Muffin pack", 12, 100);
  taps.winnable("Biscuit pack", 101, 199);
  taps.winnable("levels 200-300", 200, 300);
  taps.winnable("Popcorn pack", 301, 400);
  for (const StatedFewest& s : kStatedFewest) taps.stated(s);
  for (const SpareTable& t : kSpareTables) taps.spare_table(t);
  for (const FewestTable& t : kFewestTables) taps.fewest_table(t);
  taps.muffin();
}

}  // namespace

void check_taps(Report& report, const SolvedLevels& solved) {
  const AtGameReach at_40(solved);
  check_taps_by(report, solved, at_40);
  // The derived ranges state no fewest taps; at the game's reach they are won within their touch.
  Taps derived(report, solved, at_40);
  derived.winnable("levels 401-403", 401, 403);
  derived.winnable("mirrored levels 404-499", 404, 499);
  derived.winnable("turned levels 500-600", 500, 600);
  check_taps_by(report, solved, UnderEveryShape(solved));
}

}  // namespace levels_tool
