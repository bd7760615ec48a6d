/*
 * Turns a Reach into its short text form and reads such text back; what text() writes for a valid
 * reach parses to an equal one.
 */
#include "tools/levels/solver/reach.h"

#include <charconv>
#include <vector>

namespace solver {

std::string Reach::text() const {
  if (uniform()) return std::to_string(by_size[0]);
  std::string out;
  for (std::size_t i = 0; i < by_size.size(); ++i)
    out += (i ? "," : "") + std::to_string(by_size[i]);
  return out;
}

// Faults are found in reading order, so a bad value is reported before the count of values is
// looked at. On success error is left untouched.
std::optional<Reach> parse_reach(std::string_view text, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<Reach> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  std::vector<int> values;
  for (std::size_t start = 0;;) {
    std::size_t comma = text.find(',', start);
    std::string_view part = text.substr(start, comma == std::string_view::npos ? text.npos
                                                                               : comma - start);
    int v = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
    // from_chars stops at the first character it cannot use, so the end test refuses "40x"; the
    // empty part after the comma of "40," is refused too.
    if (part.empty() || ec != std::errc() || end != part.data() + part.size())
      return fail("'" + std::string(part) + "' is not a whole number");
    if (!valid_reach(v))
      return fail("reach " + std::to_string(v) + " is outside " + std::to_string(kMinReach) + "-" +
                  std::to_string(kMaxReach));
    values.push_back(v);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (values.size() != 1 && values.size() != 4)
    return fail("a reach is one number or four (little,medium,big,verybig), not " +
                std::to_string(values.size()));
  Reach reach = values.size() == 1 ? Reach(values[0])
                                   : Reach(values[0], values[1], values[2], values[3]);
  // Each value is already in range here, so only the spread can fail: 6 and 92 are both valid but
  // lie 86 apart.
  if (!valid_reach(reach))
    return fail("reaches more than " + std::to_string(kMaxReachSpread) + " apart");
  return reach;
}

}  // namespace solver
