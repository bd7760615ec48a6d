/*
 * Prints one board for a reader: its rows, grid string, piece counts, limits, creation order and
 * extras. The board comes either from a level's record or from a grid on the command line, and
 * both paths end in print_board. Arguments are checked before anything is written, so a refused
 * command leaves out empty.
 */
#include <string>

#include "levels/grid_text.h"
#include "levels/records.h"
#include "tools/levels/board_facts.h"
#include "tools/levels/commands.h"
#include "tools/levels/shown_text.h"

namespace levels_tool {

namespace {

// Where a record of the last block comes from, for the reader of `show`.
std::string origin(int level_num) {
  // Both blocks lie 300 above their source: 404 gives 104 and 499 gives 199, then 500 gives 200
  // and 600 gives 300. Other levels get an empty string, which show_command takes as nothing to
  // add.
  if (level_num >= 404 && level_num <= 499)
    return "column mirror of level " + std::to_string(level_num - 300);
  if (level_num >= 500 && level_num <= 600)
    return "row turn of level " + std::to_string(level_num - 300);
  return {};
}

void print_board(const levels::LevelLayout& record, std::ostream& out) {
  // The rows are asked for from 0 to the last, so the index into rows is also the row's number on
  // the grid.
  const auto rows = levels::grid_rows(record.pieces, 0, levels::kRows - 1);
  // The nine spaces match the width of "  row 0  ", which puts each column number above its
  // column.
  out << "         01234\n";
  for (int r = 0; r < levels::kRows; ++r)
    out << "  row " << r << "  " << rows[static_cast<std::size_t>(r)] << '\n';
  int first_row = 0;
  const std::string grid = levels::grid_string(record.pieces, first_row);
  if (!grid.empty()) out << "grid (first row " << first_row << "): " << grid << '\n';
  const Counts c = count_pieces(record);
  out << "pieces: " << record.pieces.size() << " (" << counts_text(c) << "); holders "
      << c.holders() << ", sizes add up to " << c.size_sum() << '\n';
  out << "candy_num " << (record.candy_num ? std::to_string(*record.candy_num) : "none")
      << ", taps allowed (touch) " << (record.touch ? std::to_string(*record.touch) : "none")
      << '\n';
  // The empty board is handled first, so it is never described as being in column order.
  if (record.pieces.empty()) {
    out << "creation order: no pieces\n";
  } else if (levels::is_column_order(record.pieces)) {
    out << "creation order: column order\n";
  } else {
    out << "creation order departs from column order:";
    // The whole list is printed in the record's own order, not just the cells that are out of
    // place.
    for (const levels::Piece& p : record.pieces) out << ' ' << cell_text(p.column, p.row);
    out << '\n';
  }
  if (record.locks_input) out << "locks_input: the input lock is set before any object\n";
  const levels::SpriteHeight heights = game_sprite_heights();
  for (const levels::Extra& e : record.extras) {
    const auto y = levels::extra_y(e, heights);
    // A "?" stands for the y when extra_y gives none.
    out << "extra " << e.kind << " at (" << e.x << "," << (y ? std::to_string(*y) : "?") << ")";
    if (!e.above_bottom_of.empty()) out << ", above the bottom by " << e.above_bottom_of;
    out << '\n';
  }
}

int show_grid(Args args, std::ostream& out, std::ostream& err) {
  std::string_view grid, order;
  int first_row = 1;
  // Arguments are read as pairs of key and value. An odd count leaves the last key without a
  // value, which is reported before the key itself is looked at; a repeated key overrides the
  // earlier one.
  for (std::size_t i = 0; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return bad_input(err, "'" + shown_text(args[i]) + "' needs a value");
    const std::string_view key = args[i], value = args[i + 1];
    if (key == "--grid") {
      grid = value;
    } else if (key == "--order") {
      order = value;
    } else if (key == "--first-row") {
      // Only a single digit passes, so "06" and "-1" are refused and the subtraction below gives 0
      // to 6.
      if (value.size() != 1 || value[0] < '0' || value[0] > '6')
        return bad_input(err, "--first-row needs a row from 0 to 6");
      first_row = value[0] - '0';
    } else {
      return bad_input(err, "'show' does not know '" + shown_text(key, 24) + "'");
    }
  }
  std::string error;
  auto pieces = levels::parse_grid(grid, first_row, order, error);
  if (!pieces) return bad_input(err, error);
  levels::LevelLayout record;
  // Only the pieces are set; the other fields of the record keep their defaults.
  record.pieces = std::move(*pieces);
  out << "board from --grid\n";
  print_board(record, out);
  return kExitOk;
}

}  // namespace

int show_command(Args args, std::ostream& out, std::ostream& err) {
  // Only a leading "--" selects the grid form, so "-5" goes on to read_level_number and is refused
  // there.
  if (!args.empty() && args[0].starts_with("--")) return show_grid(args, out, err);
  if (args.size() != 1) return bad_input(err, "'show' takes one level number or --grid GRID");
  int n = 0;
  std::string error;
  if (!read_level_number(args[0], n, error)) return bad_input(err, error);
  const levels::LevelLayout* record = levels::find_record(n);
  out << "level " << n;
  const std::string from = origin(n);
  if (record && !from.empty()) out << " (" << from << ")";
  out << '\n';
  // A level without a record is a valid answer, not bad input, so the status is still kExitOk.
  if (!record) {
    out << "no record: the level start lays no piece and keeps the counts\n";
    return kExitOk;
  }
  print_board(*record, out);
  return kExitOk;
}

}  // namespace levels_tool
