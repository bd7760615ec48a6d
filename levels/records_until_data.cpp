/*
 * Answers level lookups from a short fixed list holding 1, 2 and 601, scanned in order; other
 * numbers give nullptr.
 */
#include <vector>

#include "levels/records.h"

namespace levels {

namespace {
const std::vector<LevelLayout>& records() {
  // Built on the first call and kept until the program ends, so the pointers find_in hands out
  // stay valid.
  static const std::vector<LevelLayout> r = {
      {1, true, {{"obj_maintutor", 0, 0, ""}}, {{PieceKind::little_obj, 2, 4}}, 1, 3},
      {2, false, {}, {{PieceKind::little_obj, 2, 4}, {PieceKind::little_obj, 2, 6}}, 2, 3},
      {601, false, {{"obj_sorry", 0, 0, ""}}, {}, std::nullopt, std::nullopt},
  };
  return r;
}
const LevelLayout* find_in(int level, int lo, int hi) {
  // Keeps a block from answering for another's level: 601 asked of 200 to 400 gives nullptr
  // although the list holds it.
  if (level < lo || level > hi) return nullptr;
  for (const auto& r : records())
    if (r.level_num == level) return &r;
  return nullptr;
}
}  // namespace

const LevelLayout* level1_199_record(int level) { return find_in(level, 1, 199); }
const LevelLayout* level200_400_record(int level) { return find_in(level, 200, 400); }
const LevelLayout* level401_600_record(int level) { return find_in(level, 401, 601); }
const LevelLayout* find_record(int level) {
  if (level < 200) return level1_199_record(level);
  if (level <= 400) return level200_400_record(level);
  return level401_600_record(level);
}

}  // namespace levels
