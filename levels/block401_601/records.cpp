#include "levels/records.h"

#include <cstdio>
#include <cstdlib>

#include "levels/embedded_text.h"
#include "levels/record_table.h"
#include "levels/transforms.h"

namespace levels {

namespace {

// Levels 404-600 repeat the board of the level 300 before them. The file holds only the block's
// own records, so each board is written once and a repeat can never drift from its source.
RecordTable build_block() {
  RecordTable table =
      load_built_in_table("block401_601/levels.txt", embedded::block401_601_levels, 401, 601);
  for (int n = 404; n <= 600; ++n) {
    if (table.find(n)) {
      std::fprintf(stderr, "block401_601/levels.txt: level %d is derived from level %d\n", n,
                   n - 300);
      std::abort();
    }
  }
  for (int n = 404; n <= 600; ++n) {
    const LevelLayout* source = n < 500 ? level1_199_record(n - 300) : level200_400_record(n - 300);
    if (!source) continue;
    table.put(n < 500 ? mirror_columns(*source, n) : turn_rows(*source, n));
  }
  return table;
}

}  // namespace

const LevelLayout* level401_600_record(int level_num) {
  static const RecordTable table = build_block();
  return table.find(level_num);
}

}  // namespace levels
