/*
 * Picks the subcommand named by the first argument and runs it, returning its exit status
 * unchanged. The same table drives both the lookup and the usage text, so an entry added there
 * shows up in both. Help that was asked for goes to `out`; usage after an empty command line and
 * error messages go to `err`.
 */
#include "tools/levels/commands.h"

#include <array>
#include <string>
#include <vector>

#include "tools/levels/shown_text.h"
#include "tools/levels/solver_commands.h"

namespace levels_tool {

namespace {

// The order here is the order of the usage text.
constexpr std::array kCommands{
    Command{"dump", "", "every record of levels 1-601 as JSON Lines", dump_command},
    Command{"show", "N | --grid GRID [--first-row R] [--order CELLS]",
            "one board as grid rows with its counts, taps and creation order", show_command},
    Command{"verify", "", "checks every stated property of the level records", verify_command},
    Command{"solve",
            "N | A-B | --all | --grid GRID --first-row R [--order CELLS] [--candy-num K] "
            "[--touch K] [--max K] [--prove-none K] [--reach T|L,M,B,V] "
            "[--band LO-HI|shapes|R/R/... [--fewest-each] [--at-least K]] "
            "[--threads N]",
            "the fewest taps that win, with one winning play, as JSON Lines", solve_command},
    Command{"rules", "[--reach T|L,M,B,V]", "the constants of the board rules as JSON", rules_command},
    Command{"generate",
            "[--seed S] [--pack muffin|biscuit|pie|popcorn] [--threads N] [--levels-dir DIR] "
            "[--dry-run]",
            "plans and searches the boards of levels 12-400 and writes the level files",
            generate_command},
};

void usage(std::ostream& out) {
  out << "usage: toffelix-levels COMMAND [ARGUMENTS]\n";
  for (const Command& c : kCommands) {
    out << "  " << c.name;
    if (!c.arguments.empty()) out << ' ' << c.arguments;
    out << "\n      " << c.summary << '\n';
  }
}

}  // namespace

// The span views a static table, so it stays valid for the whole run.
std::span<const Command> commands() { return kCommands; }

// Returning the status lets a command report and leave in one return statement.
int bad_input(std::ostream& err, std::string_view message) {
  err << "toffelix-levels: " << message << '\n';
  return kExitBadInput;
}

int run_tool(Args args, std::ostream& out, std::ostream& err) {
  // Must precede the reads of args[0].
  if (args.empty()) {
    usage(err);
    return kExitBadInput;
  }
  if (args[0] == "--help" || args[0] == "help") {
    usage(out);
    return kExitOk;
  }
  // Names must match in full. For "show 12", show_command receives only "12".
  for (const Command& c : kCommands)
    if (c.name == args[0]) return c.run(args.subspan(1), out, err);
  return bad_input(err, "unknown command '" + shown_text(args[0]) + "' (try --help)");
}

}  // namespace levels_tool
