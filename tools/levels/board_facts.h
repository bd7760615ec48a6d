#pragma once

#include <string>
#include <string_view>

#include "levels/extra_place.h"
#include "levels/level_layout.h"

namespace levels_tool {

// What the level statements count on a board.
struct Counts {
  int little = 0, medium = 0, big = 0, verybig = 0, no_obj = 0;
  int holders() const { return little + medium + big + verybig; }
  // The taps that would burst every holder by tapping alone.
  int size_sum() const { return little + 2 * medium + 3 * big + 4 * verybig; }
  friend bool operator==(const Counts&, const Counts&) = default;
};

// One figure of a board that the statements give per level, "from A to B".
enum class Figure { little, medium, big, verybig, no_obj, size_sum, holders };
// "little_obj", ..., "the sum of holder sizes", "holders".
const char* figure_name(Figure figure);
int figure_of(const Counts& counts, Figure figure);

Counts count_pieces(const levels::LevelLayout& record);
std::string counts_text(const Counts& counts);

// "big_obj at (434,222)": a piece by its kind and its place in pixels.
std::string piece_text(const levels::Piece& piece);

// The cell "(column,row)".
std::string cell_text(int column, int row);

// The heights of the game's sprites, for the extras placed above the bottom of the room.
levels::SpriteHeight game_sprite_heights();

// Reads a level number argument: a whole number from 1 to 601.
bool read_level_number(std::string_view text, int& level_num, std::string& error);

}  // namespace levels_tool
