// The desktop stand-ins behave as the phone services would, as far as the game can tell, and
// write every call to the journal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "headless/session.h"
#include "platform/stand-ins/services.h"

namespace {

TEST(StandIns, AnUnlockedAchievementStaysUnlockedAndARepeatChangesNothing) {
  standins::Journal journal;
  standins::GameServices services(journal);
  EXPECT_FALSE(services.available());  // not before the log-in
  services.login();
  EXPECT_TRUE(services.available());
  services.post_achievement("a", 100);
  services.post_achievement("a", 100);
  services.post_achievement("b", 50);  // a part-way post unlocks nothing
  // The set holds "a" once although it was posted twice, while the journal below counts all three
  // posts, the part-way one included.
  EXPECT_EQ(services.unlocked(), (std::set<std::string>{"a"}));
  EXPECT_EQ(journal.count("game_services", "post_achievement"), 3);
}

TEST(StandIns, TheBannerIsShownFromItsAddToItsRemoval) {
  standins::Journal journal;
  standins::AdNetworkA ads(journal);
  EXPECT_FALSE(ads.banner_shown());
  ads.add_banner("unit", 1, 80, 0);
  EXPECT_TRUE(ads.banner_shown());
  ads.remove_banner();
  ads.remove_banner();  // with no banner shown: asked all the same, nothing happens
  EXPECT_FALSE(ads.banner_shown());
  // Given arguments, count takes in just the calls made with them; the numbers are compared as the
  // text the journal keeps.
  EXPECT_EQ(journal.count("ad_a", "add_banner", {"unit", "1", "80", "0"}), 1);
  EXPECT_EQ(journal.count("ad_a", "remove_banner"), 2);
}

TEST(StandIns, CancellingWhileEnumeratingVisitsEveryPendingReminder) {
  standins::Journal journal;
  standins::Notifications n(journal);
  for (int k = 0; k < 3; ++k) n.schedule(100 + k, "t", "x", "tag" + std::to_string(k));
  std::map<std::string, std::string> details;
  int cancelled = 0;
  // Each cancel takes away the reminder the walk stands on, and next_pending must still find the
  // following one. A walk by position would go wrong here: with 100 gone, 101 moves into its place
  // and the next step lands on 102. A negative id ends the walk.
  for (int id = n.first_pending(details); id >= 0; id = n.next_pending(details)) {
    n.cancel(id);
    ++cancelled;
  }
  EXPECT_EQ(cancelled, 3);
  EXPECT_TRUE(n.pending().empty());
}

TEST(StandIns, TheJournalFileHoldsOneJsonObjectPerCall) {
  const auto file = std::filesystem::temp_directory_path() / "toffelix-journal-test.jsonl";
  // The journal appends, so lines left by an earlier run that stopped half-way would be read as
  // the first ones here.
  std::filesystem::remove(file);
  {
    // The inner block ends the journal's life before the file is opened for reading.
    standins::Journal journal;
    journal.append_to(file.string());
    standins::Analytics analytics(journal);
    analytics.event("level", "3");
    analytics.screen_view("say \"hi\"\n");
  }
  std::ifstream in(file);
  std::string first, second, none;
  std::getline(in, first);
  std::getline(in, second);
  // A third read must fail, which shows that two calls made exactly two lines.
  EXPECT_FALSE(std::getline(in, none));
  EXPECT_EQ(first, R"({"service":"analytics","call":"event","args":["level","3"]})");
  // In the raw string the backslashes are real characters: the quote and the line break must be
  // written escaped, or the break would split one object over two lines.
  EXPECT_EQ(second, R"({"service":"analytics","call":"screen_view","args":["say \"hi\"\n"]})");
  std::filesystem::remove(file);
}

// A window run puts its real links in place; the journal still records each link and prompt,
// and the real links get them too. Here a second stand-in, with its own journal, plays them.
TEST(StandIns, LinksHandedOnAreStillJournalled) {
  headless::Session session;
  standins::Journal opened;
  standins::Links real(opened);
  session.use_links(real);
  rt::Links& links = *session.game().services.links;
  links.open_url("https://example.org/page", "_blank");
  links.rating_prompt("Rate it?", "Okay", "Not now", "https://store.example/app");
  for (const standins::Journal* j : {&session.journal(), &opened}) {
    EXPECT_EQ(j->count("links", "open_url", {"https://example.org/page", "_blank"}), 1);
    EXPECT_EQ(j->count("links", "rating_prompt",
                       {"Rate it?", "Okay", "Not now", "https://store.example/app"}),
              1);
  }
}

}  // namespace
