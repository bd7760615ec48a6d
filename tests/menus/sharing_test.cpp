// The share buttons and the rating button of the main menu.
#include <gtest/gtest.h>

#include <string>

#include "game/services/settings.h"
#include "headless/session.h"
#include "tests/menus/buttons.h"

namespace {

using menus_testing::tap_button;

const game::Settings& settings() { return game::build_settings(); }

// Both expected addresses are put together from the build's settings, so a changed store link or
// service address needs no change here, while a changed path or query does.
std::string facebook_page() {
  return settings().facebook_address + "/sharer/sharer.php?u=" + settings().android.store_link;
}

// The share text goes in unencoded: its blanks and colon, and the link's own characters.
std::string twitter_page() {
  return settings().twitter_address +
         "/home?status=The best game: " + settings().android.store_link;
}

// The iOS and desktop passes expect the Android link as well: unlike the rating prompt, sharing
// does not choose its link by the running system.
TEST(Sharing, BothShareButtonsSendTheAndroidStorePageOnEverySystem) {
  for (rt::PhoneSystem system :
       {rt::PhoneSystem::android, rt::PhoneSystem::ios, rt::PhoneSystem::desktop}) {
    SCOPED_TRACE(rt::to_string(system));
    headless::SessionOptions o;
    o.system = system;
    headless::Session s(o);
    s.start();
    ASSERT_TRUE(tap_button(s, "obj_facebook"));
    ASSERT_TRUE(tap_button(s, "obj_google"));
    // The journal keeps the order of the taps, so the entries can be matched by position. Note
    // that obj_google opens the Twitter page, whatever its name suggests.
    const auto opened = s.journal().of("links", "open_url");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].args, (std::vector<std::string>{facebook_page(), "_blank"}));
    EXPECT_EQ(opened[1].args, (std::vector<std::string>{twitter_page(), "_blank"}));
  }
}

TEST(Sharing, EachTapAsksForANewWindow) {
  headless::Session s;
  s.start();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(tap_button(s, "obj_google"));
  // The count takes only entries with exactly these arguments. Three taps must give three entries,
  // so repeated requests for the same page are not merged.
  EXPECT_EQ(s.journal().count("links", "open_url", {twitter_page(), "_blank"}), 3);
}

TEST(Rating, ThePromptTakesTheRunningSystemsStorePage) {
  const std::string message = "Thanks for playing with Toffelix. Why don't you rate it?";
  // The rows keep bare pointers into the settings' strings. This works only while settings()
  // returns a reference to an object that outlives the loop; a returned copy would leave them
  // dangling.
  const struct {
    rt::PhoneSystem system;
    const char* store;  // nullptr: no prompt
  } cases[] = {{rt::PhoneSystem::ios, settings().ios.store_link.c_str()},
               {rt::PhoneSystem::android, settings().android.store_link.c_str()},
               {rt::PhoneSystem::desktop, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(rt::to_string(c.system));
    headless::SessionOptions o;
    o.system = c.system;
    headless::Session s(o);
    s.start();
    ASSERT_TRUE(tap_button(s, "obj_rate"));
    if (c.store) {
      EXPECT_EQ(s.journal().count("links", "rating_prompt", {message, "Okay", "Not now", c.store}),
                1);
    }
    // This counts every call to links, not just prompts. On the phones the total of 1 means the
    // prompt was the only request, and on the desktop the tap finds its button but must ask for
    // nothing.
    EXPECT_EQ(s.journal().count("links"), c.store ? 1 : 0);
  }
}

}  // namespace
