/*
 * Turns the results of checks into output lines and counts the failures. The forms for one level,
 * a list or a stretch fetch or receive records, write a skip line when records are absent, and
 * otherwise call the given function and pass its text to Report::check, where empty text means
 * success. RecordSource sends each level number to one of three lookups, backed by the game's
 * records or by a map.
 */
#include "tools/levels/verify/report.h"

#include "levels/records.h"

namespace levels_tool {

void Report::check(std::string_view property, bool ok, std::string_view fault) {
  if (ok) {
    out_ << "ok " << property << '\n';
    return;
  }
  // The only place that counts a failure; skipped properties leave the count alone.
  ++failures_;
  out_ << "FAIL " << property;
  if (!fault.empty()) out_ << ": " << fault;
  out_ << '\n';
}

void Report::skip(std::string_view property, std::string_view reason) {
  out_ << "skip " << property << " (" << reason << ")\n";
}

void Report::each(std::string_view property, const std::vector<const levels::LevelLayout*>& records,
                  const std::function<std::string(const levels::LevelLayout&)>& fault) {
  if (records.empty()) {
    skip(property, "no record of these levels yet");
    return;
  }
  constexpr int kShown = 4;
  std::string faults;
  int faulty = 0;
  for (const levels::LevelLayout* record : records) {
    const std::string what = fault(*record);
    if (what.empty()) continue;
    // Faulty levels past the fourth are counted but not named: with six, the text lists four and
    // ends in "; and 2 more".
    if (faulty < kShown)
      faults += (faults.empty() ? "" : "; ") + ("level " + std::to_string(record->level_num)) +
                " " + what;
    ++faulty;
  }
  if (faulty > kShown) faults += "; and " + std::to_string(faulty - kShown) + " more";
  std::string line(property);
  line += " (" + std::to_string(records.size()) + (records.size() == 1 ? " record)" : " records)");
  check(line, faulty == 0, faults);
}

// Numbers below 1 go to the first block and those above 600 to the last, so each lookup must
// itself return null for a level it lacks.
const levels::LevelLayout* RecordSource::find(int level_num) const {
  if (level_num < 200) return level1_199(level_num);
  if (level_num <= 400) return level200_400(level_num);
  return level401_600(level_num);
}

RecordSource game_records() {
  return {levels::level1_199_record, levels::level200_400_record, levels::level401_600_record};
}

int Report::missing(int first, int last) const {
  int n = 0;
  for (int level = first; level <= last; ++level) n += find(level) == nullptr ? 1 : 0;
  return n;
}

void Report::whole(
    std::string_view property, int first, int last,
    const std::function<std::string(const std::vector<const levels::LevelLayout*>&)>& fault) {
  if (const int n = missing(first, last); n > 0) {
    skip(property, std::to_string(n) + " of " + std::to_string(last - first + 1) +
                       " records of levels " + std::to_string(first) + "-" + std::to_string(last) +
                       " not written yet");
    return;
  }
  // With none missing, `fault` receives exactly last - first + 1 records.
  const std::string what = fault(records_in(first, last));
  check(property, what.empty(), what);
}

void Report::level(std::string_view property, int level_num,
                   const std::function<std::string(const levels::LevelLayout&)>& fault) {
  const levels::LevelLayout* r = find(level_num);
  if (!r) {
    skip(property, "no record of level " + std::to_string(level_num) + " yet");
    return;
  }
  const std::string what = fault(*r);
  check(property, what.empty(), what);
}

RecordSource records_of(const std::map<int, levels::LevelLayout>& records) {
  auto lookup = [&records](int first, int last) {
    // The range test keeps a block from answering for another's levels even though all three share
    // one map. The result points into the map, so it holds only while that entry stays there.
    return [&records, first, last](int n) -> const levels::LevelLayout* {
      const auto it = records.find(n);
      return n >= first && n <= last && it != records.end() ? &it->second : nullptr;
    };
  };
  // The last range ends at 601, so a record for that level is found too.
  return {lookup(1, 199), lookup(200, 400), lookup(401, 601)};
}

std::vector<const levels::LevelLayout*> Report::records_in(int first, int last) const {
  std::vector<const levels::LevelLayout*> records;
  for (int n = first; n <= last; ++n)
    if (const levels::LevelLayout* r = find(n)) records.push_back(r);
  return records;
}

}  // namespace levels_tool
