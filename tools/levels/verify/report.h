#pragma once

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "levels/level_layout.h"
#include "tools/levels/solver/solve.h"

namespace levels_tool {

// The records that `verify` checks, block by block: the game's own, or in the tests a doctored
// copy that shows the checks find a fault.
struct RecordSource {
  using Lookup = std::function<const levels::LevelLayout*(int level_num)>;
  Lookup level1_199, level200_400, level401_600;
  // Routed as the level start routes: below 200, 200-400, above 400.
  const levels::LevelLayout* find(int level_num) const;
};
RecordSource game_records();
// Records held by level number (a made-up set, a changed copy of the game's), each block answering
// for its own range. The map must outlive the source.
RecordSource records_of(const std::map<int, levels::LevelLayout>& records);

// The output of `verify`: one line per property, "ok PROPERTY", "FAIL PROPERTY: WHAT" or
// "skip PROPERTY (WHY)" where the records it speaks of are not written yet.
class Report {
 public:
  Report(std::ostream& out, const RecordSource& source) : out_(out), source_(source) {}

  const RecordSource& source() const { return source_; }
  const levels::LevelLayout* find(int level_num) const { return source_.find(level_num); }
  // The present records of levels first..last, in level order.
  std::vector<const levels::LevelLayout*> records_in(int first, int last) const;

  void check(std::string_view property, bool ok, std::string_view fault = {});
  void skip(std::string_view property, std::string_view reason);

  // A property of every record among `records` (the present records of some levels): `fault`
  // describes what is wrong with one record, or returns empty text when it holds. The line names
  // the first few faulty levels.
  void each(std::string_view property, const std::vector<const levels::LevelLayout*>& records,
            const std::function<std::string(const levels::LevelLayout&)>& fault);

  // The number of levels among first..last that have no record yet.
  int missing(int first, int last) const;

  // A property of a whole stretch of levels (a count over a pack, a table of levels), which can
  // only be judged once every record of it is written: skipped until then. `fault` gets the
  // records of first..last in level order and returns empty text when the property holds.
  void whole(
      std::string_view property, int first, int last,
      const std::function<std::string(const std::vector<const levels::LevelLayout*>&)>& fault);

  // A property of one level, skipped while the level has no record.
  void level(std::string_view property, int level_num,
             const std::function<std::string(const levels::LevelLayout&)>& fault);

  int failures() const { return failures_; }

 private:
  std::ostream& out_;
  const RecordSource& source_;
  int failures_ = 0;
};

// The checks, by theme; each writes its lines to the report.
void check_invariants(Report& report);      // what every record keeps
void check_pack_forms(Report& report);      // the form of each level pack's records
void check_first_levels(Report& report);    // levels 1-11 and their extras
void check_telling_boards(Report& report);  // the boards and counts the level tables state
void check_relations(Report& report);       // levels that repeat or nearly repeat others
void check_last_block(Report& report);      // levels 401-601: own boards, mirror, turn, 601
void check_lookup(Report& report);          // which block answers for which number (the game's)
void check_pack_figures(Report& report);    // histograms, totals and averages of each pack
void check_named_levels(Report& report);    // the levels the tables single out, derived orders
void check_distances(Report& report);       // repeats and distances under mirror, turn and shift
void check_spans(Report& report);  // each stated span of a per-level figure met at both ends
void check_table_plays(Report& report);  // the plays the tables tell, tap by tap, at every shape

// Where a level's fewest taps that win were found outside a range asked about: the fewest there
// (nothing: no play within the level's touch wins there) and the class of collision shapes, as
// solver::ReachClass::text() names it: uniform reaches ("26-27") or one reach per size
// ("54,46,38,30"); empty at the game's reach alone.
struct FoundTaps {
  std::optional<int> fewest;
  std::string shapes;
  bool per_size = false;
  friend bool operator==(const FoundTaps&, const FoundTaps&) = default;
};

// A question put to the collision shapes of the set (solver::collision_shapes()): under every
// shape, do the fewest taps that win the level lie within low..high? low 0 asks nothing below.
struct ShapeQuestion {
  int level, low, high;
  friend auto operator<=>(const ShapeQuestion&, const ShapeQuestion&) = default;
};
struct ShapeAnswer {
  bool holds = false;
  std::vector<FoundTaps> outside;  // where it does not: each class of shapes outside low..high
};

// The fewest taps that win each level with a board and counts, searched up to its touch at the
// game's reach: no value where no play within touch wins. Solved once, in parallel, and shared by
// the lines about taps; `under_shapes` holds what the collision shapes of the set were asked.
struct SolvedLevels {
  std::map<int, std::optional<int>> fewest;
  std::map<int, std::vector<solver::Tap>> plays;  // a winning play of `fewest` taps, where found
  std::map<ShapeQuestion, ShapeAnswer> under_shapes;
  const std::optional<int>* find(int level_num) const;
};
SolvedLevels solve_levels(const RecordSource& source);
// Puts to the collision shapes of the set the questions that the statements about the taps of
// levels 1-400 ask (with the plays of `solved` as known plays), every core at work, and keeps the
// answers in `solved`.
void judge_under_shapes(const RecordSource& source, SolvedLevels& solved);
// The budgets against the fewest taps: each statement at the game's reach, then under every
// collision shape of the set where the shapes were asked (`judge_under_shapes`).
void check_taps(Report& report, const SolvedLevels& solved);

// Per pack, the share of random plays that win, as a figure.
void print_random_play_figures(const RecordSource& source, std::ostream& out);

// Runs every check over `source` and gives the number of properties that fail. The first solves
// every level itself; the second takes the fewest taps already solved, and the lines about taps
// skip the levels the table lacks (an empty table: no line about taps judged).
int verify_records(const RecordSource& source, std::ostream& out);
int verify_records(const RecordSource& source, const SolvedLevels& solved, std::ostream& out);

}  // namespace levels_tool
