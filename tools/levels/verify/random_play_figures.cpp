/*
 * Prints, for each hundred of levels 1-400, how often random plays win, with generated and
 * hand-written boards averaged apart. Records with both counts are gathered first, then each
 * board's share of wins is worked out by index, and last the shares are summed and written in
 * level order. The lines are plain figures and pass or fail nothing.
 */
#include <algorithm>
#include <array>
#include <iomanip>
#include <sstream>

#include "tools/levels/generator/generate.h"
#include "tools/levels/solver/parallel.h"
#include "tools/levels/solver/random_play.h"
#include "tools/levels/verify/report.h"

namespace levels_tool {

namespace {

using levels::LevelLayout;

struct Stretch {
  const char* name;
  int first, last;
};
// The order must match the index (level - 1) / 100 used for the sums: level 100 gives 0, level 101
// gives 1 and level 400 gives 3.
constexpr std::array<Stretch, 4> kStretches{{{"levels 1-100", 1, 100},
                                             {"levels 101-200", 101, 200},
                                             {"levels 201-300", 201, 300},
                                             {"levels 301-400", 301, 400}}};

}  // namespace

void print_random_play_figures(const RecordSource& source, std::ostream& out) {
  constexpr int kPlays = 2000;
  struct Share {
    double generated = 0, shown = 0;
    int generated_n = 0, shown_n = 0;
  };
  std::vector<const LevelLayout*> records;
  // Leaving out records without candy_num or touch is what allows both to be dereferenced below.
  for (int n = 1; n <= 400; ++n)
    if (const LevelLayout* r = source.find(n); r && r->candy_num && r->touch) records.push_back(r);
  std::vector<double> share(records.size());
  solver::for_each_index(records.size(), 0, [&](std::size_t i) {
    const LevelLayout* r = records[i];
    // Each index writes only its own element, and the level number is passed as the last argument,
    // so neither depends on the order of the work.
    share[i] =
        solver::random_play_win_share(solver::board_from_pieces(r->pieces), *r->candy_num,
                                      *r->touch, kPlays, static_cast<std::uint64_t>(r->level_num))
            .share();
  });
  std::array<Share, 4> figures{};
  for (std::size_t i = 0; i < records.size(); ++i) {
    int level = records[i]->level_num;
    Share& f = figures[static_cast<std::size_t>(std::min(3, (level - 1) / 100))];
    if (generator::hand_written(level))
      f.shown += share[i], ++f.shown_n;
    else
      f.generated += share[i], ++f.generated_n;
  }
  for (std::size_t k = 0; k < figures.size(); ++k) {
    const Share& f = figures[k];
    std::ostringstream line;
    line << std::fixed << std::setprecision(1) << "figure " << kStretches[k].name
         << ": random plays win ";
    // Every board weighs the same: shares of 0.2 and 0.4 print as 30.0%. The tests on the counts
    // also prevent a division by zero.
    if (f.generated_n)
      line << 100 * f.generated / f.generated_n << "% of the time on the " << f.generated_n
           << " generated boards";
    if (f.generated_n && f.shown_n) line << ", ";
    if (f.shown_n)
      line << 100 * f.shown / f.shown_n << "% on the " << f.shown_n << " boards written by hand";
    line << " (" << kPlays << " plays each)";
    out << line.str() << '\n';
  }
}

}  // namespace levels_tool
