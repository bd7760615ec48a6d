// The start-up controller's notification handler: rewards of the reminders.
#include <gtest/gtest.h>

#include "game/rooms.h"
#include "headless/session.h"
#include "runtime/storage/key_value_file.h"
#include "runtime/storage/memory_file_store.h"

namespace {

// Delivers notifications to an Android session standing in the main menu and checks money, log
// lines and file writes. SetUp() starts the session and then clears the write count, so the tests
// see the writes their notifications cause; deliver() queues one notification and runs the frame
// that handles it. The fixed seed makes random draws repeatable.
struct Notification : ::testing::Test {
  void SetUp() override {
    headless::SessionOptions o;
    o.system = rt::PhoneSystem::android;
    o.files = &files;
    o.seed = 11;
    session = std::make_unique<headless::Session>(o);
    session->start();  // the main menu
    session->frames(1);
    files.writes = 0;
  }
  void deliver(rt::Notification n) {
    session->world().queue_notification(std::move(n));
    session->frames(1);
  }
  // Declared before the session, which is given its address, so that the store is destroyed after
  // it.
  rt::MemoryFileStore files;
  std::unique_ptr<headless::Session> session;
};

TEST_F(Notification, AFailureGivesOneDebugLineAndNothingElse) {
  // The tag would earn a reward with status 1, so money staying at 0 shows that the failed status
  // withholds it.
  deliver({{"type", "local"}, {"status", "0"}, {"error", "no permission"}, {"data", "first_week"}});
  EXPECT_EQ(session->log().lines, std::vector<std::string>{"Notification error: no permission"});
  EXPECT_EQ(session->game().money, 0);
  EXPECT_EQ(files.writes, 0);
}

TEST_F(Notification, RegistrationsAndUnknownTagsGiveNoReward) {
  deliver({{"type", "register"}, {"status", "1"}, {"reg_id", "abc"}, {"data", "first_week"}});
  deliver({{"type", "local"}, {"status", "1"}, {"data", "third_week"}});
  EXPECT_EQ(session->game().money, 0);
  EXPECT_EQ(files.writes, 0);
  EXPECT_TRUE(session->log().lines.empty());
}

TEST_F(Notification, EachReminderGivesItsRewardEveryTime) {
  struct Case {
    const char* tag;
    int lo, hi;
  } cases[] = {{"first_week", 10, 50}, {"second_week", 50, 100}, {"first_month", 200, 200}};
  for (const Case& c : cases) {
    // Twenty deliveries of each of three tags give the 60 writes below; first_month has equal
    // bounds, so its reward is exactly 200.
    for (int repeat = 0; repeat < 20; ++repeat) {
      const int before = session->game().money;
      deliver({{"type", "local"}, {"status", "1"}, {"data", c.tag}});
      const int reward = session->game().money - before;
      EXPECT_GE(reward, c.lo) << c.tag;
      EXPECT_LE(reward, c.hi) << c.tag;
    }
  }
  EXPECT_EQ(files.writes, 60);  // a save after every reward
}

TEST_F(Notification, InTheMainMenuTheSaveWritesOnlyTheSoundFlag) {
  ASSERT_EQ(session->world().room_name(), game::kMainMenu);
  session->global().allpoints = 777;
  deliver({{"type", "local"}, {"status", "1"}, {"data", "first_week"}});
  rt::KeyValueFile progress(files, "toffelix_new.ini");
  EXPECT_EQ(progress.read_number("zene", "zene", -1), 1);
  // Reading the default of -1 means the key is absent: had points been saved, 777 would come back.
  EXPECT_EQ(progress.read_number("points", "points", -1), -1);
}

}  // namespace
