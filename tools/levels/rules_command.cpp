/*
 * Prints the constants the solver is built on as one JSON object on one line, together with the
 * contact reach asked for. The arguments are checked before anything goes to `out`, so a refused
 * command writes its reason to `err`, returns 2 and leaves `out` untouched. The reach is the one
 * value here that depends on the arguments.
 */
#include <charconv>
#include <iostream>
#include <sstream>

#include "tools/levels/shown_text.h"
#include "tools/levels/solver/reach.h"
#include "tools/levels/solver_commands.h"

namespace levels_tool {

namespace {

template <class Array>
std::string json_list(const Array& values) {
  std::ostringstream out;
  out << '[';
  for (std::size_t i = 0; i < values.size(); ++i) out << (i ? "," : "") << values[i];
  out << ']';
  return out.str();
}

}  // namespace

int rules_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  using namespace solver;
  // `--reach T` or `--reach L,M,B,V` prints the rules the model follows at that contact reach.
  Reach reach;
  if (!args.empty()) {
    std::string why = "it takes only --reach T or --reach L,M,B,V";
    std::optional<Reach> r;
    // `why` starts out as the usage text, which stands when the count or the option name is wrong;
    // parse_reach is handed it to give a reason of its own.
    if (args.size() == 2 && args[0] == "--reach") r = parse_reach(args[1], &why);
    if (!r) {
      err << "toffelix-levels: rules: " << levels_tool::shown_text(why) << " (reaches "
          << kMinReach << "-" << kMaxReach << ", at most " << kMaxReachSpread << " apart)\n";
      return 2;
    }
    reach = *r;
  }
  // A uniform reach prints as a bare value, any other gets brackets to make its comma-separated
  // text a JSON array.
  out << "{\"columns_x\":" << json_list(kColumnX) << ",\"rows_y\":" << json_list(kRowY)
      << ",\"room\":[" << kRoomWidth << ',' << kRoomHeight << ']'
      << ",\"holder_half_box\":" << kHolderHalfBox << ",\"candy_half_box\":" << kCandyHalfBox
      << ",\"contact_reach\":" << (reach.uniform() ? reach.text() : "[" + reach.text() + "]")
      << ",\"candy_speed\":" << kCandySpeed
      << ",\"bounds\":{\"left\":" << -kLeftTopMargin << ",\"top\":" << -kLeftTopMargin
      << ",\"right\":" << kRoomWidth + kRightBottomMargin
      << ",\"bottom\":" << kRoomHeight + kRightBottomMargin << ",\"strict\":true}"
      << ",\"burst_directions\":[0,90,180,270]"
      << ",\"points\":{\"tap\":" << kTapPoints << ",\"hit\":" << kHitPoints << "}}\n";
  return 0;
}

}  // namespace levels_tool
