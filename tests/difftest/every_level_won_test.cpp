// Every level 1-600 won in the game itself: the solver's fewest-taps play of the level's own
// board, tapped at the cells as a player taps, each tap after the chain before has come to rest.
// The win screen must follow the last tap, with the stars the taps left earn stored for the level.
// This is the proof that a player can win every level, which no check of the level data alone
// gives: it goes through the level start, the tutorials, the input, the candies' flight and the
// game monitor exactly as a play on a phone does.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/flow/tutorials.h"
#include "game/globals.h"
#include "game/rooms.h"
#include "levels/records.h"
#include "runtime/storage/key_value_file.h"
#include "runtime/storage/number_list.h"
#include "tests/difftest/runtime_board.h"
#include "tools/levels/solver/solve.h"

namespace {

using difftest::Decision;
using difftest::RuntimeBoard;

constexpr int kLastLevel = 600;

// The stars a win earns from the taps it leaves: three for two or more, two for one, one for none.
int stars_earned(int taps_left) { return taps_left >= 2 ? 3 : taps_left == 1 ? 2 : 1; }

// The holders that still stand when the level is won. Every level needs as many bursts as it lays
// holders but 261 and its turned twin 561, which need 17 of their 18, so that one is left.
int holders_left_at_win(int level) { return level == 261 || level == 561 ? 1 : 0; }

// The star value of `level` in the stars file of the session, or nothing when the file holds no
// list of every level.
std::optional<long long> stored_stars(headless::Session& s, int level) {
  rt::KeyValueFile file(s.files(), "tz_stars.ini");
  const auto list = rt::parse_number_list(file.read_text("Lists", "0", ""));
  if (!list || list->size() != static_cast<std::size_t>(game::kStarCount)) return std::nullopt;
  return (*list)[static_cast<std::size_t>(level)];
}

class EveryLevel : public testing::TestWithParam<int> {};

TEST_P(EveryLevel, FewestTapsPlayWinsWithTheStarsItsTapsLeftEarn) {
  const int level = GetParam();
  const levels::LevelLayout* record = levels::find_record(level);
  ASSERT_NE(record, nullptr) << "level " << level << " has no record";
  ASSERT_TRUE(record->candy_num && record->touch) << "level " << level << "'s record lacks counts";
  const int touch = *record->touch, candy_num = *record->candy_num;

  const solver::Board board = solver::board_from_pieces(record->pieces);
  solver::SolveOptions options;
  options.max_taps = touch;
  const solver::SolveResult play = solver::solve(board, candy_num, options);
  ASSERT_TRUE(play.fewest) << "no play of at most " << touch << " taps wins level " << level;
  ASSERT_EQ(play.sequence.size(), static_cast<std::size_t>(*play.fewest)) << "level " << level;

  RuntimeBoard game(headless::SessionOptions::at_level(level));
  headless::Session& s = game.session();
  ASSERT_EQ(s.world().room_name(), game::kGameRoom) << "level " << level;
  // Level 1 opens with an intro screen that holds the input until a press anywhere; a player taps
  // it away in its middle, where no holder stands. The overlays of 4, 7 and 10 take no taps.
  if (s.world().count(game::obj_maintutor()) > 0) {
    s.tap(240, 300);
    ASSERT_EQ(s.world().count(game::obj_maintutor()), 0) << "level " << level << "'s intro stays";
  }
  ASSERT_EQ(game.board(), board) << "level " << level << " lays another board than its record";
  ASSERT_EQ(game.counters().touch, touch) << "level " << level;
  ASSERT_EQ(game.counters().candy_num, candy_num) << "level " << level;

  std::string taps;
  difftest::RuntimeTap last;
  for (std::size_t i = 0; i < play.sequence.size(); ++i) {
    const solver::Tap& tap = play.sequence[i];
    taps += " (" + std::to_string(tap.column) + "," + std::to_string(tap.row) + ")";
    ASSERT_EQ(last.decision, Decision::none)
        << "level " << level << " was decided before the last tap of" << taps;
    const int before = game.counters().touch;
    last = game.tap(tap.column, tap.row);
    ASSERT_EQ(last.counters.touch, before - 1)
        << "level " << level << ": the game took no tap at the last of" << taps;
  }
  ASSERT_EQ(last.decision, Decision::won)
      << "level " << level << ": the play" << taps << " ends in room " << s.world().room_name();
  EXPECT_EQ(s.world().room_name(), game::kWinRoom) << "level " << level;
  EXPECT_EQ(last.board.holders(), holders_left_at_win(level))
      << "level " << level << ": holders standing at the win after" << taps;

  const int stars = stars_earned(touch - *play.fewest);
  EXPECT_EQ(s.global().touch, touch - *play.fewest) << "level " << level;
  EXPECT_EQ(s.global().stars[level], stars)
      << "level " << level << ", " << touch - *play.fewest << " taps left";
  EXPECT_EQ(stored_stars(s, level), stars)
      << "level " << level << "'s stars file entry, " << touch - *play.fewest << " taps left";
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(1, kLastLevel + 1),
                         [](const testing::TestParamInfo<int>& level) {
                           return "Level" + std::to_string(level.param);
                         });

}  // namespace
