/*
 * Loads the records of levels 1 to 199 once, on the first call, and answers lookups from them.
 */
#include "levels/records.h"

#include "levels/embedded_text.h"
#include "levels/record_table.h"

namespace levels {

const LevelLayout* level1_199_record(int level_num) {
  static const RecordTable table =
      load_built_in_table("block1_199/levels.txt", embedded::block1_199_levels, 1, 199);
  return table.find(level_num);
}

}  // namespace levels
