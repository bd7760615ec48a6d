/*
 * Picks the block by two comparisons; numbers below 1 or above 601 still reach a block's lookup.
 */
#include "levels/records.h"

namespace levels {

const LevelLayout* find_record(int level_num) {
  if (level_num < 200) return level1_199_record(level_num);
  if (level_num <= 400) return level200_400_record(level_num);
  return level401_600_record(level_num);
}

}  // namespace levels
