/*
 * Turns boards into counts and turns counts, cells and pieces into the words that messages print.
 * One pass over a record fills a Counts; figure_of then picks one number out of it and figure_name
 * gives the word for that number. The remaining functions look up sprite heights and read a level
 * number from an argument. Nothing is kept between calls.
 */
#include "tools/levels/board_facts.h"

#include <charconv>

#include "game/art/sprites.h"
#include "levels/level_file.h"
#include "tools/levels/shown_text.h"

namespace levels_tool {

const char* figure_name(Figure figure) {
  switch (figure) {
    case Figure::little: return "little_obj";
    case Figure::medium: return "medium_obj";
    case Figure::big: return "big_obj";
    case Figure::verybig: return "verybig_obj";
    case Figure::no_obj: return "no_obj";
    case Figure::size_sum: return "the sum of holder sizes";
    case Figure::holders: return "holders";
  }
  // Reached only by a value outside the enumerators. With no default case, a compiler that warns
  // about unhandled enumerators can point at a figure added later.
  return "";
}

// Two figures are derived rather than stored: 2 little, 1 medium and 1 verybig give holders 4 and
// size_sum 2 + 2 + 4 = 8.
int figure_of(const Counts& counts, Figure figure) {
  switch (figure) {
    case Figure::little: return counts.little;
    case Figure::medium: return counts.medium;
    case Figure::big: return counts.big;
    case Figure::verybig: return counts.verybig;
    case Figure::no_obj: return counts.no_obj;
    case Figure::size_sum: return counts.size_sum();
    case Figure::holders: return counts.holders();
  }
  return 0;
}

// Looks at kinds alone, so a piece off the grid or on an occupied cell is counted too.
Counts count_pieces(const levels::LevelLayout& record) {
  Counts c;
  for (const levels::Piece& p : record.pieces) {
    switch (p.kind) {
      case levels::PieceKind::little_obj:
        ++c.little;
        break;
      case levels::PieceKind::medium_obj:
        ++c.medium;
        break;
      case levels::PieceKind::big_obj:
        ++c.big;
        break;
      case levels::PieceKind::verybig_obj:
        ++c.verybig;
        break;
      case levels::PieceKind::no_obj:
        ++c.no_obj;
        break;
    }
  }
  return c;
}

std::string counts_text(const Counts& c) {
  return "little " + std::to_string(c.little) + ", medium " + std::to_string(c.medium) + ", big " +
         std::to_string(c.big) + ", verybig " + std::to_string(c.verybig) + ", no_obj " +
         std::to_string(c.no_obj);
}

std::string cell_text(int column, int row) {
  return "(" + std::to_string(column) + "," + std::to_string(row) + ")";
}

std::string piece_text(const levels::Piece& p) {
  // These limits guard the two table lookups below. A piece outside them has no pixel place, so it
  // is named by its cell instead, such as (5,2).
  const bool on_grid = p.column >= 0 && p.column < 5 && p.row >= 0 && p.row < 7;
  if (!on_grid)
    return std::string(levels::kind_name(p.kind)) + " off the grid at cell " +
           cell_text(p.column, p.row);
  return std::string(levels::kind_name(p.kind)) + " at (" +
         std::to_string(levels::kColumnX[static_cast<std::size_t>(p.column)]) + "," +
         std::to_string(levels::kRowY[static_cast<std::size_t>(p.row)]) + ")";
}

levels::SpriteHeight game_sprite_heights() {
  return [](std::string_view name) -> std::optional<int> {
    const rt::SpriteInfo* sprite = game::sprites().find(name);
    if (!sprite) return std::nullopt;
    return sprite->height;
  };
}

bool read_level_number(std::string_view text, int& level_num, std::string& error) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The empty test must come first, as text[0] needs a character. The digit test refuses "-5",
  // which from_chars would read; the end test refuses "12x"; ec catches numbers too large for int.
  // Leading zeros pass, so "007" reads as 7. On failure level_num keeps its old value.
  if (text.empty() || text[0] < '0' || text[0] > '9' || ec != std::errc() || ptr != end ||
      value < 1 || value > levels::kLastLevel) {
    error = "level number '" + shown_text(text, 24) + "' is not a whole number from 1 to " +
            std::to_string(levels::kLastLevel);
    return false;
  }
  level_num = value;
  return true;
}

}  // namespace levels_tool
