/*
 * Prints the solver's board constants as one JSON object on a single line. The numbers are read
 * from the constants themselves, while the burst directions and the strict flag are written out as
 * literals.
 */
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
  if (!args.empty()) {
    err << "toffelix-levels: rules takes no arguments\n";
    return 2;
  }
  using namespace solver;
  // The bounds are the room widened by its margins, so left and top are the margin negated. Strict
  // means that a candy exactly on a bound is still inside: with 100 pixels to go at 10 a frame,
  // first_past in chain.cpp gives 11 frames, not 10.
  out << "{\"columns_x\":" << json_list(kColumnX) << ",\"rows_y\":" << json_list(kRowY)
            << ",\"room\":[" << kRoomWidth << ',' << kRoomHeight << ']'
            << ",\"holder_half_box\":" << kHolderHalfBox << ",\"candy_half_box\":" << kCandyHalfBox
            << ",\"contact_reach\":" << kContactReach << ",\"candy_speed\":" << kCandySpeed
            << ",\"bounds\":{\"left\":" << -kLeftTopMargin << ",\"top\":" << -kLeftTopMargin
            << ",\"right\":" << kRoomWidth + kRightBottomMargin
            << ",\"bottom\":" << kRoomHeight + kRightBottomMargin << ",\"strict\":true}"
            << ",\"burst_directions\":[0,90,180,270]"
            << ",\"points\":{\"tap\":" << kTapPoints << ",\"hit\":" << kHitPoints << "}}\n";
  return 0;
}

}  // namespace levels_tool
