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
// `--reach T` judges the plays at contact reach T (40 unless told), `--reach L,M,B,V` at a reach
// for each holder size (little, medium, big, verybig). `--band LO-HI` instead tells whether the
// level is won within its touch (a grid's --touch) at every reach LO..HI, class by class of
// reaches that play alike: {"level":N,"band":[LO,HI],"touch":K,"won":B,
// "classes":[[lo,hi,taps],...]}, taps the length of a winning play found (null: none).
// `--band shapes` judges the named set of collision shapes instead, and `--band R/R/...` the
// reaches given (each T or L,M,B,V): "band":"shapes" (or the text given), and a per-size shape's
// class is ["L,M,B,V",taps]. With
// `--fewest-each` taps is each class's fewest, and "min" and "max" follow; `--at-least K` adds
// "at_least":K,"holds":B, whether no play of fewer than K taps wins at any reach of the band.
// Several levels are solved side by side on `--threads N` threads (every core unless told), each
// on one; a single board's search uses them all. Bad input: one line on `err`, exit status 2.
int solve_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// `rules [--reach T|L,M,B,V]`: the board rules' constants as one JSON object, at that contact
// reach ("contact_reach": T, or [L,M,B,V]).
int rules_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace levels_tool
