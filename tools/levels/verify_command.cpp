/*
 * Runs the `verify` command: solves the levels once, passes the results and the records through a
 * fixed series of checks that share one Report, and turns the number of failed properties into the
 * exit code. The random play figures come afterwards and do not affect that code.
 */
#include "tools/levels/commands.h"
#include "tools/levels/verify/report.h"

namespace levels_tool {

int verify_command(Args args, std::ostream& out, std::ostream& err) {
  if (!args.empty()) return bad_input(err, "'verify' takes no arguments");
  const RecordSource source = game_records();
  int failures = verify_records(source, out);
  print_random_play_figures(source, out);
  return failures == 0 ? kExitOk : kExitFailed;
}

// The levels are solved first because judge_under_shapes is handed that table. A caller that
// already has the results can use the overload below and avoid the search.
int verify_records(const RecordSource& source, std::ostream& out) {
  SolvedLevels solved = solve_levels(source);
  judge_under_shapes(source, solved);
  return verify_records(source, solved, out);
}

int verify_records(const RecordSource& source, const SolvedLevels& solved, std::ostream& out) {
  Report report(out, source);
  check_invariants(report);
  check_pack_forms(report);
  check_first_levels(report);
  check_telling_boards(report);
  check_relations(report);
  check_last_block(report);
  check_lookup(report);
  check_pack_figures(report);
  check_named_levels(report);
  check_distances(report);
  check_spans(report);
  check_table_plays(report);
  // The lines about budgets share one table of fewest taps and of what the shapes answered.
  check_taps(report, solved);
  out << (report.failures() == 0 ? "all properties hold\n"
                                 : std::to_string(report.failures()) + " properties FAIL\n");
  return report.failures();
}

}  // namespace levels_tool
