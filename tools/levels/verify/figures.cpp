/*
 * Turns statements about a set of records into fault text. Most of the checks take a Measure,
 * which reduces a record to one number, apply it to each record and collect what disagrees as
 * short strings, which join_faults then shortens to one line. Empty text means that the statement
 * holds.
 */
#include "tools/levels/verify/figures.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "tools/levels/board_facts.h"

namespace levels_tool {

namespace {

std::string level_text(int level_num) { return "level " + std::to_string(level_num); }

}  // namespace

bool contains(const std::vector<int>& levels, int n) {
  return std::find(levels.begin(), levels.end(), n) != levels.end();
}

std::string list_text(const std::vector<int>& levels) {
  std::string text;
  for (int n : levels) text += (text.empty() ? "" : ", ") + std::to_string(n);
  return text;
}

// An empty list gives empty text, which the callers return as "no fault". Six faults give the
// first four and "; and 2 more".
std::string join_faults(const std::vector<std::string>& faults) {
  constexpr std::size_t kShown = 4;
  std::string text;
  for (std::size_t i = 0; i < faults.size() && i < kShown; ++i) text += (i ? "; " : "") + faults[i];
  if (faults.size() > kShown) text += "; and " + std::to_string(faults.size() - kShown) + " more";
  return text;
}

int holders_of(const levels::LevelLayout& r) { return count_pieces(r).holders(); }
int no_obj_of(const levels::LevelLayout& r) { return count_pieces(r).no_obj; }
// The functions below treat the -1 as an ordinary value: it gets its own count in a histogram and
// pulls a mean down.
int touch_of(const levels::LevelLayout& r) { return r.touch.value_or(-1); }
int size_sum_of(const levels::LevelLayout& r) { return count_pieces(r).size_sum(); }

std::string histogram_fault(const Records& records, const Measure& measure,
                            const Histogram& table) {
  std::map<int, int> found;
  for (const levels::LevelLayout* r : records) ++found[measure(*r)];
  std::map<int, int> wanted(table.begin(), table.end());
  // Values that occur but are not in the table are wanted 0 times, so that the loop below reports
  // them; try_emplace leaves the table's own counts alone. With the table 14:1 15:2 and levels
  // measuring 14, 15 and 16, both 15 (1, not 2) and 16 (1, not 0) are faults.
  for (const auto& [value, n] : found) wanted.try_emplace(value, 0);
  std::vector<std::string> faults;
  for (const auto& [value, n] : wanted) {
    const auto it = found.find(value);
    const int got = it == found.end() ? 0 : it->second;
    if (got != n)
      faults.push_back(std::to_string(got) + " levels with " + std::to_string(value) +
                       ", the table says " + std::to_string(n));
  }
  return join_faults(faults);
}

std::string histogram_text(const Histogram& table) {
  std::string text;
  for (const auto& [value, n] : table)
    text += (text.empty() ? "" : " ") + std::to_string(value) + ":" + std::to_string(n);
  return text;
}

std::string selected_fault(const Records& records, const Measure& measure,
                           const std::function<bool(int)>& selects,
                           const std::vector<std::pair<int, int>>& named) {
  std::vector<std::string> faults;
  for (const levels::LevelLayout* r : records) {
    const int value = measure(*r);
    const auto it = std::find_if(named.begin(), named.end(),
                                 [r](const auto& n) { return n.first == r->level_num; });
    const bool is_named = it != named.end();
    // Tests both directions: a level that passes `selects` without being named, and a named one
    // that fails it or has another value than stated. A negative stated value accepts whatever was
    // measured.
    if (selects(value) && !is_named)
      faults.push_back("also " + level_text(r->level_num) + " (" + std::to_string(value) + ")");
    else if (is_named && (!selects(value) || (it->second >= 0 && it->second != value)))
      faults.push_back(level_text(r->level_num) + " has " + std::to_string(value));
  }
  // The loop above visits just the levels in `records`, so a named level outside them needs its
  // own search.
  for (const auto& [level_num, value] : named)
    if (std::none_of(records.begin(), records.end(),
                     [n = level_num](const levels::LevelLayout* r) { return r->level_num == n; }))
      faults.push_back(level_text(level_num) + " is not among these levels");
  return join_faults(faults);
}

std::string selected_fault(const Records& records, const Measure& measure,
                           const std::function<bool(int)>& selects,
                           std::initializer_list<int> named) {
  std::vector<std::pair<int, int>> any;
  for (int level_num : named) any.emplace_back(level_num, -1);
  // `any` is a vector of pairs, so this picks the overload above and does not call itself.
  return selected_fault(records, measure, selects, any);
}

std::string extreme_at_fault(const Records& records, const Measure& measure, int level_num,
                             int value, bool most) {
  std::vector<std::string> faults;
  for (const levels::LevelLayout* r : records) {
    const int v = measure(*r);
    if (r->level_num == level_num && v != value)
      faults.push_back(level_text(level_num) + " has " + std::to_string(v));
    // The comparison is strict, so other levels may tie with `value`.
    if (r->level_num != level_num && (most ? v > value : v < value))
      faults.push_back(level_text(r->level_num) + " has " + std::to_string(v));
  }
  return join_faults(faults);
}

std::string mean_fault(const Records& records, const Measure& measure, double low, double high) {
  // Without this the mean would be 0 divided by 0, and a NaN would be printed as the average.
  if (records.empty()) return "no records";
  double sum = 0;
  for (const levels::LevelLayout* r : records) sum += measure(*r);
  const double mean = sum / static_cast<double>(records.size());
  // The bounds are included; the margin only absorbs the rounding of the division.
  constexpr double kEps = 1e-9;
  if (mean >= low - kEps && mean <= high + kEps) return {};
  char text[64];
  std::snprintf(text, sizeof text, "averages %.2f", mean);
  return text;
}

}  // namespace levels_tool
