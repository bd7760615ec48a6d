/*
 * Builds level file text by appending lines to a string; level_file_text calls record_text for
 * each record, and optional lines are written only when their field holds something.
 */
#include "tools/levels/generator/level_text.h"

#include "levels/grid_text.h"

namespace generator {

std::string record_text(const levels::LevelLayout& record) {
  std::string s = "level " + std::to_string(record.level_num) + "\n";
  if (record.locks_input) s += "locks_input\n";
  for (const levels::Extra& e : record.extras) {
    s += "extra " + e.kind + " " + std::to_string(e.x) + " ";
    s += e.above_bottom_of.empty() ? std::to_string(e.y) : "above_bottom_of " + e.above_bottom_of;
    s += "\n";
  }
  if (!record.pieces.empty()) {
    int first_row = 0;
    std::string grid = levels::grid_string(record.pieces, first_row);
    s += "first_row " + std::to_string(first_row) + "\ngrid " + grid + "\n";
    // Coordinates follow the pieces vector, column first: a piece at column 2, row 3, then one at
    // column 0, row 1, give "order (2,3) (0,1)".
    if (!levels::is_column_order(record.pieces)) {
      s += "order";
      for (const levels::Piece& p : record.pieces)
        s += " (" + std::to_string(p.column) + "," + std::to_string(p.row) + ")";
      s += "\n";
    }
  }
  // Tests presence, not value, so a stored 0 is still written.
  if (record.candy_num) s += "candy_num " + std::to_string(*record.candy_num) + "\n";
  if (record.touch) s += "touch " + std::to_string(*record.touch) + "\n";
  return s;
}

std::string level_file_text(const std::vector<std::string>& header,
                            const std::vector<levels::LevelLayout>& records) {
  std::string s;
  // An empty header line becomes a bare ";" without a trailing space.
  for (const std::string& line : header) s += line.empty() ? ";\n" : "; " + line + "\n";
  for (const levels::LevelLayout& r : records) s += "\n" + record_text(r);
  return s;
}

}  // namespace generator
