/*
 * Writes one JSON object per level, from 1 to kLastLevel, each on its own line. dump_command looks
 * up the records and record_json turns each into text, with null for a number that is absent.
 */
#include <string>

#include "levels/level_file.h"
#include "levels/records.h"
#include "tools/levels/board_facts.h"
#include "tools/levels/commands.h"

namespace levels_tool {

namespace {

std::string optional_number(const std::optional<int>& value) {
  return value ? std::to_string(*value) : "null";
}

// Kinds and sprite names are plain names (the level file admits nothing else), so they need no
// escaping inside JSON strings.
std::string record_json(int level_num, const levels::LevelLayout* record,
                        const levels::SpriteHeight& heights) {
  std::string line = "{\"level\":" + std::to_string(level_num);
  // A level without a record gets the same keys as the others, so a reader of the output needs no
  // special case for it.
  if (!record)
    return line +
           ",\"candy_num\":null,\"touch\":null,\"locks_input\":false,"
           "\"extras\":[],\"pieces\":[]}";
  line += ",\"candy_num\":" + optional_number(record->candy_num);
  line += ",\"touch\":" + optional_number(record->touch);
  // The std::string is needed here: a literal and the const char* from the conditional cannot be
  // joined with +.
  line += std::string(",\"locks_input\":") + (record->locks_input ? "true" : "false");
  line += ",\"extras\":[";
  for (std::size_t i = 0; i < record->extras.size(); ++i) {
    const levels::Extra& e = record->extras[i];
    // The comma goes before every element but the first, since JSON allows none after the last.
    if (i > 0) line += ',';
    line += "{\"kind\":\"" + e.kind + "\",\"x\":" + std::to_string(e.x) +
            ",\"y\":" + optional_number(levels::extra_y(e, heights)) + "}";
  }
  line += "],\"pieces\":[";
  for (std::size_t i = 0; i < record->pieces.size(); ++i) {
    const levels::Piece& p = record->pieces[i];
    if (i > 0) line += ',';
    line += std::string("{\"kind\":\"") + levels::kind_name(p.kind) +
            "\",\"column\":" + std::to_string(p.column) + ",\"row\":" + std::to_string(p.row) + "}";
  }
  return line + "]}";
}

}  // namespace

int dump_command(Args args, std::ostream& out, std::ostream& err) {
  if (!args.empty()) return bad_input(err, "'dump' takes no arguments");
  const levels::SpriteHeight heights = game_sprite_heights();
  // A missing record still prints a line, so line n of the output is level n.
  for (int n = 1; n <= levels::kLastLevel; ++n)
    out << record_json(n, levels::find_record(n), heights) << '\n';
  return kExitOk;
}

}  // namespace levels_tool
