#pragma once

#include <string>
#include <vector>

#include "levels/level_layout.h"

namespace generator {

// One record in the form the level files use (see levels/level_file.h): `level`, `locks_input`,
// the extras, `first_row` and `grid`, `order` only where the pieces depart from the column order,
// then the two counts. Reading the text back gives the same record.
std::string record_text(const levels::LevelLayout& record);

// A whole level file: the header comment lines (each written after "; "), then every record with
// a blank line between.
std::string level_file_text(const std::vector<std::string>& header,
                            const std::vector<levels::LevelLayout>& records);

}  // namespace generator
