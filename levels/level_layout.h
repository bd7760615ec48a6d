#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace levels {

// The board grid: five columns and seven rows, the place of a piece in pixels. The steps are not
// even, so the mirror and the turn work on column and row numbers, never on pixels.
inline constexpr std::array<int, 5> kColumnX{52, 147, 242, 340, 434};
inline constexpr std::array<int, 7> kRowY{125, 222, 315, 413, 510, 607, 704};

// A board piece: a holder of size 1 to 4, or a no_obj (size 0), which takes no taps and stops no
// candy.
enum class PieceKind { no_obj = 0, little_obj = 1, medium_obj = 2, big_obj = 3, verybig_obj = 4 };

const char* kind_name(PieceKind kind);

struct Piece {
  PieceKind kind;
  int column;  // 0-4
  int row;     // 0-6
  friend bool operator==(const Piece&, const Piece&) = default;
};

// An object that is no board piece (an intro screen, a tutorial overlay, the end-of-content
// screen). When `above_bottom_of` names a sprite, y is 800 minus that sprite's height.
struct Extra {
  std::string kind;
  int x = 0, y = 0;
  std::string above_bottom_of;
  friend bool operator==(const Extra&, const Extra&) = default;
};

// One level's record.
struct LevelLayout {
  int level_num = 0;
  bool locks_input = false;
  std::vector<Extra> extras;
  std::vector<Piece> pieces;  // creation order
  std::optional<int> candy_num;
  std::optional<int> touch;
  friend bool operator==(const LevelLayout&, const LevelLayout&) = default;
};

}  // namespace levels
