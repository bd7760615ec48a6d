/*
 * Finds a level's pack by arithmetic and its name by table lookup.
 */
#include "game/flow/packs.h"

namespace game {

int pack_of_level(int level) {
  if (level < 101) return 0;
  if (level > 600) return -1;
  // Level 200 gives 199 / 100 = 1, level 201 gives 2.
  return (level - 1) / 100;
}

const char* pack_name(int pack) {
  static const char* const names[] = {"Muffin pack",  "Biscuit pack", "Pie pack",
                                      "Popcorn pack", "Choco pack",   "Ice cream pack"};
  return pack >= 0 && pack < 6 ? names[pack] : "";
}

}  // namespace game
