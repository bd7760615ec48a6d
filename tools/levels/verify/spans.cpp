#include <algorithm>
#include <array>
#include <vector>

#include "tools/levels/board_facts.h"
#include "tools/levels/verify/figures.h"
#include "tools/levels/verify/report.h"

namespace levels_tool {

namespace {

using levels::LevelLayout;

// The per-level figures of each stretch "from A to B" are its boards' extremes: some level holds A
// and some level holds B (where the tables name the levels at an end, those levels). That every
// level lies within A..B is a line of its own (check_pack_forms); these lines ask that both ends
// are met.
struct Span {
  Figure figure;
  int low, high;
  std::vector<int> at_low, at_high;  // the levels named at each end; empty: any level
};

struct StretchSpans {
  const char* name;
  int first, last;
  std::vector<Span> spans;
};

// clang-format off
const std::array<StretchSpans, 6> kStretchSpans{{
    {"Muffin pack 12-100", 12, 100, {
        {Figure::holders, 14, 29, {40}, {}},
        {Figure::no_obj, 1, 16, {}, {40}},
        {Figure::little, 4, 14, {}, {}},
        {Figure::medium, 1, 20, {}, {}},
        {Figure::big, 0, 12, {12, 32}, {}},
        {Figure::verybig, 0, 9, {12, 35}, {}}}},
    {"Biscuit pack 101-199", 101, 199, {
        {Figure::holders, 20, 29, {107, 117, 161, 166, 196}, {137}},
        {Figure::no_obj, 1, 10, {137}, {107, 117, 161, 166, 196}},
        {Figure::little, 3, 15, {}, {}},
        {Figure::medium, 2, 14, {}, {}},
        {Figure::big, 1, 10, {}, {}},
        {Figure::verybig, 1, 8, {}, {}}}},
    {"Pie pack 201-300", 201, 300, {
        {Figure::holders, 18, 29, {261}, {247, 289}},
        {Figure::no_obj, 1, 12, {247, 289}, {261}},
        {Figure::little, 3, 14, {}, {}},
        {Figure::medium, 1, 15, {}, {225}},
        {Figure::big, 0, 12, {271}, {}},
        {Figure::verybig, 0, 10, {225}, {}}}},
    {"Popcorn pack 301-400", 301, 400, {
        {Figure::holders, 19, 28, {363}, {323, 381}},
        {Figure::no_obj, 2, 11, {323, 381}, {363}},
        {Figure::little, 3, 13, {}, {}},
        {Figure::medium, 1, 13, {}, {}},
        {Figure::big, 1, 11, {}, {}},
        {Figure::verybig, 1, 10, {}, {}},
        {Figure::size_sum, 38, 70, {363}, {375}}}},
    {"mirrored levels 404-499", 404, 499, {
        {Figure::holders, 20, 29, {407, 417, 461, 466, 496}, {437}},
        {Figure::no_obj, 1, 10, {437}, {407, 417, 461, 466, 496}},
        {Figure::little, 3, 15, {}, {}},
        {Figure::medium, 2, 12, {}, {}},
        {Figure::big, 1, 10, {}, {}},
        {Figure::verybig, 1, 8, {}, {}},
        {Figure::size_sum, 34, 69, {466}, {}}}},
    {"turned levels 500-600", 500, 600, {
        {Figure::holders, 18, 29, {561}, {547, 589}},
        {Figure::no_obj, 1, 12, {547, 589}, {561}},
        {Figure::little, 3, 14, {}, {}},
        {Figure::medium, 1, 15, {}, {525}},
        {Figure::big, 0, 12, {571}, {}},
        {Figure::verybig, 0, 10, {525}, {}},
        {Figure::size_sum, 36, 75, {561}, {596}}}},
}};
// clang-format on

std::string end_text(int value, const std::vector<int>& at) {
  std::string text = std::to_string(value);
  if (!at.empty()) text += " (at " + list_text(at) + ")";
  return text;
}

// What keeps one end from being met: a named level that does not hold `value`, or no level at all
// that does; empty text when it is met.
std::string end_fault(const Records& records, Figure figure, int value,
                      const std::vector<int>& at) {
  std::vector<std::string> faults;
  bool met = false;
  for (const LevelLayout* r : records) {
    const int v = figure_of(count_pieces(*r), figure);
    const bool named = contains(at, r->level_num);
    if (named && v != value)
      faults.push_back("level " + std::to_string(r->level_num) + " has " + std::to_string(v));
    met = met || v == value;
  }
  if (!met && at.empty()) faults.push_back("no level has " + std::to_string(value));
  return join_faults(faults);
}

// The least and the most of the figure over the records, for the fault text.
std::string found_span(const Records& records, Figure figure) {
  int least = 1 << 30, most = -1;
  for (const LevelLayout* r : records) {
    const int v = figure_of(count_pieces(*r), figure);
    least = std::min(least, v);
    most = std::max(most, v);
  }
  return "the levels span " + std::to_string(least) + "-" + std::to_string(most);
}

}  // namespace

void check_spans(Report& report) {
  for (const StretchSpans& stretch : kStretchSpans)
    for (const Span& span : stretch.spans) {
      const std::string name = std::string(stretch.name) + ": " + figure_name(span.figure) +
                               " per level from " + end_text(span.low, span.at_low) + " to " +
                               end_text(span.high, span.at_high) + ", both ends met";
      report.whole(name, stretch.first, stretch.last, [&span](const Records& rs) -> std::string {
        std::vector<std::string> faults;
        if (std::string f = end_fault(rs, span.figure, span.low, span.at_low); !f.empty())
          faults.push_back("low end: " + f);
        if (std::string f = end_fault(rs, span.figure, span.high, span.at_high); !f.empty())
          faults.push_back("high end: " + f);
        if (!faults.empty()) faults.push_back(found_span(rs, span.figure));
        return join_faults(faults);
      });
    }
}

}  // namespace levels_tool
