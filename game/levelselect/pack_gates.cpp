/*
 * Works out from a page number and the player's progress which levels open and how their buttons
 * are tinted. Each rule goes through the pack number, so the two pages of a pack share the same
 * limits.
 */
#include "game/levelselect/pack_gates.h"

#include <algorithm>

namespace game {

namespace {

inline constexpr int kStarsPerPack = 250;

}  // namespace

// A page outside the range counts as the nearest end: -1 gives pack 0, and 12 is taken as 11 and
// gives pack 5.
int pack_of_page(int page) { return std::clamp(page, 0, kPageCount - 1) / 2; }

int select_gate(int page) {
  const int pack = pack_of_page(page);
  return pack == 0 ? 0 : kStarsPerPack * (pack + 1);
}

int tint_threshold(int page) {
  const int pack = pack_of_page(page);
  // For pack 1 this is 500 - 250 = 250, so with 300 stars a reached level is untinted but still
  // does not open.
  return pack == 0 ? 0 : select_gate(page) - kStarsPerPack;
}

std::string denominator(int page) {
  return "/" + std::to_string(kStarsPerPack * (pack_of_page(page) + 1));
}

bool level_opens(const Globals& g, int num) {
  return g.levelsave >= num && g.collectstars >= select_gate(g.page);
}

rt::Rgb level_tint(const Globals& g, int num) {
  if (g.levelsave < num) return kNotReached;
  if (g.collectstars < tint_threshold(g.page)) return kSilver;
  return rt::kWhite;
}

}  // namespace game
