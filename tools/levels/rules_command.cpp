#include <charconv>
#include <iostream>
#include <sstream>

#include "tools/levels/solver/rules.h"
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
  // `--reach T` prints the rules the model follows at that contact reach.
  int reach = kContactReach;
  if (!args.empty()) {
    int t = 0;
    bool ok = args.size() == 2 && args[0] == "--reach";
    if (ok) {
      auto [end, ec] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), t);
      ok = ec == std::errc() && end == args[1].data() + args[1].size() && valid_reach(t);
    }
    if (!ok) {
      err << "toffelix-levels: rules takes only --reach T, T " << kMinReach << "-" << kMaxReach
          << '\n';
      return 2;
    }
    reach = t;
  }
  out << "{\"columns_x\":" << json_list(kColumnX) << ",\"rows_y\":" << json_list(kRowY)
      << ",\"room\":[" << kRoomWidth << ',' << kRoomHeight << ']'
      << ",\"holder_half_box\":" << kHolderHalfBox << ",\"candy_half_box\":" << kCandyHalfBox
      << ",\"contact_reach\":" << reach << ",\"candy_speed\":" << kCandySpeed
      << ",\"bounds\":{\"left\":" << -kLeftTopMargin << ",\"top\":" << -kLeftTopMargin
      << ",\"right\":" << kRoomWidth + kRightBottomMargin
      << ",\"bottom\":" << kRoomHeight + kRightBottomMargin << ",\"strict\":true}"
      << ",\"burst_directions\":[0,90,180,270]"
      << ",\"points\":{\"tap\":" << kTapPoints << ",\"hit\":" << kHitPoints << "}}\n";
  return 0;
}

}  // namespace levels_tool
