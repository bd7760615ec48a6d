#pragma once

#include <array>

namespace solver {

// The numbers of the board rules that the model is built from. They are the game's own: the grid
// of the level records, the room, the contact reach of a flying candy and the points. The model
// derives everything else (when a candy reaches which cell, when it leaves the room) from these.
inline constexpr int kColumns = 5;
inline constexpr int kRows = 7;
inline constexpr int kCells = kColumns * kRows;
inline constexpr std::array<int, kColumns> kColumnX{52, 147, 242, 340, 434};
inline constexpr std::array<int, kRows> kRowY{125, 222, 315, 413, 510, 607, 704};

inline constexpr int kRoomWidth = 480;
inline constexpr int kRoomHeight = 800;

// A flying candy is destroyed in its step when x < -15, x > width + 50, y < -15 or y > height + 50
// (strict: exactly on a bound it stays).
inline constexpr int kLeftTopMargin = 15;
inline constexpr int kRightBottomMargin = 50;

// A candy meets a holder when |dx| < reach and |dy| < reach: the holder's hit box reaches 30
// pixels each side of its place, the candy's 10. One reach for every holder size.
inline constexpr int kHolderHalfBox = 30;
inline constexpr int kCandyHalfBox = 10;
inline constexpr int kContactReach = kHolderHalfBox + kCandyHalfBox;

inline constexpr int kCandySpeed = 10;  // pixels per frame
inline constexpr int kTapPoints = 10;
inline constexpr int kHitPoints = 15;

// The four candies of a burst, in creation order: right, up, left, down (degrees 0, 90, 180, 270).
enum Direction : int { kRight = 0, kUp = 1, kLeft = 2, kDown = 3 };

constexpr int cell_of(int column, int row) { return row * kColumns + column; }
constexpr int column_of(int cell) { return cell % kColumns; }
constexpr int row_of(int cell) { return cell / kColumns; }

}  // namespace solver
