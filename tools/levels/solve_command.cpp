/*
 * Solves boards named on the command line and prints one JSON line for each. The arguments are
 * first read into optionals and checked against one another, then turned into a list of jobs, from
 * the level records or from a single grid. Each job goes to one of three solver calls: a proof
 * that no short win exists, a check over a band of reaches, or a plain search for the fewest taps.
 * Results are kept by job index and written at the end, so a refused command returns 2 with
 * nothing on `out`.
 */
#include <charconv>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <vector>

#include "levels/records.h"
#include "tools/levels/shown_text.h"
#include "tools/levels/solver/band.h"
#include "tools/levels/solver/parallel.h"
#include "tools/levels/solver/shapes.h"
#include "tools/levels/solver/solve.h"
#include "tools/levels/solver_commands.h"

namespace levels_tool {

namespace {

// The end of --all and the upper limit of a level argument. The error text for a bad level spells
// the number out, so the two must change together.
constexpr int kLastLevel = 600;

// The whole text must be a number: "12x", "+5", an empty text and a value too large for int give
// nothing. "-3" does parse, so callers check the range themselves.
std::optional<int> to_int(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Returns the exit code, so that a caller can report and leave in one statement.
int bad(std::ostream& err, const std::string& message) {
  err << "toffelix-levels: solve: " << message << '\n';
  return 2;
}

// One board to solve: a level's, or a grid given on the command line (level 0).
struct Job {
  int level = 0;
  solver::Board board;
  int candy_num = 0;
  // Must be set before a band check, which dereferences it both for the search and for the printed
  // line.
  std::optional<int> touch;
};

// Leaves the JSON object open; the caller adds its fields and the closing brace.
std::string level_field(const Job& job) {
  return "{\"level\":" + (job.level > 0 ? std::to_string(job.level) : std::string("null"));
}

std::string optional_number(const std::optional<int>& n) {
  return n ? std::to_string(*n) : std::string("null");
}

// {"level":N,"band":[LO,HI],"touch":K,"won":B,"classes":[[lo,hi,taps],...]}: taps is the fewest
// of the class with --fewest-each, else the length of a play found that wins there (null: none
// within touch); with --at-least K also "at_least":K,"holds":B, whether no play of fewer than K
// taps wins at any reach of the band; with --fewest-each also "min" and "max" of the fewest over
// the band. A band of shapes ("shapes", or reaches given one by one) is "band":"TEXT", and a
// class of a shape whose sizes have reaches of their own is ["L,M,B,V",taps].
std::string band_line(const Job& job, const solver::BandOptions& band, const std::string& named,
                      const solver::BandResult& r) {
  std::ostringstream out;
  out << level_field(job) << ",\"band\":";
  if (band.shapes.empty())
    out << '[' << band.lo << ',' << band.hi << ']';
  else
    out << '"' << named << '"';
  out << ",\"touch\":" << *job.touch << ",\"won\":" << (r.won_everywhere ? "true" : "false")
      << ",\"classes\":[";
  for (std::size_t i = 0; i < r.classes.size(); ++i) {
    const solver::ReachClass& c = r.classes[i];
    // An empty play means two things: a win in 0 taps when candy_num is 0, and no win found
    // otherwise. So the length is taken for a non-empty play or for candy_num 0, and the rest
    // stays null.
    std::optional<int> taps = c.fewest;
    if (!band.fewest_each && (!c.play.empty() || job.candy_num == 0))
      taps = static_cast<int>(c.play.size());
    out << (i ? "," : "") << '[';
    // A `lo` of 0 marks a class whose shape has no single reach, so its text is printed in place
    // of the two ends.
    if (c.lo == 0)
      out << '"' << c.text() << '"';
    else
      out << c.lo << ',' << c.hi;
    out << ',' << optional_number(taps) << ']';
  }
  out << ']';
  if (band.at_least > 0)
    out << ",\"at_least\":" << band.at_least << ",\"holds\":" << (r.at_least ? "true" : "false");
  if (band.fewest_each)
    out << ",\"min\":" << optional_number(r.min_fewest)
        << ",\"max\":" << optional_number(r.max_fewest);
  out << "}\n";
  return out.str();
}

std::string solve_line(const Job& job, const solver::SolveResult& r) {
  std::ostringstream out;
  out << level_field(job) << ",\"fewest\":";
  if (r.fewest) out << *r.fewest; else out << "null";
  out << ",\"sequence\":[";
  for (std::size_t i = 0; i < r.sequence.size(); ++i)
    out << (i ? "," : "") << '[' << r.sequence[i].column << ',' << r.sequence[i].row << ']';
  out << "]}\n";
  return out.str();
}

}  // namespace

int solve_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  std::optional<std::string> grid, order;
  std::optional<int> first_row, candy_num, prove, touch, at_least;
  std::optional<solver::BandOptions> band;
  bool fewest_each = false;
  int max_taps = 12;
  solver::Reach reach;
  bool reach_given = false;
  std::string band_named;
  int threads = 0;
  // `to` below 0 means that no level was named yet. An accepted range sets it to at least 1, so a
  // second level argument ends up as an unknown argument.
  int from = 0, to = -1;
  bool all = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string a(args[i]);
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      // Moving `i` here makes the loop skip the value. Whatever follows is taken as it stands,
      // even when it looks like an option.
      return std::string(args[++i]);
    };
    // A missing value and a malformed one both come back empty, so one message serves for both.
    auto number = [&]() -> std::optional<int> {
      auto v = value();
      return v ? to_int(*v) : std::nullopt;
    };
    if (a == "--all") {
      all = true;
    } else if (a == "--grid") {
      if (!(grid = value())) return bad(err, "--grid needs a grid string");
    } else if (a == "--order") {
      if (!(order = value())) return bad(err, "--order needs a list of cells");
    } else if (a == "--first-row") {
      if (!(first_row = number())) return bad(err, "--first-row needs a number");
    } else if (a == "--candy-num") {
      if (!(candy_num = number()) || *candy_num < 0) return bad(err, "--candy-num needs a number >= 0");
    } else if (a == "--max") {
      auto m = number();
      if (!m || *m < 0 || *m > 40) return bad(err, "--max needs a number 0-40");
      max_taps = *m;
    } else if (a == "--touch") {
      if (!(touch = number()) || *touch < 0 || *touch > 40)
        return bad(err, "--touch needs a number 0-40");
    } else if (a == "--reach") {
      auto v = value();
      std::string why = "no value";
      auto r = v ? solver::parse_reach(*v, &why) : std::nullopt;
      if (!r) return bad(err, "--reach needs T or L,M,B,V: " + levels_tool::shown_text(why));
      reach = *r;
      reach_given = true;
    } else if (a == "--band" && i + 1 < args.size() && args[i + 1].find('-') == std::string::npos) {
      // The named set of collision shapes, or shapes given one by one: "40/30,38,46,54".
      auto v = value();
      // Starting afresh keeps a repeated --band from mixing its shapes or ends with those of the
      // one before.
      band = solver::BandOptions{};
      if (*v == "shapes") {
        band->shapes.assign(solver::collision_shapes().begin(), solver::collision_shapes().end());
      } else {
        // "40/30,38,46,54" has 14 characters: the first round takes "40" and moves start to 3, the
        // second finds no slash, takes the rest up to 14 and moves start to 15, which ends the
        // loop. With `<=`, a trailing slash still hands an empty piece to parse_reach instead of
        // being passed over.
        for (std::size_t start = 0; start <= v->size();) {
          std::size_t slash = std::min(v->find('/', start), v->size());
          std::string why;
          auto r = solver::parse_reach(std::string_view(*v).substr(start, slash - start), &why);
          if (!r)
            return bad(err, "--band needs LO-HI, shapes, or reaches T or L,M,B,V joined by '/': " +
                                levels_tool::shown_text(why));
          band->shapes.push_back(*r);
          start = slash + 1;
        }
      }
      band_named = *v;
    } else if (a == "--band") {
      // Reached when the value holds a '-' or when there is none. Without a value `dash` is npos,
      // which keeps the lines below from dereferencing `v`.
      auto v = value();
      std::size_t dash = v ? v->find('-') : std::string::npos;
      auto lo =
          dash == std::string::npos ? std::nullopt : to_int(std::string_view(*v).substr(0, dash));
      auto hi =
          dash == std::string::npos ? std::nullopt : to_int(std::string_view(*v).substr(dash + 1));
      if (!lo || !hi || !solver::valid_reach(*lo) || !solver::valid_reach(*hi) || *lo > *hi)
        return bad(err, "--band needs reaches LO-HI within " + std::to_string(solver::kMinReach) +
                            "-" + std::to_string(solver::kMaxReach));
      band = solver::BandOptions{};
      band->lo = *lo;
      band->hi = *hi;
    } else if (a == "--at-least") {
      if (!(at_least = number()) || *at_least < 1 || *at_least > 40)
        return bad(err, "--at-least needs a number 1-40");
    } else if (a == "--fewest-each") {
      fewest_each = true;
    } else if (a == "--threads") {
      auto n = number();
      if (!n || *n < 1 || *n > 1024) return bad(err, "--threads needs a number 1-1024");
      threads = *n;
    } else if (a == "--prove-none") {
      if (!(prove = number()) || *prove < 0 || *prove > 40)
        return bad(err, "--prove-none needs a number 0-40");
    } else if (to < 0 && !a.empty() && a[0] != '-') {
      // "7" has no dash, so substr takes the whole text and both ends are 7; "3-5" gives 3 and 5;
      // "3-" leaves an empty upper end and is refused.
      std::size_t dash = a.find('-');
      auto lo = to_int(std::string_view(a).substr(0, dash));
      auto hi = dash == std::string::npos ? lo : to_int(std::string_view(a).substr(dash + 1));
      if (!lo || !hi || *lo < 1 || *hi > kLastLevel || *lo > *hi)
        return bad(err, "'" + levels_tool::shown_text(a) + "' is no level or range of levels 1-600");
      from = *lo;
      to = *hi;
    } else {
      return bad(err, "unknown argument '" + levels_tool::shown_text(a) + "'");
    }
  }
  int ways = (all ? 1 : 0) + (grid ? 1 : 0) + (to >= 0 ? 1 : 0);
  if (ways != 1) return bad(err, "give one of: a level, a range A-B, --all, --grid");
  if (!grid && (first_row || order || candy_num || touch))
    return bad(err, "--first-row, --order, --candy-num and --touch go with --grid");
  if (band && prove) return bad(err, "--band and --prove-none do not go together");
  if ((fewest_each || at_least) && !band)
    return bad(err, "--fewest-each and --at-least go with --band");
  if (band && reach_given) return bad(err, "--band and --reach do not go together");
  // A level brings its touch from its record, a grid has no other source for it.
  if (band && grid && !touch) return bad(err, "--band with --grid needs --touch");
  if (band) {
    // Filled in after the loop because --band replaces the whole struct; this way the options may
    // come in any order.
    band->fewest_each = fewest_each;
    band->at_least = at_least.value_or(0);
  }

  std::vector<Job> jobs;
  if (grid) {
    if (!first_row) return bad(err, "--grid needs --first-row");
    std::string error;
    auto board = solver::parse_grid(*grid, *first_row, &error);
    if (!board) return bad(err, error);
    if (order) {
      // The creation order plays no part in the rules, but a list that does not name the
      // grid's holders is a mistake worth telling.
      auto cells = solver::parse_cells(*order, &error);
      if (!cells) return bad(err, error);
      std::uint64_t seen = 0;
      for (auto [c, r] : *cells) {
        // The one is made 64 bits wide before the shift, to match the mask that occupied()
        // returns.
        std::uint64_t bit = std::uint64_t{1} << solver::cell_of(c, r);
        if (seen & bit) return bad(err, "--order names a cell twice");
        seen |= bit;
      }
      // The list may name cells without a holder, but must cover the holders: for holders 0110, a
      // list of 1110 passes and 0100 does not.
      if ((seen & board->occupied()) != board->occupied())
        return bad(err, "--order does not name every holder of the grid");
    }
    // Level 0 prints as null. Without --candy-num the count is the number of holders on the board.
    jobs.push_back({0, *board, candy_num.value_or(board->holders()), touch});
  } else {
    if (all) {
      from = 1;
      to = kLastLevel;
    }
    for (int level = from; level <= to; ++level) {
      const levels::LevelLayout* record = levels::find_record(level);
      // Under --all a level that lacks what the mode needs is skipped; named by the user, it ends
      // the command before any solving starts.
      if (!record || !record->candy_num || (band && !record->touch)) {
        if (!all) return bad(err, "level " + std::to_string(level) + " has no board to solve");
        continue;
      }
      jobs.push_back(
          {level, solver::board_from_pieces(record->pieces), *record->candy_num, record->touch});
    }
  }

  // Levels are solved side by side, each on one thread, and printed in order; a single board
  // gets every thread for its own search. The plays found do not depend on the threads.
  const int search_threads = jobs.size() > 1 ? 1 : threads;
  // Sized up front, so that each job writes to its own element and the threads need no lock.
  std::vector<std::string> lines(jobs.size());
  solver::for_each_index(jobs.size(), jobs.size() > 1 ? threads : 1, [&](std::size_t i) {
    const Job& job = jobs[i];
    solver::SolveOptions options;
    options.max_taps = max_taps;
    options.threads = search_threads;
    options.reach = reach;
    if (prove) {
      bool holds = solver::prove_none(job.board, job.candy_num, *prove, search_threads, reach);
      lines[i] = level_field(job) + ",\"prove_none\":" + std::to_string(*prove) +
                 ",\"holds\":" + (holds ? "true" : "false") + "}\n";
    } else if (band) {
      // A copy for each job, since `band` is shared by the threads that run this lambda.
      solver::BandOptions b = *band;
      b.threads = search_threads;
      lines[i] = band_line(job, b, band_named,
                           solver::check_band(job.board, job.candy_num, *job.touch, b));
    } else {
      lines[i] = solve_line(job, solver::solve(job.board, job.candy_num, options));
    }
  });
  for (const std::string& line : lines) out << line;
  // A board without a win, or a claim that does not hold, is a result told in its line, not a
  // failure, so the code is still 0.
  return 0;
}

}  // namespace levels_tool
