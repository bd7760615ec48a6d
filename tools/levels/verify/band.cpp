/*
 * Checks that levels can be won within their touch at every contact reach of the band, and
 * measures how often random taps win them. check_reach_band judges the levels a stretch at a time,
 * then the levels that have a stated range of fewest taps, and hands the outcomes to a Report.
 * Plays already found are passed along to the band search. print_random_play_figures passes no
 * judgement: it writes averages over the same stretches.
 */
#include <algorithm>
#include <iomanip>
#include <sstream>

#include "tools/levels/generator/generate.h"
#include "tools/levels/solver/band.h"
#include "tools/levels/solver/parallel.h"
#include "tools/levels/solver/random_play.h"
#include "tools/levels/verify/report.h"

namespace levels_tool {

namespace {

using levels::LevelLayout;

// The band of contact reaches the level content is stated for: whatever the collision shapes,
// one reach for every holder size, from 18 to 67 pixels (the game's is 40).
constexpr int kBandLow = 18, kBandHigh = 67;

std::string band_text() {
  return std::to_string(kBandLow) + "-" + std::to_string(kBandHigh);
}

struct Stretch {
  const char* name;
  int first, last;
};
// The order matters: print_random_play_figures finds a level's entry as (level - 1) / 100, so
// level 100 falls in the first stretch and level 101 in the second.
constexpr std::array<Stretch, 4> kStretches{{{"levels 1-100", 1, 100},
                                             {"levels 101-200", 101, 200},
                                             {"levels 201-300", 201, 300},
                                             {"levels 301-400", 301, 400}}};

// A play already known to win the level at the game's reach, so that the band need not search
// for one again; empty where none is known.
std::vector<solver::Tap> known_play(const SolvedLevels& solved, int level) {
  auto it = solved.plays.find(level);
  return it == solved.plays.end() ? std::vector<solver::Tap>{} : it->second;
}

}  // namespace

void check_reach_band(Report& report, const SolvedLevels& solved) {
  for (const Stretch& s : kStretches) {
    std::string property = std::string(s.name) + ": each won within its touch at every contact "
                           "reach " + band_text() + " (one reach for every holder size)";
    report.whole(property, s.first, s.last, [&](const std::vector<const LevelLayout*>& records) {
      std::vector<solver::BandJob> jobs;
      // The jobs follow the order of records, and results[i] is read as the outcome of jobs[i], so
      // one index names the same level in all three.
      for (const LevelLayout* r : records)
        jobs.push_back({solver::board_from_pieces(r->pieces), r->candy_num.value_or(0),
                        r->touch.value_or(0), known_play(solved, r->level_num)});
      solver::BandOptions options;
      options.lo = kBandLow, options.hi = kBandHigh;
      std::vector<solver::BandResult> results = solver::check_bands(jobs, options);
      std::string lost;
      int shown_count = 0;
      for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i].won_everywhere) continue;
        // Only the first five lost levels are named; later ones add no text, and the stretch is
        // reported as lost all the same.
        if (shown_count++ < 5) {
          int reach = 0;
          // The first class without a winning play gives the reach shown, by its low end: with
          // 18-40 won and 41-67 not, that is 41.
          for (const solver::ReachClass& c : results[i].classes)
            if (c.play.empty()) {
              reach = c.lo;
              break;
            }
          lost += (lost.empty() ? "" : ", ") + std::to_string(records[i]->level_num) +
                  " (reach " + std::to_string(reach) + ")";
        }
      }
      return lost.empty() ? std::string() : "not won within its touch at " + lost;
    });
  }
  // The ranges by the shapes: inside the range at every reach (won within its top, nothing
  // shorter than its bottom), searched side by side.
  std::vector<ShapeRange> ranges = ranges_by_shapes(report.source());
  std::vector<std::string> faults(ranges.size());
  std::vector<bool> present(ranges.size());
  solver::for_each_index(ranges.size(), 0, [&](std::size_t i) {
    const LevelLayout* r = report.find(ranges[i].level);
    if (!r || !r->candy_num) return;
    present[i] = true;
    solver::BandOptions options;
    options.lo = kBandLow, options.hi = kBandHigh;
    // For a range of 5-7, at_least is 5 and the taps allowed are 7: every reach must have a win
    // within 7 taps and none within 4.
    options.at_least = ranges[i].low;
    const std::vector<solver::Tap> play = known_play(solved, ranges[i].level);
    solver::BandResult b = solver::check_band(solver::board_from_pieces(r->pieces), *r->candy_num,
                                              ranges[i].high, options, play);
    // The top of the range is tested first, so a level that breaks both ends is reported only for
    // needing too many taps.
    if (!b.won_everywhere) faults[i] = "more taps than " + std::to_string(ranges[i].high) + " at some reach";
    else if (!b.at_least) faults[i] = "fewer taps than " + std::to_string(ranges[i].low) + " at some reach";
  });
  // Reporting waits until the search is done and runs in the order of ranges, so the report's
  // order does not depend on which search ends first.
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    std::string property = "level " + std::to_string(ranges[i].level) + ": fewest taps " +
                           std::to_string(ranges[i].low) + "-" + std::to_string(ranges[i].high) +
                           " at every contact reach " + band_text();
    if (!present[i]) report.skip(property, "no record yet");
    else report.check(property, faults[i].empty(), faults[i]);
  }
}

void print_random_play_figures(const RecordSource& source, std::ostream& out) {
  constexpr int kPlays = 2000;
  struct Figure {
    double generated = 0, shown = 0;
    int generated_n = 0, shown_n = 0;
  };
  std::vector<const LevelLayout*> records;
  for (int n = 1; n <= 400; ++n)
    if (const LevelLayout* r = source.find(n); r && r->candy_num && r->touch) records.push_back(r);
  std::vector<double> share(records.size());
  // Each index writes its own element of share. The level number is the seed, so a board's figure
  // repeats from run to run.
  solver::for_each_index(records.size(), 0, [&](std::size_t i) {
    const LevelLayout* r = records[i];
    share[i] = solver::random_play_win_share(solver::board_from_pieces(r->pieces), *r->candy_num,
                                             *r->touch, kPlays, static_cast<std::uint64_t>(r->level_num))
                   .share();
  });
  std::array<Figure, 4> figures{};
  for (std::size_t i = 0; i < records.size(); ++i) {
    int level = records[i]->level_num;
    Figure& f = figures[static_cast<std::size_t>(std::min(3, (level - 1) / 100))];
    // Every board weighs the same in its average, since shares are summed and later divided by the
    // number of boards.
    if (generator::hand_written(level)) f.shown += share[i], ++f.shown_n;
    else f.generated += share[i], ++f.generated_n;
  }
  for (std::size_t k = 0; k < figures.size(); ++k) {
    const Figure& f = figures[k];
    std::ostringstream line;
    // A new stream for each line keeps the fixed, one-decimal format from sticking to out; an
    // average of 0.1234 prints as 12.3.
    line << std::fixed << std::setprecision(1) << "figure " << kStretches[k].name
         << ": random plays win ";
    // A kind with no boards in the stretch is left out, which also keeps its zero count from being
    // a divisor.
    if (f.generated_n) line << 100 * f.generated / f.generated_n << "% of the time on the "
                            << f.generated_n << " generated boards";
    if (f.generated_n && f.shown_n) line << ", ";
    if (f.shown_n) line << 100 * f.shown / f.shown_n << "% on the " << f.shown_n << " boards written by hand";
    line << " (" << kPlays << " plays each)";
    out << line.str() << '\n';
  }
}

}  // namespace levels_tool
