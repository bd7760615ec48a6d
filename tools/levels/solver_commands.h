#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace levels_tool {

// `solve N | A-B | --all | --grid STRING --first-row R [--order "(c,r) ..."] [--candy-num K]`
// with `--max K` (longest play searched, 12 unless told) and `--prove-none K` (instead of the
// fewest, whether no play of at most K taps wins). Prints one JSON line per level:
// {"level":N,"fewest":F,"sequence":[[c,r],...]}, "fewest": null when no play within --max wins;
// with --prove-none {"level":N,"prove_none":K,"holds":true|false}. A grid has "level": null.
// Bad input: one line on `err`, exit status 2.
int solve_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// `rules`: the board rules' constants as one JSON object.
int rules_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace levels_tool
