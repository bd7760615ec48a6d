/*
 * Feeds hand-made SDL events to the translator and checks whether a game event comes out, of which
 * kind and at which logical point. The translator remembers the pointer and the back key being
 * held, so the order of calls within a test matters. gtest builds a new fixture for each test, so
 * nothing held carries over.
 */
#include <gtest/gtest.h>

#include "platform/sdl/input_translator.h"

namespace {

using Kind = rt::InputEvent::Kind;

// SDL_Event is a union: the type goes in through the field shared by its members, the rest through
// the button member.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 1,
                 SDL_TouchID touch = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  // Both the key code and the scancode are filled in, as in a real key event.
  e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

class InputTranslatorTest : public ::testing::Test {
 protected:
  // 1080/800 = 1.35 makes the screen 648 wide, and (1920 - 648) / 2 = 636 is left for each bar.
  void SetUp() override { in.set_window_size(1920, 1080); }  // screen at x 636, scale 1.35
  sdl::InputTranslator in;
};

TEST_F(InputTranslatorTest, MouseClickBecomesPressAndReleaseAtLogicalPoints) {
  // (960 - 636) / 1.35 = 240 and 540 / 1.35 = 400, the middle of the screen.
  auto p = in.translate(mouse(SDL_MOUSEBUTTONDOWN, 960, 540));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->kind, Kind::press);
  EXPECT_NEAR(p->x, 240, 1e-9);
  EXPECT_NEAR(p->y, 400, 1e-9);
  auto r = in.translate(mouse(SDL_MOUSEBUTTONUP, 636 + 27, 27));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->kind, Kind::release);
  EXPECT_NEAR(r->x, 20, 1e-9);
  EXPECT_NEAR(r->y, 20, 1e-9);
}

TEST_F(InputTranslatorTest, ClickOnABarIsIgnored) {
  EXPECT_FALSE(in.translate(mouse(SDL_MOUSEBUTTONDOWN, 100, 540)));
  // The press was refused, so no pointer is held and its release must yield nothing either.
  EXPECT_FALSE(in.translate(mouse(SDL_MOUSEBUTTONUP, 100, 540)));
}

TEST_F(InputTranslatorTest, ReleaseOverABarStillEndsThePressOffScreen) {
  ASSERT_TRUE(in.translate(mouse(SDL_MOUSEBUTTONDOWN, 960, 540)));
  // The x becomes (100 - 636) / 1.35, about -397. Dropping this release would leave the press held
  // for good.
  auto r = in.translate(mouse(SDL_MOUSEBUTTONUP, 100, 540));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->kind, Kind::release);
  EXPECT_LT(r->x, 0);  // lies off the screen, so it taps nothing
}

TEST_F(InputTranslatorTest, FingersAreFractionsOfTheWindow) {
  auto p = in.translate(finger(SDL_FINGERDOWN, 0.5f, 0.5f));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->kind, Kind::press);
  // Looser than for the mouse, because the fractions are floats.
  EXPECT_NEAR(p->x, 240, 1e-3);
  EXPECT_NEAR(p->y, 400, 1e-3);
  EXPECT_FALSE(in.translate(finger(SDL_FINGERDOWN, 0.05f, 0.5f, 1, 8)));  // on a bar
}

TEST_F(InputTranslatorTest, OnlyTheFirstPointerCounts) {
  ASSERT_TRUE(in.translate(finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1)));
  EXPECT_FALSE(in.translate(finger(SDL_FINGERDOWN, 0.5f, 0.6f, 2)));      // second finger
  EXPECT_FALSE(in.translate(mouse(SDL_MOUSEBUTTONDOWN, 960, 540)));      // mouse meanwhile
  // The second finger's release must not end the first finger's hold, which the next release
  // proves.
  EXPECT_FALSE(in.translate(finger(SDL_FINGERUP, 0.5f, 0.6f, 2)));
  auto r = in.translate(finger(SDL_FINGERUP, 0.5f, 0.5f, 1));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->kind, Kind::release);
}

TEST_F(InputTranslatorTest, MouseEventsMadeUpFromTouchesAndOtherButtonsAreIgnored) {
  // SDL can make mouse events from touches and touches from the mouse. Taking both would count one
  // tap twice. The points are mid-screen, so the position is no reason to refuse them.
  EXPECT_FALSE(in.translate(mouse(SDL_MOUSEBUTTONDOWN, 960, 540, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
  EXPECT_FALSE(in.translate(mouse(SDL_MOUSEBUTTONDOWN, 960, 540, SDL_BUTTON_RIGHT)));
  EXPECT_FALSE(in.translate(finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1, SDL_MOUSE_TOUCHID)));
}

TEST_F(InputTranslatorTest, BackKeysAreHeldAndReleasedOnce) {
  struct Source {
    SDL_Event down, up;
  } sources[] = {
      {key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE)},
      {key(SDL_KEYDOWN, SDLK_AC_BACK), key(SDL_KEYUP, SDLK_AC_BACK)},
      {mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_X1), mouse(SDL_MOUSEBUTTONUP, 0, 0, SDL_BUTTON_X1)},
  };
  // Each source ends released, so the next one starts with nothing held.
  for (const auto& s : sources) {
    auto d = in.translate(s.down);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->kind, Kind::back_down);
    EXPECT_FALSE(in.translate(s.down));  // already held
    auto u = in.translate(s.up);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->kind, Kind::back_up);
    EXPECT_FALSE(in.translate(s.up));
  }
  ASSERT_TRUE(in.translate(key(SDL_KEYDOWN, SDLK_ESCAPE)));
  // Escape is still down from the line before, and the system's key repeat must not press it
  // again.
  EXPECT_FALSE(in.translate(key(SDL_KEYDOWN, SDLK_ESCAPE, /*repeat=*/true)));
  EXPECT_FALSE(in.translate(key(SDL_KEYDOWN, SDLK_a)));
}

}  // namespace
