// The menu screens' buttons: where each leads, the sound button's rules, the back key, the
// no and exit buttons and the game services' screens.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game/menus/sound_button.h"
#include "game/rooms.h"
#include "headless/session.h"
#include "runtime/recording_canvas.h"
#include "tests/menus/buttons.h"

namespace {

using menus_testing::tap_button;
using Call = rt::RecordingSound::Call;

// A default Call, with no sound named, stands for the stop of everything. The tests compare whole
// call lists with these two constants, so an extra, a missing or a reordered sound call fails them
// too.
const Call kStop{};
const Call kMusic{game::kMusic, game::kMusicPriority, true};

headless::SessionOptions on(rt::PhoneSystem system) {
  headless::SessionOptions o;
  o.system = system;
  return o;
}

// The room change is complete when run returns: callers look at the new room's sound calls
// straight away, without running a frame first.
void enter(headless::Session& s, const char* room) {
  s.world().run([&] { s.world().goto_room(room); });
}

TEST(MenuNavigation, EachButtonLeadsToItsScreen) {
  const struct {
    const char* from;
    const char* button;
    const char* to;
  } cases[] = {{game::kMainMenu, "obj_play", game::kLevelSelect},
               {game::kMainMenu, "obj_credits", game::kCreditsRoom},
               {game::kMainMenu, "obj_resetall", game::kResetRoom},
               {game::kCreditsRoom, "obj_back", game::kMainMenu},
               {game::kResetRoom, "obj_no", game::kMainMenu},
               {game::kResetRoom, "obj_yes", game::kMainMenu}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Each row gets its own session, because obj_yes resets the progress and a shared session
    // would carry that into whatever row came after it.
    headless::Session s;
    s.start();
    enter(s, c.from);
    ASSERT_TRUE(tap_button(s, c.button));
    EXPECT_EQ(s.world().room_name(), c.to);
  }
}

// Only the level select (by its controller) and the screens with a back button answer the
// device back key.
TEST(MenuNavigation, TheBackKeyLeadsHomeOnlyFromScreensWithABackButton) {
  // The reset room can be left for the main menu by tapping obj_no, yet the key does nothing
  // there. A button that leads home is therefore not enough to make a screen answer the key.
  const struct {
    const char* room;
    const char* after;
  } cases[] = {{game::kCreditsRoom, game::kMainMenu},
               {game::kLevelSelect, game::kMainMenu},
               {game::kResetRoom, game::kResetRoom},
               {game::kMainMenu, game::kMainMenu}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    headless::Session s;
    s.start();
    enter(s, c.room);
    s.back();
    EXPECT_EQ(s.world().room_name(), c.after);
  }
}

TEST(MenuNavigation, TheBackButtonAnswersTheKeysReleaseNotItsPress) {
  headless::Session s;
  s.start();
  enter(s, game::kCreditsRoom);
  // The press alone is given three frames to act, and the credits must still be showing. The
  // release queued afterwards is handled within a single frame.
  s.world().queue_input({rt::InputEvent::Kind::back_down});
  s.frames(3);
  EXPECT_EQ(s.world().room_name(), game::kCreditsRoom);
  s.world().queue_input({rt::InputEvent::Kind::back_up});
  s.frames(1);
  EXPECT_EQ(s.world().room_name(), game::kMainMenu);
}

TEST(PlayButton, ItsCreationAsksToRemoveTheBannerEvenWhenNoneIsShown) {
  headless::Session s;
  s.start();
  // Starting up enters the main menu and so creates the button once. The request goes out although
  // no banner has been added by then, which the zero on the next line confirms.
  EXPECT_EQ(s.journal().count("ad_a", "remove_banner"), 1);
  EXPECT_EQ(s.journal().count("ad_a", "add_banner"), 0);
  // A level button's banner stays until the main menu is entered again.
  ASSERT_TRUE(tap_button(s, "obj_play"));
  ASSERT_TRUE(menus_testing::tap_level(s, 2));  // not reached: the banner all the same
  s.back();
  EXPECT_EQ(s.world().room_name(), game::kMainMenu);
  // One request for each creation of the button: the first from the start-up, the second from the
  // return. The visit to the level select in between adds none.
  EXPECT_EQ(s.journal().count("ad_a", "remove_banner"), 2);
}

// Going to the credits makes no sound call of its own, so after the round trip the list is exactly
// two stop-and-play pairs, one for each entry of the main menu.
TEST(SoundButton, EachEntryOfTheMainMenuRestartsTheMusicWithTheSoundOn) {
  headless::Session s;
  s.start();
  EXPECT_EQ(s.sound().calls, (std::vector<Call>{kStop, kMusic}));
  ASSERT_TRUE(tap_button(s, "obj_credits"));
  ASSERT_TRUE(tap_button(s, "obj_back"));
  EXPECT_EQ(s.sound().calls, (std::vector<Call>{kStop, kMusic, kStop, kMusic}));
}

TEST(SoundButton, WithTheSoundOffEnteringTheMainMenuStopsEverySound) {
  headless::Session s;
  s.start();
  s.global().zene = 0;
  // Clearing drops the stop and the music of the start-up. What remains to compare comes from
  // entering the main menu again, which works even though it is already the current room.
  s.sound().calls.clear();
  enter(s, game::kMainMenu);
  EXPECT_EQ(s.sound().calls, (std::vector<Call>{kStop}));
}

TEST(SoundButton, ATapSwitchesTheSettingAndTheMusic) {
  headless::Session s;
  s.start();
  s.sound().calls.clear();
  ASSERT_TRUE(tap_button(s, "obj_sound"));
  EXPECT_EQ(s.global().zene, 0);
  // Stopping everything also cuts a sound effect still playing.
  EXPECT_EQ(s.sound().calls, (std::vector<Call>{kStop}));
  // The call list is not cleared between the two taps, so it grows: the first tap adds the stop,
  // the second adds only the music.
  ASSERT_TRUE(tap_button(s, "obj_sound"));
  EXPECT_EQ(s.global().zene, 1);
  EXPECT_EQ(s.sound().calls, (std::vector<Call>{kStop, kMusic}));  // nothing stopped first
}

// The save in the main menu posts every leaderboard score of the running system, with the
// current level as the level score.
TEST(SoundButton, ATapSavesTheSetting) {
  headless::Session s(on(rt::PhoneSystem::android));
  s.start();
  // 7 differs from the fresh levelsave of 1, so a posted 7 can come only from level_num and not
  // from the stored level.
  s.global().level_num = 7;
  ASSERT_TRUE(tap_button(s, "obj_sound"));
  EXPECT_EQ(s.journal().count("game_services", "post_score"), 11);
  EXPECT_EQ(s.game_services().scores().at(game::build_settings().android.lb_level), 7);
  EXPECT_EQ(s.global().levelsave, 1);  // the main menu's save raises nothing
}

// The picture follows the setting, at every tap and when the main menu is entered again; its
// frame never moves.
TEST(SoundButton, ItsPictureShowsTheSetting) {
  headless::Session s;
  s.start();
  const auto drawn = [&s] {
    rt::RecordingCanvas canvas;
    s.frames(1, canvas);
    const auto on = canvas.sprites_named(game::kSoundOnPicture);
    const auto off = canvas.sprites_named(game::kSoundOffPicture);
    EXPECT_EQ(on.size() + off.size(), 1u);
    const rt::Instance* button = menus_testing::named(s, "obj_sound");
    EXPECT_NE(button, nullptr);
    if (button) {
      for (const auto* c : on.empty() ? off : on) {
        EXPECT_EQ(c->x, button->x);
        EXPECT_EQ(c->frame, 0);
      }
      EXPECT_EQ(button->image_speed, 0);
    }
    return on.empty() ? "off" : "on";
  };
  EXPECT_STREQ(drawn(), "on");
  ASSERT_TRUE(tap_button(s, "obj_sound"));
  ASSERT_EQ(s.global().zene, 0);
  EXPECT_STREQ(drawn(), "off");
  ASSERT_TRUE(tap_button(s, "obj_credits"));
  ASSERT_TRUE(tap_button(s, "obj_back"));
  EXPECT_STREQ(drawn(), "off");
  ASSERT_TRUE(tap_button(s, "obj_sound"));
  ASSERT_EQ(s.global().zene, 1);
  EXPECT_STREQ(drawn(), "on");
}

TEST(NoButton, LeavesEveryValueAsItWas) {
  headless::Session s(on(rt::PhoneSystem::android));
  s.start();
  game::Globals& g = s.global();
  // The values set here are unlike those of a new game, so a reset or a reload of defaults by the
  // button would show up in the comparison.
  g.levelsave = 140;
  g.allpoints = 9000;
  g.stars[3] = 2;
  g.collectstars = 2;
  g.page = 2;
  enter(s, game::kResetRoom);
  // The snapshot is taken after the reset room has been entered, so it covers the tap and the
  // entry into the main menu, but not what entering the reset room may change.
  const auto before = nlohmann::json::parse(s.state_json())["global"];
  // Only entries from this index on belong to the tap. The main menu adds entries of its own when
  // it is entered, such as the banner request, so the loop looks for score posts instead of
  // expecting no growth.
  const auto journal_before = s.journal().entries().size();
  ASSERT_TRUE(tap_button(s, "obj_no"));
  EXPECT_EQ(s.world().room_name(), game::kMainMenu);
  EXPECT_EQ(nlohmann::json::parse(s.state_json())["global"], before);
  // No save and no star save: neither posts anything.
  for (std::size_t i = journal_before; i < s.journal().entries().size(); ++i)
    EXPECT_NE(s.journal().entries()[i].call, "post_score");
}

TEST(ExitButton, EndsTheRunAtOnceWritingNothing) {
  headless::Session s(on(rt::PhoneSystem::android));
  s.start();
  s.frames(2);
  ASSERT_TRUE(tap_button(s, "obj_exit"));
  EXPECT_TRUE(s.world().game_ended());
  // On Android a save in the main menu posts eleven scores, so a count of zero shows that the exit
  // ran no save.
  EXPECT_EQ(s.journal().count("game_services", "post_score"), 0);
  // Once the game has ended the world's frame counter stands still: asking for ten more frames
  // must leave it at this value.
  const auto frame = s.world().frame();
  s.frames(10);
  EXPECT_EQ(s.world().frame(), frame);
}

TEST(GameServicesButtons, ShowTheirScreensWithoutALogin) {
  for (bool network : {false, true}) {
    headless::SessionOptions o = on(rt::PhoneSystem::android);
    o.network_connected = network;
    headless::Session s(o);
    s.start();
    // The login is asked for at the start-up and only with a network. This fixes the precondition
    // of the first pass: no login was requested, and both screens must still be shown.
    ASSERT_EQ(s.journal().count("game_services", "login"), network ? 1 : 0);
    ASSERT_TRUE(tap_button(s, "obj_achievements"));
    ASSERT_TRUE(tap_button(s, "obj_leaderboard"));
    EXPECT_EQ(s.journal().count("game_services", "show_achievements"), 1);
    EXPECT_EQ(s.journal().count("game_services", "show_leaderboards"), 1);
    EXPECT_EQ(s.world().room_name(), game::kMainMenu);
  }
}

}  // namespace

namespace {

// The credits name who made the game and what it ships with, under which licence.
TEST(CreditsScreen, NamesTheTeamTheFontAndTheLibrariesWithTheirLicences) {
  headless::Session s;
  s.start();
  ASSERT_TRUE(tap_button(s, "obj_credits"));
  rt::RecordingCanvas canvas;
  s.frames(1, canvas);
  // The drawn texts are joined so that their order does not matter. Each ends in a line break, so
  // a phrase below is found only if it lies whole within one drawn text; splitting a credit line
  // in the middle of a phrase fails the test.
  std::string all;
  for (const auto* t : canvas.texts()) all += t->text + "\n";
  for (const char* words :
       {"the Toffelix team", "SDL2, SDL2_image, SDL2_ttf", "SDL2_mixer", "zlib licence",
        "DejaVu fonts: free licence", "Bitstream Vera", "GoogleTest", "not shipped"})
    EXPECT_NE(all.find(words), std::string::npos) << words;
}

}  // namespace
