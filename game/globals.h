#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "runtime/color.h"

namespace game {

inline constexpr int kStarCount = 601;  // star values of indices 0-600; index 0 is no level
inline constexpr int kInputLock = 100;  // `candies` at this value refuses every tap

// The game state: every value the screens share, reached from handlers as `global`. Values
// are whole numbers (flags 0 or 1), as the saved files store them.
struct Globals {
  // The level being played.
  int level_num = 1;
  int candy_num = 0;  // bursts still needed
  int touch = 0;      // taps left
  int touched = 0;    // taps made
  int points = 0;     // the level's points
  int combo = 0;
  int candies = kInputLock;  // flying candies in the air; kInputLock is the input lock

  // Progress (saved in the progress file, but the stars and the derived values).
  int levelsave = 1;  // highest level reached
  int allpoints = 0;
  int maxcombo = 0;
  int zene = 1;  // sound on (1) or off (0)
  int muffin = 0, biscuit = 0, pie = 0, cookie = 0, choco = 0, icecream = 0;  // pack points
  int wins = 0, fails = 0, winrecord = 0, failrecord = 0;
  std::array<int, kStarCount> stars{};  // 0 not won, 1-3 stars, 4 skipped
  int collectstars = 0;
  int page = 0;  // level-select page, 0-11

  rt::Rgb c_candy{241, 108, 86};
  rt::Rgb c_choco{241, 108, 86};
  std::string drawlang;                     // the device's language code
  std::vector<int> csillagok;               // carries the star values to and from the stars file
  std::map<std::string, std::string> TRANS;  // translations, read from Languages.ini
  std::string bannerId;                     // network A's banner unit of the running system
};

}  // namespace game
