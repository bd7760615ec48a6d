/*
 * Finds the fewest winning taps for one or more boards, or checks with --prove-none that a number
 * of taps cannot win. The arguments are parsed first, then all boards are gathered into a list of
 * jobs, and only then is each job solved and written as one JSON line. An error in any argument or
 * level is therefore reported before any result is printed.
 */
#include <charconv>
#include <ostream>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "levels/records.h"
#include "tools/levels/shown_text.h"
#include "tools/levels/solver/solve.h"
#include "tools/levels/solver_commands.h"

namespace levels_tool {

namespace {

// Upper end of a level or range given to solve, and of --all; it is separate from
// levels::kLastLevel.
constexpr int kLastLevel = 600;

// The whole text must be a number: "", "12x" and a value too large for int give nullopt. A minus
// sign is accepted, so callers check the range themselves.
std::optional<int> to_int(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int bad(std::ostream& err, const std::string& message) {
  err << "toffelix-levels: solve: " << message << '\n';
  return 2;
}

// One board to solve: a level's, or a grid given on the command line (level 0).
struct Job {
  int level = 0;
  solver::Board board;
  int candy_num = 0;
};

// A job of level 0 prints null as its level, and a result without a fewest count prints null for
// that.
void print(std::ostream& to, const Job& job, const solver::SolveResult& r) {
  std::ostringstream out;
  out << "{\"level\":";
  if (job.level > 0) out << job.level; else out << "null";
  out << ",\"fewest\":";
  if (r.fewest) out << *r.fewest; else out << "null";
  out << ",\"sequence\":[";
  for (std::size_t i = 0; i < r.sequence.size(); ++i)
    out << (i ? "," : "") << '[' << r.sequence[i].column << ',' << r.sequence[i].row << ']';
  out << "]}\n";
  to << out.str();
}

}  // namespace

int solve_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  std::optional<std::string> grid, order;
  std::optional<int> first_row, candy_num, prove;
  int max_taps = 12;
  // A negative `to` means that no level has been given yet; the parsing below and the count of
  // ways both rely on it.
  int from = 0, to = -1;
  bool all = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string a(args[i]);
    // Taking a value moves i onto it, so the loop's own step then passes to the next option.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return std::string(args[++i]);
    };
    // A missing value and one that is no number both come back as nullopt, so they share one
    // message.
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
    } else if (a == "--prove-none") {
      if (!(prove = number()) || *prove < 0 || *prove > 40)
        return bad(err, "--prove-none needs a number 0-40");
    } else if (to < 0 && !a.empty() && a[0] != '-') {
      // Without a dash, substr takes the whole text and hi equals lo, so "12" is the range 12 to
      // 12. "3-7" gives 3 and 7, and "5-" fails because the text after the dash is empty. A second
      // level argument never gets here, as `to` is already set.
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
  // Exactly one source of boards is allowed, so both none and two of them are refused.
  int ways = (all ? 1 : 0) + (grid ? 1 : 0) + (to >= 0 ? 1 : 0);
  if (ways != 1) return bad(err, "give one of: a level, a range A-B, --all, --grid");
  if (!grid && (first_row || order || candy_num))
    return bad(err, "--first-row, --order and --candy-num go with --grid");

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
        // Each cell has its own bit, as in Board::occupied, so the two masks can be compared
        // below.
        std::uint64_t bit = std::uint64_t{1} << solver::cell_of(c, r);
        if (seen & bit) return bad(err, "--order names a cell twice");
        seen |= bit;
      }
      // Every holder must be named, but extra cells are allowed: a '#' in the grid is a piece that
      // Board does not keep, and the order may list it.
      if ((seen & board->occupied()) != board->occupied())
        return bad(err, "--order does not name every holder of the grid");
    }
    // Without --candy-num the goal is as many bursts as there are holders.
    jobs.push_back({0, *board, candy_num.value_or(board->holders())});
  } else {
    if (all) {
      from = 1;
      to = kLastLevel;
    }
    for (int level = from; level <= to; ++level) {
      const levels::LevelLayout* record = levels::find_record(level);
      if (!record || !record->candy_num) {
        // A level that was asked for must have a board, while --all passes over those without one.
        if (!all) return bad(err, "level " + std::to_string(level) + " has no board to solve");
        continue;
      }
      jobs.push_back({level, solver::board_from_pieces(record->pieces), *record->candy_num});
    }
  }

  for (const Job& job : jobs) {
    // In this mode the tap count comes from --prove-none, and max_taps is not used.
    if (prove) {
      bool holds = solver::prove_none(job.board, job.candy_num, *prove);
      out << "{\"level\":" << (job.level > 0 ? std::to_string(job.level) : "null")
                << ",\"prove_none\":" << *prove << ",\"holds\":" << (holds ? "true" : "false")
                << "}\n";
    } else {
      solver::SolveOptions options;
      options.max_taps = max_taps;
      print(out, job, solver::solve(job.board, job.candy_num, options));
    }
  }
  // The status is 0 even when a proof does not hold or no win is found; the answer is in the JSON.
  return 0;
}

}  // namespace levels_tool
