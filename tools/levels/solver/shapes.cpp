/*
 * Builds the list of reaches that boards are judged under, and one line of text that names it.
 */
#include "tools/levels/solver/shapes.h"

#include <vector>

namespace solver {

namespace {

constexpr std::array<Reach, 6> kPerSize{
    Reach(30, 38, 46, 54), Reach(54, 46, 38, 30), Reach(18, 30, 46, 67),
    Reach(67, 46, 30, 18), Reach(18, 67, 18, 67), Reach(67, 18, 67, 18),
};

}  // namespace

std::span<const Reach> collision_shapes() {
  // Built on the first call and kept from then on, so the returned span stays valid: 50 uniform
  // reaches in rising order, then the 6 sets above.
  static const std::vector<Reach> shapes = [] {
    std::vector<Reach> out;
    for (int t = kShapesUniformLow; t <= kShapesUniformHigh; ++t) out.emplace_back(t);
    out.insert(out.end(), kPerSize.begin(), kPerSize.end());
    return out;
  }();
  return shapes;
}

std::string shapes_text() {
  std::string out = "T = " + std::to_string(kShapesUniformLow) + "-" +
                    std::to_string(kShapesUniformHigh) + "; L,M,B,V =";
  for (std::size_t i = 0; i < kPerSize.size(); ++i) out += " " + kPerSize[i].text();
  return out;
}

}  // namespace solver
