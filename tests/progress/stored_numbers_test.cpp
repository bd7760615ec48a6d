// Every number the progress file stores is read back as it was written: totals, streaks and
// records stop at the cap instead of passing it, and the highest level reached never passes
// the end of content. Values at and near those limits, read, played on and read again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "game/flow/win_screen.h"
#include "game/progress/progress_files.h"
#include "game/rooms.h"
#include "headless/session.h"
#include "tests/progress/progress_format.h"
#include "tests/support/counting_store.h"
#include "tests/support/screens.h"

namespace {

using progress_test::keys;
using testing_support::kProgressFile;

constexpr int kCap = 1'000'000'000;

headless::SessionOptions over(rt::FileStore& files) {
  headless::SessionOptions o;
  o.files = &files;
  return o;
}

// The value each key reads as after a launch over a file holding `text` for every key.
std::map<std::string, int> read_all(const std::string& text) {
  std::string file;
  for (const auto& k : keys()) file += "[" + std::string(k.name) + "]\n" + k.name + "=" + text + "\n";
  rt::MemoryFileStore files;
  files.files[kProgressFile] = file;
  headless::Session s(over(files));
  s.start();
  std::map<std::string, int> read;
  for (const auto& k : keys()) read[k.name] = s.global().*k.value;
  return read;
}

TEST(StoredNumbers, ATotalAboveTheCapReadsAsTheCapAndALevelAbove601As601) {
  const struct {
    const char* stored;
    int total;  // what every total, streak and record reads as
    int level;  // what the highest level reached reads as
    int zene;   // what the sound flag reads as
  } cases[] = {
      {"0", 0, 1, 0},
      {"1", 1, 1, 1},
      {"2", 2, 2, 1},
      {"600", 600, 600, 1},
      {"601", 601, 601, 1},
      {"602", 602, 601, 1},
      {"999999999", 999'999'999, 601, 1},
      {"1000000000", kCap, 601, 1},
      {"1000000001", kCap, 601, 1},
      {"1000000010", kCap, 601, 1},  // a total the writer once stored past the cap
      {"2147483647", kCap, 601, 1},
      {"9223372036854775807", kCap, 601, 1},
      {"99999999999999999999", 0, 1, 1},  // no whole number at all: the default
      {"-1", 0, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    const auto read = read_all(c.stored);
    for (const auto& k : keys()) {
      const std::string name = k.name;
      const int expected = name == "level" ? c.level : name == "zene" ? c.zene : c.total;
      EXPECT_EQ(read.at(name), expected) << name;
    }
  }
}

// Wins level 1 as a player does (the intro screen first), which adds points for every tap and
// hit, the level's points to the Muffin pack and one win to the streak.
void win_level_one(headless::Session& s) {
  s.tap(10, 790);
  s.tap(242, 510);
  for (int i = 0; i < 300 && s.world().room_name() == game::kGameRoom; ++i) s.frames(1);
  ASSERT_EQ(s.world().room_name(), game::kWinRoom);
}

TEST(StoredNumbers, AWinNearTheCapStopsAtItAndTheNextLaunchReadsWhatWasWritten) {
  // The stored points, Muffin pack points, win streak and win record.
  for (const int stored : {kCap - 20, kCap - 5, kCap - 1, kCap, 1000}) {
    SCOPED_TRACE(stored);
    rt::MemoryFileStore files;
    files.files[kProgressFile] = progress_test::progress_text(
        {{"points", stored}, {"muffin", stored}, {"wins", stored}, {"winrec", stored}});
    int points_won = 0;
    {
      headless::SessionOptions o = over(files);
      o.start_room = game::kGameRoom;
      o.start_level = 1;
      headless::Session s(o);
      s.start();
      win_level_one(s);
      points_won = s.global().points;
      ASSERT_GE(points_won, 10);
      s.tap(game::kMainWinX, game::kMainWinY);
      ASSERT_EQ(s.world().room_name(), game::kMainMenu);
      EXPECT_LE(s.global().allpoints, kCap);
      EXPECT_LE(s.global().muffin, kCap);
      EXPECT_LE(s.global().wins, kCap);
    }
    headless::Session next(over(files));
    next.start();
    const game::Globals& g = next.global();
    const auto capped = [](std::int64_t sum) { return static_cast<int>(std::min<std::int64_t>(sum, kCap)); };
    EXPECT_EQ(g.allpoints, capped(std::int64_t{stored} + points_won));
    EXPECT_EQ(g.muffin, capped(std::int64_t{stored} + points_won));
    EXPECT_EQ(g.wins, capped(std::int64_t{stored} + 1));
    EXPECT_EQ(g.winrecord, capped(std::int64_t{stored} + 1));
    EXPECT_EQ(g.levelsave, 2);
  }
}

TEST(StoredNumbers, AFailAtTheCapKeepsTheStreakAndRecordAtTheCap) {
  for (int stored : {kCap - 1, kCap}) {
    SCOPED_TRACE(stored);
    rt::MemoryFileStore files;
    files.files[kProgressFile] =
        progress_test::progress_text({{"fails", stored}, {"failrec", stored - 1}});
    {
      headless::Session s(over(files));
      s.start();
      s.global().level_num = 7;
      s.global().candy_num = 3;
      testing_support::enter(s, game::kFailRoom);  // beats the record, so it saves
    }
    headless::Session next(over(files));
    next.start();
    EXPECT_EQ(next.global().fails, kCap);
    EXPECT_EQ(next.global().failrecord, kCap);
  }
}

TEST(StoredNumbers, NothingInMemoryIsWrittenPastTheLimitsItIsReadWith) {
  rt::MemoryFileStore files;
  {
    headless::Session s(over(files));
    s.start();
    testing_support::enter(s, game::kWinRoom);
    game::Globals& g = s.global();
    for (const auto& k : keys()) g.*k.value = 2'000'000'000;
    g.zene = 0;
    g.levelsave = 600;
    g.level_num = 5000;
    s.world().run([&] { game::save(s.world()); });
    EXPECT_EQ(g.levelsave, 601);
  }
  auto expected = std::map<std::string, int>{};
  for (const auto& k : keys()) expected[k.name] = kCap;
  expected["level"] = 601;
  expected["zene"] = 0;
  EXPECT_EQ(files.files[kProgressFile], progress_test::progress_text(expected));
}

TEST(StoredNumbers, TheMainMenuButtonAtTheEndOfContentKeepsLevel601AcrossALaunch) {
  testing_support::CountingStore files;
  files.files.files[kProgressFile] = progress_test::progress_text({{"level", 600}});
  {
    headless::Session s(over(files));
    s.start();
    s.global().level_num = 601;
    s.global().touch = 2;
    testing_support::enter(s, game::kWinRoom);
    const int writes = files.writes_of(kProgressFile);
    s.tap(game::kMainWinX, game::kMainWinY);
    ASSERT_EQ(s.world().room_name(), game::kMainMenu);
    EXPECT_GT(files.writes_of(kProgressFile), writes);
    EXPECT_EQ(s.global().levelsave, 601);
    EXPECT_LE(s.global().level_num, 601);
  }
  EXPECT_EQ(files.document(kProgressFile).number("level", "level", 0), 601);
  headless::Session next(over(files));
  next.start();
  EXPECT_EQ(next.global().levelsave, 601);
  EXPECT_EQ(next.global().page, 11);
}

}  // namespace
