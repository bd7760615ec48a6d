/*
 * Loads the records of levels 200 to 400 once, on the first call, and answers lookups from them.
 */
#include "levels/records.h"

#include "levels/embedded_text.h"
#include "levels/record_table.h"

namespace levels {

const LevelLayout* level200_400_record(int level_num) {
  static const RecordTable table =
      load_built_in_table("block200_400/levels.txt", embedded::block200_400_levels, 200, 400);
  return table.find(level_num);
}

}  // namespace levels
