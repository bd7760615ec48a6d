#include "tools/levels/generator/pack_targets.h"

#include <algorithm>
#include <cstdlib>

namespace generator {

namespace {

std::map<int, Range> spare_for(std::initializer_list<int> levels, Range spare) {
  std::map<int, Range> m;
  for (int l : levels) m[l] = spare;
  return m;
}

void add_spare(PackTargets& t, std::initializer_list<int> levels, Range spare) {
  for (auto& [l, r] : spare_for(levels, spare)) t.spare_at[l] = r;
}

void pin_touch(PackTargets& t, std::initializer_list<int> levels, int touch) {
  for (int l : levels) t.touch_at[l] = touch;
}

// How far the levels that reach `fewest` exactly are from `wanted`.
int fewest_count_cost(const std::vector<LevelPlan>& plans, int fewest, int wanted) {
  int n = 0;
  for (const LevelPlan& p : plans) n += !p.fewest_is_range && p.fewest_low == fewest;
  return std::abs(n - wanted);
}

const LevelPlan* find(const std::vector<LevelPlan>& plans, int level) {
  for (const LevelPlan& p : plans)
    if (p.level == level) return &p;
  return nullptr;
}

// The averages of `value` over the tenths of a pack (ten levels each, from `first`) lie in
// [low, high], and some tenth stands at each end: how far they are from it, in tenths of a unit
// (the average of ten whole numbers is a whole number of tenths).
template <class Value>
int tenths_cost(const std::vector<LevelPlan>& plans, int first, int last, double low, double high,
                Value value) {
  int cost = 0;
  double least = 1e9, most = -1e9;
  for (int from = first; from <= last; from += 10) {
    double sum = 0;
    int n = 0;
    for (const LevelPlan& p : plans)
      if (p.level >= from && p.level < from + 10) sum += value(p), ++n;
    double mean = sum / n;
    double off = mean < low ? low - mean : mean > high ? mean - high : 0;
    cost += static_cast<int>(off * 10 * n + 0.999);
    least = std::min(least, mean), most = std::max(most, mean);
  }
  auto tenths = [](double d) { return static_cast<int>(std::max(0.0, d) * 10 + 0.5); };
  return cost + tenths(least - low) + tenths(high - most);
}

int holders_of(const LevelPlan& p) { return p.counts.holders(); }
int touch_of(const LevelPlan& p) { return p.touch; }

}  // namespace

Range span_range_at(const Span& span, int level) {
  auto named = [level](const std::vector<int>& levels) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
  };
  if (named(span.low_only_at)) return {span.low, span.low};
  if (named(span.high_only_at)) return {span.high, span.high};
  return {span.low_only_at.empty() ? span.low : span.low + 1,
          span.high_only_at.empty() ? span.high : span.high - 1};
}

PackTargets muffin_targets() {
  PackTargets t;
  t.pack = kMuffin;
  t.holders_table = {{14, 1}, {15, 2}, {16, 2}, {17, 1}, {18, 1},  {19, 1},  {20, 2}, {21, 6},
                     {22, 6}, {23, 11}, {24, 11}, {25, 13}, {26, 18}, {27, 5}, {28, 6}, {29, 3}};
  t.touch_table = {{3, 13}, {4, 19}, {5, 25}, {6, 22}, {7, 9}, {8, 1}};
  t.totals = {754, 553, 445, 376, 542};
  // No big_obj at levels 12 and 32 only, no verybig_obj at 12 and 35 only (12 is kept).
  t.spans = {{Figure::little, 12, 100, 4, 14},
             {Figure::medium, 12, 100, 1, 20},
             {Figure::big, 12, 100, 0, 12, {12, 32}},
             {Figure::verybig, 12, 100, 0, 9, {12, 35}},
             {Figure::no_obj, 12, 100, 1, 16}};
  t.touch_at[22] = 7;
  // Level 42 is level 41 with four cells changed: the little_obj at (3,2) becomes a verybig_obj,
  // the holders at (1,3), (2,4) and (3,4) become no_obj. Which holders those three are is ours:
  // a medium, a big and a little one.
  auto cell = [](int column, int row) { return row * kColumns + column; };
  t.holders_at[41] = 23, t.touch_at[41] = 3;
  t.holders_at[42] = 20, t.touch_at[42] = 6;
  t.fixed_cells_at[41] = {{cell(3, 2), '1'}, {cell(1, 3), '2'}, {cell(2, 4), '3'}, {cell(3, 4), '1'}};
  t.relations.push_back({42, Source::changed_from, 41, 0,
                         {{cell(3, 2), '4'}, {cell(1, 3), '#'}, {cell(2, 4), '#'}, {cell(3, 4), '#'}}});
  // Levels 79, 80 and 83 are the Pie pack's 257, 258 and 231 one row lower.
  t.relations.push_back({79, Source::shifted_from, 257});
  t.relations.push_back({80, Source::shifted_from, 258});
  t.relations.push_back({83, Source::shifted_from, 231});
  // Level 38 shares 23 of its 30 cells with level 37.
  t.relations.push_back({38, Source::near_twin_of, 37, 7});
  // Level 31 has a whole column of no_obj, column 0.
  for (int r = 1; r <= 6; ++r) t.fixed_cells_at[31].push_back({cell(0, r), '#'});
  t.layout = [](LevelPlan& p) {
    if (p.level == 31) p.no_obj_column = 0;
  };
  add_spare(t, {41, 93}, {1, 1});
  add_spare(t, {33, 34, 45, 47, 48, 50, 54, 55, 59, 65, 70, 99, 100}, {3, 3});
  add_spare(t, {27}, {2, 4});
  t.ranged_by_shapes = {27};
  t.extra_cost = [](const std::vector<LevelPlan>& plans) {
    int cost = 0;
    for (const LevelPlan& p : plans) {
      // The sparse boards (11 to 16 no_obj) are exactly levels 29-33, 37, 39 and 40.
      bool sparse = (p.level >= 29 && p.level <= 33) || p.level == 37 || p.level == 39 ||
                    p.level == 40;
      int h = p.counts.holders();
      if (sparse && h > 19) cost += h - 19;
      if (!sparse && h < 20) cost += 20 - h;
      // Levels 12-21 allow 3 or 4 taps, level 22 is the first with more.
      if (p.level <= 21 && p.touch > 4) cost += p.touch - 4;
      // One tap seldom reaches the whole of a sparse board (level 31 even leaves column 0
      // empty): the generated ones are planned with two taps or more to win.
      if (sparse && p.level != 40 && p.fewest_low < 2) cost += 2 - p.fewest_low;
    }
    // Level 38 shares 23 cells with the sparse level 37, so their holders differ by at most 7
    // (6, to leave the search a choice of cells).
    const LevelPlan* twin = find(plans, 37);
    const LevelPlan* near = find(plans, 38);
    if (twin && near) cost += std::max(0, std::abs(near->counts.holders() - twin->counts.holders()) - 6);
    return cost;
  };
  return t;
}

PackTargets biscuit_targets() {
  PackTargets t;
  t.pack = kBiscuit;
  t.holders_table = {{20, 5},  {21, 4},  {22, 3}, {23, 12}, {24, 14},
                     {25, 14}, {26, 30}, {27, 11}, {28, 5}, {29, 1}};
  t.touch_table = {{3, 8}, {4, 52}, {5, 20}, {6, 12}, {7, 5}, {8, 2}};
  t.totals = {866, 647, 529, 416, 512};
  // Levels 104-199 are also the mirrored boards 404-499, whose figures are stated on their own:
  // at most 12 medium_obj there (so 102 or 103 holds the pack's 14), the sizes added up 34 (level
  // 166's, the least) to 69, and their own totals.
  t.spans = {{Figure::little, 101, 199, 3, 15},   {Figure::medium, 101, 199, 2, 14},
             {Figure::big, 101, 199, 1, 10},      {Figure::verybig, 101, 199, 1, 8},
             {Figure::no_obj, 101, 199, 1, 10},   {Figure::little, 104, 199, 3, 15},
             {Figure::medium, 104, 199, 2, 12},   {Figure::big, 104, 199, 1, 10},
             {Figure::verybig, 104, 199, 1, 8},   {Figure::no_obj, 104, 199, 1, 10},
             {Figure::size_sum, 104, 199, 34, 69, {166}}};
  t.sub_totals.push_back({104, 199, {844, 619, 512, 408, 497}});
  for (int l : {107, 117, 161, 196}) t.holders_at[l] = 20;
  t.counts_at[104] = {9, 7, 6, 4, 4};
  // Level 404's first piece, a big_obj at (434,222), is level 104's at (0,1).
  t.fixed_cells_at[104] = {{1 * kColumns + 0, '3'}};
  // Levels 404-499 differ from their sources, 104-199, in 12 to 24 cells.
  t.mirror_difference = PackTargets::MirrorSpan{104, 199, 12, 24};
  // One tap on the little_obj at (1,4) of level 194 bursts all its 26 holders.
  t.holders_at[194] = 26;
  t.fixed_cells_at[194] = {{4 * kColumns + 1, '1'}};
  t.winning_tap_at[194] = 4 * kColumns + 1;
  t.relations.push_back({125, Source::copy_of, 57});
  t.relations.push_back({143, Source::copy_of, 132});
  t.counts_at[107] = {8, 3, 7, 2, 10};
  pin_touch(t, {115, 119, 125, 151, 166, 168, 185, 194}, 3);
  pin_touch(t, {122, 149, 161, 169, 184}, 7);
  pin_touch(t, {116, 123}, 8);
  pin_touch(t, {102, 103, 104, 107}, 4);
  pin_touch(t, {159}, 5);
  pin_touch(t, {170, 171}, 4);  // one tap wins them, three to spare
  add_spare(t, {141, 164}, {2, 3});
  t.ranged_by_shapes = {141, 164};
  add_spare(t, {111, 136, 149, 159, 170, 171, 180, 181, 198}, {3, 3});
  add_spare(t, {122, 142}, {4, 4});
  t.extra_cost = [](const std::vector<LevelPlan>& plans) {
    int cost = fewest_count_cost(plans, 1, 11) + fewest_count_cost(plans, 2, 51) +
               fewest_count_cost(plans, 3, 20) + fewest_count_cost(plans, 4, 10);
    const std::set<int> one{115, 119, 125, 151, 166, 168, 185, 194, 170, 171, 181};
    for (const LevelPlan& p : plans) {
      if (!p.fewest_is_range && (p.fewest_low == 1) != (one.count(p.level) > 0)) ++cost;
      bool five = p.level == 161 || p.level == 169 || p.level == 184;
      bool six = p.level == 116 || p.level == 123;
      if (!p.fewest_is_range && (p.fewest_low == 5) != five) ++cost;
      if (!p.fewest_is_range && (p.fewest_low == 6) != six) ++cost;
      if (p.fewest_is_range && (p.fewest_low != 1 || p.fewest_high != 2)) ++cost;
    }
    // Levels 102 and 103 hold 25 and 27 holders, in some order.
    const LevelPlan* a = find(plans, 102);
    const LevelPlan* b = find(plans, 103);
    if (a && b && a->counts.holders() + b->counts.holders() != 52) ++cost;
    if (a && b && std::min(a->counts.holders(), b->counts.holders()) != 25) ++cost;
    // Each third holds boards of 20 to 28 or 29 holders and budgets of 3 to 7 or 8 taps.
    for (auto [first, last] : {std::pair{101, 133}, {134, 166}, {167, 199}}) {
      int least_holders = 30, most_holders = 0, least_touch = 99, most_touch = 0;
      for (const LevelPlan& p : plans) {
        if (p.level < first || p.level > last) continue;
        least_holders = std::min(least_holders, p.counts.holders());
        most_holders = std::max(most_holders, p.counts.holders());
        least_touch = std::min(least_touch, p.touch);
        most_touch = std::max(most_touch, p.touch);
      }
      cost += std::abs(least_holders - 20) + std::max(0, 28 - most_holders);
      cost += std::abs(least_touch - 3) + std::max(0, 7 - most_touch);
    }
    return cost;
  };
  return t;
}

PackTargets pie_targets() {
  PackTargets t;
  t.pack = kPie;
  t.holders_table = {{18, 1},  {19, 1},  {20, 3},  {21, 4}, {22, 11}, {23, 12},
                     {24, 21}, {25, 15}, {26, 17}, {27, 10}, {28, 3}, {29, 2}};
  t.touch_table = {{3, 4}, {4, 10}, {5, 43}, {6, 23}, {7, 14}, {8, 4}, {9, 2}};
  t.totals = {788, 605, 574, 465, 568};
  // The same spans hold for the turned boards 500-600 with level 200 (kept, inside each).
  // No big_obj at level 271 only, no verybig_obj at 225 only; 225 holds the most medium_obj;
  // level 261 has the least sum (36), level 296 the most (75).
  t.spans = {{Figure::little, 201, 300, 3, 14},
             {Figure::medium, 201, 300, 1, 15, {}, {225}},
             {Figure::big, 201, 300, 0, 12, {271}},
             {Figure::verybig, 201, 300, 0, 10, {225}},
             {Figure::no_obj, 201, 300, 1, 12},
             {Figure::size_sum, 201, 300, 36, 75, {261}, {296}}};
  // Levels 231, 257 and 258 are also the Muffin boards 83, 79 and 80: they keep that pack's
  // ranges too.
  for (int l : {231, 257, 258})
    for (Span s : muffin_targets().spans) {
      s.first = s.last = l;
      s.both_ends = false;
      t.spans.push_back(s);
    }
  t.holders_at[287] = 19;
  t.holders_at[236] = 20;
  t.holders_at[247] = 29;
  t.counts_at[271] = {10, 5, 0, 9, 6};
  t.counts_at[296] = {7, 4, 8, 9, 2};
  t.counts_at[300] = {8, 3, 7, 5, 7};
  // Level 600's last piece, a no_obj at (434,315), is level 300's at (4,5).
  t.fixed_cells_at[300] = {{5 * kColumns + 4, '#'}};
  // No board of the pack reads the same left to right or top to bottom.
  t.layout = [](LevelPlan& p) { p.not_symmetric = true; };
  pin_touch(t, {206, 215, 277}, 3);
  pin_touch(t, {203, 292, 296, 298}, 8);
  pin_touch(t, {268}, 9);
  pin_touch(t, {271}, 5);
  pin_touch(t, {300}, 6);
  // The boards the Muffin pack shares one row lower: 231 = 83, 257 = 79, 258 = 80.
  t.holders_at[231] = 22, t.touch_at[231] = 5;
  t.holders_at[257] = 21, t.touch_at[257] = 6;
  t.holders_at[258] = 22, t.touch_at[258] = 4;
  add_spare(t, {289}, {1, 2});
  add_spare(t, {217, 218, 224, 238, 272}, {2, 3});
  add_spare(t, {201, 202, 208, 216, 229, 230, 243, 248, 250, 253, 254, 260,
                262, 267, 268, 273, 279, 280, 284, 285, 288, 290, 292, 297},
            {3, 3});
  add_spare(t, {255}, {3, 4});
  add_spare(t, {203, 235}, {4, 4});
  add_spare(t, {234}, {5, 5});
  t.ranged_by_shapes = {289, 217, 218, 224, 238, 272, 255};
  t.extra_cost = [](const std::vector<LevelPlan>& plans) {
    // Each tenth averages 23.4 to 25.5 holders and 5.2 to 6.2 taps.
    return tenths_cost(plans, 201, 300, 23.4, 25.5, holders_of) +
           tenths_cost(plans, 201, 300, 5.2, 6.2, touch_of);
  };
  return t;
}

PackTargets popcorn_targets() {
  PackTargets t;
  t.pack = kPopcorn;
  t.holders_table = {{19, 1},  {20, 1},  {21, 8},  {22, 13}, {23, 16},
                     {24, 15}, {25, 15}, {26, 19}, {27, 10}, {28, 2}};
  t.touch_table = {{4, 13}, {5, 29}, {6, 26}, {7, 21}, {8, 6}, {9, 4}, {11, 1}};
  t.totals = {770, 624, 529, 493, 584};
  // Level 363 has the least sum (38), level 375 the most (70).
  t.spans = {{Figure::little, 301, 400, 3, 13},
             {Figure::medium, 301, 400, 1, 13},
             {Figure::big, 301, 400, 1, 11},
             {Figure::verybig, 301, 400, 1, 10},
             {Figure::no_obj, 301, 400, 2, 11},
             {Figure::size_sum, 301, 400, 38, 70, {363}, {375}}};
  t.holders_at[375] = 26;  // room for a sum of 70 within the ranges of the kinds
  t.holders_at[381] = 28;
  // Column 4 of level 319 holds five no_obj, the most of any column: it needs at least five.
  t.holders_at[319] = 24;
  pin_touch(t, {303, 382}, 9);
  pin_touch(t, {310, 324, 349}, 8);
  pin_touch(t, {395}, 7);
  add_spare(t, {303, 305, 314, 315, 319, 320, 335, 338, 340, 342,
                343, 352, 366, 367, 369, 376, 385, 392, 397},
            {3, 3});
  add_spare(t, {395}, {2, 3});
  add_spare(t, {308}, {3, 4});
  add_spare(t, {379}, {5, 6});
  t.ranged_by_shapes = {308, 379, 395};
  t.extra_cost = [](const std::vector<LevelPlan>& plans) {
    int cost = fewest_count_cost(plans, 2, 15) + fewest_count_cost(plans, 3, 33) +
               fewest_count_cost(plans, 4, 27) + fewest_count_cost(plans, 5, 16);
    for (const LevelPlan& p : plans) {
      bool six = p.level == 303 || p.level == 310 || p.level == 324 || p.level == 349;
      bool seven = p.level == 302 || p.level == 382;
      if (!p.fewest_is_range && (p.fewest_low == 6) != six) ++cost;
      if (!p.fewest_is_range && (p.fewest_low == 7) != seven) ++cost;
      if (!p.fewest_is_range && p.fewest_low < 2) ++cost;
    }
    // Each tenth averages 23 to 25 holders and 5.5 to 6.1 taps, but the first 7.1 taps.
    return cost + tenths_cost(plans, 301, 400, 23, 25, holders_of) +
           tenths_cost(plans, 301, 310, 7.1, 7.1, touch_of) +
           tenths_cost(plans, 311, 400, 5.5, 6.1, touch_of);
  };
  return t;
}

}  // namespace generator
