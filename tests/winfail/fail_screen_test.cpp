// The fail screen: streaks and what they write, the retry and the main-menu button.
#include <gtest/gtest.h>

#include "game/board/holders.h"
#include "levels/records.h"
#include "tests/support/board_queries.h"
#include "tests/winfail/screen_fixture.h"

namespace {

using winfail_test::Screens;

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class FailScreen : public Screens {};

TEST_F(FailScreen, ANewFailRecordWritesTheProgressFileEachTimeItIsBeaten) {
  // The streak goes from 1 to 2, 3 and 4 against a record of 2: the first fail only equals it, and
  // the other two each beat it and write once.
  global().fails = 1;
  global().failrecord = 2;
  const struct {
    int fails, progress_writes;
  } expected[] = {{2, 0}, {3, 1}, {4, 2}};  // equalling the record writes nothing
  for (int i = 0; i < 3; ++i) {
    fail(10);
    EXPECT_EQ(global().fails, expected[i].fails);
    EXPECT_EQ(progress_writes(), expected[i].progress_writes) << i;
  }
  EXPECT_EQ(stars_writes(), 0);
  EXPECT_EQ(store_.document(testing_support::kProgressFile).number("failrec", "failrec", 0), 4);
  EXPECT_EQ(global().level_num, 10);
}

TEST_F(FailScreen, AFailAfterARunOfWinsEndsTheStreakButNotTheRecord) {
  global().wins = 5;
  global().winrecord = 7;
  fail(10);
  EXPECT_EQ(global().wins, 0);
  EXPECT_EQ(global().winrecord, 7);
  EXPECT_EQ(global().fails, 1);
}

TEST_F(FailScreen, TheRetryLaysTheSameLevelAsAtItsFirstStartAndWritesNothing) {
  const levels::LevelLayout* record = levels::find_record(2);
  // Stops the test here if level 2 has no record, since the record is dereferenced below.
  ASSERT_NE(record, nullptr);
  // A record far out of reach keeps the fail itself from setting a new one.
  global().failrecord = 100;
  fail(2);
  // Taken after the fail, so the later comparison covers the retry alone.
  const int writes = progress_writes() + stars_writes();
  tap_retry();
  EXPECT_EQ(room(), game::kGameRoom);
  EXPECT_EQ(global().level_num, 2);
  // The fail left 0 taps and 3 candies in the globals, so matching the record shows that the retry
  // laid the level afresh.
  EXPECT_EQ(global().touch, *record->touch);
  EXPECT_EQ(global().candy_num, *record->candy_num);
  EXPECT_EQ(testing_support::holders(session().world()),
            static_cast<int>(record->pieces.size()));
  EXPECT_EQ(progress_writes() + stars_writes(), writes);
  EXPECT_EQ(testing_support::interstitials(session()), 0);
}

TEST_F(FailScreen, TheMainMenuButtonWinsOverTheControllersGameRoom) {
  global().failrecord = 100;
  fail(8);
  const int writes = progress_writes() + stars_writes();
  tap_main();
  EXPECT_EQ(room(), game::kMainMenu);
  EXPECT_EQ(global().level_num, 8);
  EXPECT_EQ(progress_writes() + stars_writes(), writes);
  // No object of the fail screen may survive into the menu.
  auto& w = session().world();
  EXPECT_EQ(w.count(game::obj_fail()) + w.count(game::obj_restart()) + w.count(game::obj_main()),
            0);
}

}  // namespace
