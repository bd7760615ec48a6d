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

// The model can also be asked about another contact reach T (|dx| < T and |dy| < T, still one
// for every holder size), to see how a board fares whatever the exact shapes. It holds for T from
// 6 to 92. Below 6 a candy's 10-pixel step could carry it past a holder without ever being within
// reach. From 93 on, the closest rows (93 pixels apart) would be within reach of a candy moving
// along its neighbour row, and a candy would meet its neighbour cell as it is made. From 47 on a
// candy can be within reach of two cells of its line at once (the pitch is at least 93), but the
// one behind it is then always empty: the candy met that cell first and, had a holder stood there,
// would have been used up on it; and an empty cell stays empty. So it still meets at most one
// holder at a time, and the creation order of the holders still plays no part.
inline constexpr int kMinReach = 6;
inline constexpr int kMaxReach = 92;
constexpr bool valid_reach(int reach) { return reach >= kMinReach && reach <= kMaxReach; }

inline constexpr int kCandySpeed = 10;  // pixels per frame
inline constexpr int kTapPoints = 10;
inline constexpr int kHitPoints = 15;

// The four candies of a burst, in creation order: right, up, left, down (degrees 0, 90, 180, 270).
enum Direction : int { kRight = 0, kUp = 1, kLeft = 2, kDown = 3 };

constexpr int cell_of(int column, int row) { return row * kColumns + column; }
constexpr int column_of(int cell) { return cell % kColumns; }
constexpr int row_of(int cell) { return cell / kColumns; }

}  // namespace solver
