// Taps that come faster than frames: however many arrive within one frame, the game monitor
// decides between any two of them, so the taps left never go below 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rooms.h"
#include "headless/script.h"
#include "headless/session.h"
#include "levels/level_layout.h"
#include "tests/support/board_queries.h"

namespace {

using levels::kColumnX;
using levels::kRowY;
using testing_support::size_at;

std::string at(int column, int row) {
  return std::to_string(kColumnX[column]) + " " + std::to_string(kRowY[row]);
}

// Level 4, played by script lines as `toffelix --headless --script` plays them.
struct TapsInOneFrame : ::testing::Test {
  headless::Session s{headless::SessionOptions::at_level(4)};
  void SetUp() override { s.start(); }
  void play(const std::string& text) {
    std::vector<headless::ScriptLine> script;
    std::string error;
    ASSERT_TRUE(headless::parse_script(text, script, error)) << error;
    headless::run_script(s, script, {});
  }
};

// Level 4 allows 3 taps; the holders of (1,3), (2,3), (3,3) and (1,4) are medium ones, which a
// tap makes little without a burst. After two taps, two more come within one frame: the first
// takes the last tap left and the monitor fails the level in the next frame, before the second
// is read; the second never reaches the board.
TEST_F(TapsInOneFrame, TheLastTapLeftIsTakenOnceAndTheFailFollows) {
  play("tap " + at(1, 3) + "\ntap " + at(2, 3) + "\n");
  ASSERT_EQ(s.global().touch, 1);
  ASSERT_EQ(size_at(s.world(), 3, 3), 2);
  ASSERT_EQ(size_at(s.world(), 1, 4), 2);

  play("press " + at(3, 3) + " ; release " + at(3, 3) + " ; press " + at(1, 4) + " ; release " +
       at(1, 4) + "\n");
  EXPECT_EQ(s.global().touch, 0);
  EXPECT_EQ(s.global().touched, 3);
  EXPECT_EQ(size_at(s.world(), 3, 3), 1);
  EXPECT_EQ(size_at(s.world(), 1, 4), 2) << "the second tap of the frame waits";
  EXPECT_EQ(s.world().room_name(), game::kGameRoom);

  s.frames(1);
  EXPECT_EQ(s.world().room_name(), game::kFailRoom);
  for (int f = 0; f < 120; ++f) {
    s.frames(1);
    ASSERT_GE(s.global().touch, 0) << "frame " << f;
  }
  EXPECT_EQ(s.world().room_name(), game::kFailRoom);
  EXPECT_EQ(s.global().touched, 3);
}

// With taps left for both, two quick taps in one frame are both played, one frame apart: the
// second is not lost.
TEST_F(TapsInOneFrame, WithTapsLeftBothArePlayedInTurn) {
  play("tap " + at(3, 3) + " ; tap " + at(1, 4) + "\n");
  EXPECT_EQ(s.global().touch, 2);
  EXPECT_EQ(size_at(s.world(), 1, 4), 2);
  s.frames(1);
  EXPECT_EQ(s.global().touch, 1);
  EXPECT_EQ(size_at(s.world(), 3, 3), 1);
  EXPECT_EQ(size_at(s.world(), 1, 4), 1);
}

}  // namespace
