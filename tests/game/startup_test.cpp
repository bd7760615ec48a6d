// The start-up controller: start-up values, derived page and stars, and the services started.
#include <gtest/gtest.h>

#include "game/rooms.h"
#include "game/services/reminders.h"
#include "game/services/settings.h"
#include "game/startup/variables.h"
#include "headless/session.h"

namespace {

headless::SessionOptions on(rt::PhoneSystem system) {
  headless::SessionOptions o;
  o.system = system;
  return o;
}

TEST(StartUp, AFirstLaunchHasTheStartUpValues) {
  headless::Session s;
  s.start();
  const game::Globals& g = s.global();
  EXPECT_EQ(g.level_num, 1);
  EXPECT_EQ(g.levelsave, 1);
  EXPECT_EQ(g.zene, 1);
  // candies starts out holding the input lock, not zero, so it stands apart from the counters
  // checked together below.
  EXPECT_EQ(g.candies, game::kInputLock);
  EXPECT_EQ(g.page, 0);
  EXPECT_EQ(g.collectstars, 0);
  // The values are copied into one list, so a failure here prints the wrong value but not the name
  // of its field.
  for (int v : {g.candy_num, g.touch, g.touched, g.points, g.combo, g.maxcombo, g.allpoints,
                g.muffin, g.biscuit, g.pie, g.cookie, g.choco, g.icecream, g.wins, g.fails,
                g.winrecord, g.failrecord})
    EXPECT_EQ(v, 0);
  for (int star : g.stars) EXPECT_EQ(star, 0);
  EXPECT_EQ(g.csillagok.size(), 601u);
  EXPECT_EQ(g.c_candy, (rt::Rgb{241, 108, 86}));
  EXPECT_EQ(g.c_choco, (rt::Rgb{241, 108, 86}));
  EXPECT_EQ(s.world().room_name(), game::kMainMenu);
}

TEST(StartUp, ThePageShowsTheHighestLevelReached) {
  // Each pair is a level and its page. Fifty levels share a page and pages count from 0, so the
  // page is (level - 1) / 50 in whole numbers, held at 11: level 550 gives 549 / 50 = 10, while
  // level 601 would give 12 and stays at 11.
  const int cases[][2] = {{1, 0},    {50, 0},   {51, 1},   {100, 1},  {101, 2},
                          {550, 10}, {551, 11}, {600, 11}, {601, 11}, {5000, 11}};
  for (const auto& c : cases) EXPECT_EQ(game::page_of_level(c[0]), c[1]) << c[0];
}

TEST(StartUp, SkippedLevelsCountNoStars) {
  // The expected 6 is 3 + 2 + 1. The entry of 4 adds nothing, as it marks a skipped level rather
  // than a number of stars.
  const int stars[] = {0, 3, 2, 4, 1};
  EXPECT_EQ(game::star_total(stars, 5), 6);
}

TEST(StartUp, LogsInOnlyWithANetwork) {
  for (bool network : {true, false}) {
    headless::SessionOptions o;
    o.network_connected = network;
    headless::Session s(o);
    s.start();
    EXPECT_EQ(s.journal().count("game_services", "login"), network ? 1 : 0);
  }
}

TEST(StartUp, StartsTheNetworksWithTheRunningSystemsSettings) {
  const auto& settings = game::build_settings();
  struct Case {
    rt::PhoneSystem system;
    // Refers into the settings object instead of copying it. The desktop case points at the
    // android settings, so both expect the same ids.
    const game::SystemSettings& ids;
    bool b_started;
    bool reklam3;
  } cases[] = {{rt::PhoneSystem::android, settings.android, true, true},
               {rt::PhoneSystem::ios, settings.ios, true, false},
               {rt::PhoneSystem::desktop, settings.android, false, true}};
  for (const Case& c : cases) {
    headless::Session s(on(c.system));
    s.start();
    const auto& j = s.journal();
    // Of the ad_b calls checked here, the start alone depends on the system: the three cache calls
    // are expected on a desktop too.
    EXPECT_EQ(j.count("ad_b", "start"), c.b_started ? 1 : 0);
    EXPECT_EQ(j.count("ad_b", "cache_interstitial"), 1);
    EXPECT_EQ(j.count("ad_b", "cache_more_apps"), 1);
    EXPECT_EQ(j.count("ad_b", "cache_rewarded_video"), 1);
    EXPECT_EQ(j.count("ad_a", "start", {c.ids.ad_a_interstitial_unit}), 1);
    EXPECT_EQ(s.global().bannerId, c.ids.ad_a_banner_unit);
    EXPECT_EQ(j.count("analytics", "event", {"reklam3", c.ids.ad_a_banner_unit}),
              c.reklam3 ? 1 : 0);
    EXPECT_EQ(j.count("analytics", "start", {c.ids.analytics_tracking_id, "0"}), 1);
  }
}

TEST(Reminders, ADesktopLeavesNotificationsAlone) {
  headless::Session s;
  s.start();
  EXPECT_EQ(s.journal().count("notifications"), 0);
}

TEST(Reminders, EachLaunchOnAPhoneReplacesThePendingReminders) {
  headless::Session first(on(rt::PhoneSystem::android));
  first.start();
  ASSERT_EQ(first.notifications().pending().size(), 3u);
  // A second launch a day later, with the same pending reminders on the device.
  headless::Session second(on(rt::PhoneSystem::android));
  // Filled in before start(), because start() is the step that has to replace them.
  for (const auto& p : first.notifications().pending())
    second.notifications().schedule(p.due, p.title, p.text, p.tag);
  const std::int64_t day_later = first.clock().now() + 24 * 3600;
  second.clock().set(day_later);
  second.start();
  const auto& pending = second.notifications().pending();
  // Three rather than six: the reminders carried over must be gone, and the due times below count
  // from the second launch.
  ASSERT_EQ(pending.size(), 3u);
  EXPECT_EQ(pending[0].tag, "first_week");
  EXPECT_EQ(pending[0].due, day_later + 7 * 24 * 3600);
  EXPECT_EQ(pending[1].tag, "second_week");
  EXPECT_EQ(pending[1].due, day_later + 14 * 24 * 3600);
  EXPECT_EQ(pending[2].tag, "first_month");
  EXPECT_EQ(pending[2].due, game::add_one_month(day_later));
  EXPECT_EQ(pending[0].title, "We miss You");
  EXPECT_EQ(pending[2].text, "Now we are saddon't You miss Us? Come to play and You got 200 coins");
}

TEST(Reminders, OneCalendarMonthLater) {
  // 2026-01-31 10:00 UTC -> 2026-02-28 10:00; 2026-12-26 00:00 -> 2027-01-26 00:00.
  EXPECT_EQ(game::add_one_month(1769853600), 1772272800);
  // This step is 2,678,400 seconds, or 31 days, while the one above is 2,419,200, or 28 days.
  // January 31 has no counterpart in February, so the day is cut back to the last one of that
  // month.
  EXPECT_EQ(game::add_one_month(1798243200), 1800921600);
}

}  // namespace
