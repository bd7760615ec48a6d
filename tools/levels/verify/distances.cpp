/*
 * Measures how many cells separate the boards of different levels and hands each verdict to a
 * Report. check_distances first packs the boards of levels 1-600 under the placings of kPlacings,
 * then walks kDistanceRules, where check_rule finds the closest pair a rule covers and holds it
 * against the rule's threshold. The later checks read the same packed boards through the `apart`
 * lambda. In each comparison the first board stays unchanged and the second takes the placing.
 */
#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "tools/levels/board_placing.h"
#include "tools/levels/verify/figures.h"
#include "tools/levels/verify/report.h"

namespace levels_tool {

namespace {

using levels::LevelLayout;

// Every level's board under every placing, packed once; 600 boards by 7 placings, held by level
// number so that the pairwise comparisons look nothing up.
class PlacedBoards {
 public:
  // Slot 0 stays empty so that a level number is its own index. A level for which report.find
  // gives nothing keeps empty optionals, and readers must test for that.
  explicit PlacedBoards(const Report& report) : boards_(601) {
    for (int n = 1; n <= 600; ++n)
      if (const LevelLayout* r = report.find(n))
        for (std::size_t p = 0; p < kPlacings.size(); ++p)
          boards_[static_cast<std::size_t>(n)][p] = place(*r, kPlacings[p]);
  }
  // Indexes by the placing's enumerator value, while the constructor fills by position in
  // kPlacings, so kPlacings must list the placings in the order of their values. level_num must
  // lie in 0-600.
  const std::optional<PackedBoard>& at(int level_num, Placing placing) const {
    return boards_[static_cast<std::size_t>(level_num)][static_cast<std::size_t>(placing)];
  }

 private:
  std::vector<std::array<std::optional<PackedBoard>, kPlacings.size()>> boards_;
};

// Both ends belong to the stretch: {101, 199} is 99 levels.
struct Stretch {
  int first, last;
};

// A statement that the boards of one stretch of levels differ from those of others, under some
// placings, in at least `least` cells. Two boards are compared only where, once placed, they
// stand on the same cells: boards on other rows cannot repeat each other in that placing.
struct DistanceRule {
  const char* name;
  // These boards are compared as they stand; the placings are applied to the boards of `others`.
  Stretch boards;
  std::vector<Stretch> others;
  std::vector<Placing> placings;
  // With 12, a pair 12 cells apart passes and one 11 apart fails; with 1, only identical boards
  // break the rule.
  int least;
  std::vector<std::pair<int, int>> apart_from;  // pairs the statement leaves out
};

// kDistanceRules copies these lists while it is initialised, and objects at namespace scope in one
// file are initialised in order of definition, so the lists must stay above it.
const std::vector<Placing> kMuffinPlacings{Placing::unchanged, Placing::mirrored, Placing::turned,
                                           Placing::upside_down};
const std::vector<Placing> kBiscuitPlacings{Placing::unchanged, Placing::row_higher,
                                            Placing::row_lower, Placing::mirrored,
                                            Placing::turned,    Placing::upside_down};
const std::vector<Placing> kPiePlacings{Placing::unchanged, Placing::row_higher, Placing::row_lower,
                                        Placing::mirrored, Placing::upside_down};
const std::vector<Placing> kEveryPlacing(kPlacings.begin(), kPlacings.end());

// The array size must follow the number of rules: a spare slot would become a rule with a null
// name.
const std::array<DistanceRule, 10> kDistanceRules{{
    {"no other level of 1-400 repeats a board of 12-100, unchanged, mirrored, turned or upside "
     "down (57 = 125 aside)",
     {12, 100},
     {{1, 400}},
     kMuffinPlacings,
     1,
     {{57, 125}}},
    {"every board of 101-199 differs from every other of 1-400 in at least 12 cells, unchanged, "
     "one row higher or lower, mirrored, turned or upside down (57 = 125, 132 = 143, 151 ~ 181 "
     "aside)",
     {101, 199},
     {{1, 400}},
     kBiscuitPlacings,
     12,
     {{57, 125}, {132, 143}, {151, 181}}},
    {"every board of 200-300 differs from every other of 1-403 in at least 14 cells, unchanged, "
     "one row higher or lower, mirrored or upside down (231 = 83, 257 = 79, 258 = 80 one row off "
     "aside)",
     {200, 300},
     {{1, 403}},
     kPiePlacings,
     14,
     {{231, 83}, {257, 79}, {258, 80}}},
    {"within the Pie pack no board repeats another",
     {201, 300},
     {{201, 300}},
     {Placing::unchanged},
     1,
     {}},
    {"every board of 301-400 differs from every board of 1-300 and 401-600 in at least 13 cells, "
     "in place, one row off, mirrored, upside down, turned, or mirrored and turned",
     {301, 400},
     {{1, 300}, {401, 600}},
     kEveryPlacing,
     13,
     {}},
    {"any two boards of 301-400 differ in at least 14 cells, in every placing",
     {301, 400},
     {{301, 400}},
     kEveryPlacing,
     14,
     {}},
    {"no two of levels 404-499 share a board but 432 and 443",
     {404, 499},
     {{404, 499}},
     {Placing::unchanged},
     1,
     {{432, 443}}},
    {"no two of levels 404-499 are mirrors of each other",
     {404, 499},
     {{404, 499}},
     {Placing::mirrored},
     1,
     {}},
    {"any two of levels 500-600 differ in at least 15 cells",
     {500, 600},
     {{500, 600}},
     {Placing::unchanged},
     15,
     {}},
    {"no two of levels 500-600 are mirrors of each other",
     {500, 600},
     {{500, 600}},
     {Placing::mirrored},
     1,
     {}},
}};

// Order within a pair does not matter: {57, 125} also covers a = 125, b = 57, which is how the
// rule for 101-199 meets it.
bool left_out(const DistanceRule& rule, int a, int b) {
  return std::any_of(rule.apart_from.begin(), rule.apart_from.end(), [a, b](const auto& p) {
    return (p.first == a && p.second == b) || (p.first == b && p.second == a);
  });
}

void check_rule(Report& report, const PlacedBoards& placed, const DistanceRule& rule) {
  // A set, since `others` and `boards` can overlap: the rules within 404-499 look each level up
  // twice but must count it once.
  std::set<int> missing;
  for (const Stretch& s : rule.others)
    for (int n = s.first; n <= s.last; ++n)
      if (!report.find(n)) missing.insert(n);
  for (int n = rule.boards.first; n <= rule.boards.last; ++n)
    if (!report.find(n)) missing.insert(n);
  // One absent record puts off the whole rule, so a verdict always speaks for the full stretches.
  if (!missing.empty()) {
    report.skip(rule.name, std::to_string(missing.size()) + " records not written yet");
    return;
  }
  struct Closest {
    // 99 is above every `least` in the table, so a rule under which no two boards stand on the
    // same cells holds.
    int cells = 99, a = 0, b = 0;
    Placing placing = Placing::unchanged;
  } closest;
  for (int a = rule.boards.first; a <= rule.boards.last; ++a) {
    const auto& board = placed.at(a, Placing::unchanged);
    if (!board) continue;
    for (const Stretch& s : rule.others)
      for (int b = s.first; b <= s.last; ++b) {
        // Compared with itself unchanged, a level would be 0 cells apart and break the rule at
        // once.
        if (b == a || left_out(rule, a, b)) continue;
        for (Placing p : rule.placings) {
          const auto& other = placed.at(b, p);
          if (!other || other->cells != board->cells) continue;
          const int cells = cells_apart(*board, *other);
          // Strictly less, so among equally close pairs the first one met is reported.
          if (cells < closest.cells) closest = {cells, a, b, p};
        }
      }
  }
  report.check(rule.name, closest.cells >= rule.least,
               "levels " + std::to_string(closest.a) + " and " + std::to_string(closest.b) + " (" +
                   placing_name(closest.placing) + ") differ in " + std::to_string(closest.cells) +
                   " cells");
}

}  // namespace

void check_distances(Report& report) {
  const PlacedBoards placed(report);
  for (const DistanceRule& rule : kDistanceRules) check_rule(report, placed, rule);

  // Empty when either board is absent or the two stand on different cells, which keeps "not
  // comparable" apart from a distance of 0.
  auto apart = [&placed](int a, int b, Placing p) -> std::optional<int> {
    const auto& x = placed.at(a, Placing::unchanged);
    const auto& y = placed.at(b, p);
    if (!x || !y || x->cells != y->cells) return std::nullopt;
    return cells_apart(*x, *y);
  };

  report.whole("level 38 shares 23 of its 30 cells with level 37", 37, 38,
               [&](const Records&) -> std::string {
                 const auto cells = apart(37, 38, Placing::unchanged);
                 if (!cells) return "they do not stand on the same cells";
                 // Of 30 cells, 7 that differ leave 23 shared; a distance of 8 would be reported
                 // as "they share 22".
                 return *cells == 7 ? std::string() : "they share " + std::to_string(30 - *cells);
               });

  // A mirrored board differs from its source in the cells of columns 0, 1, 3 and 4 whose mirror
  // cell holds another piece: 12 to 24 of them, so that none is left-right symmetric.
  report.each("levels 404-499 differ from their source level in 12 to 24 cells",
              report.records_in(404, 499), [&](const LevelLayout& r) -> std::string {
                // Level 404 is measured against 104, and 499 against 199.
                const auto cells = apart(r.level_num, r.level_num - 300, Placing::unchanged);
                if (!cells) return "stands on other cells than its source";
                if (*cells < 12 || *cells > 24) return "differs in " + std::to_string(*cells);
                return {};
              });

  // The span 12 to 24 is the mirrored boards' own: some board differs from its source in 12
  // cells and some in 24.
  report.whole("levels 404-499: the least distance to the source level is 12 cells and the most 24",
               404, 499, [&](const Records& rs) -> std::string {
                 // Both start outside 12-24, so the check fails if nothing can be measured. A
                 // level that is not comparable with its source is passed over here, as the check
                 // above reports it.
                 int least = 99, most = -1;
                 for (const LevelLayout* r : rs)
                   if (const auto cells = apart(r->level_num, r->level_num - 300,
                                                Placing::unchanged)) {
                     least = std::min(least, *cells);
                     most = std::max(most, *cells);
                   }
                 if (least == 12 && most == 24) return {};
                 return "the least is " + std::to_string(least) + " and the most " +
                        std::to_string(most);
               });

  // The counts that the repeated boards keep.
  for (auto [muffin, pie, candy, taps] :
       {std::array{79, 257, 21, 6}, std::array{80, 258, 22, 4}, std::array{83, 231, 22, 5}}) {
    // These three pairs are the ones the rule for 200-300 leaves out, so their counts are pinned
    // here instead.
    const std::string name = "levels " + std::to_string(muffin) + " and " + std::to_string(pie) +
                             ": candy_num " + std::to_string(candy) + ", touch " +
                             std::to_string(taps);
    const LevelLayout* m = report.find(muffin);
    const LevelLayout* p = report.find(pie);
    if (!m || !p) {
      report.skip(name, "a record is not written yet");
      continue;
    }
    report.check(name, m->candy_num == candy && m->touch == taps && p->candy_num == candy &&
                           p->touch == taps);
  }
}

}  // namespace levels_tool
