#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "levels/level_layout.h"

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

// Runs every check over `source` and gives the number of properties that fail.
int verify_records(const RecordSource& source, std::ostream& out);

}  // namespace levels_tool
