/*
 * Runs sdl::run_window on a world with one room and checks when the loop returns and how mouse
 * input reaches the world. The fixture's ticker instance counts steps and taps, and its step
 * handler calls on_frame, through which a test acts from inside the running loop.
 */
#include <SDL.h>

#include <gtest/gtest.h>

#include <csignal>

#include "platform/sdl/front_end.h"
#include "tests/sdl/sdl_test_support.h"

namespace {

const rt::SpriteInfo kSprites[] = {{"spr_box", 1, 20, 20, 10, 10}};

// The window loop under SDL's offscreen video driver: a real window and renderer, no display.
class WindowLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    sdl_test::use_headless_drivers();
    // SDL picks its drivers when it is initialised, so they have to be chosen before this.
    library = std::make_unique<sdl::SdlLibrary>();
    ASSERT_TRUE(library->ok());
    ticker.sprite = "spr_box";
    ticker.on_step = [this](rt::World& w, rt::Instance& self) {
      ++steps;
      if (on_frame) on_frame(w, self);
    };
    ticker.tap_box = {10, 10, 10, 10};
    ticker.on_tap = [this](rt::World&, rt::Instance&) { ++taps; };
    world.add_room({"r", 480, 800, {{&ticker, 240, 400}}, {}});
    world.goto_room("r");
    options.window_scale = 1;
  }

  std::unique_ptr<sdl::SdlLibrary> library;
  rt::SpriteCatalogue catalogue{kSprites};
  rt::World world{catalogue};
  rt::ObjectType ticker{"ticker"};
  std::function<void(rt::World&, rt::Instance&)> on_frame;
  sdl::FrontEndOptions options;
  int steps = 0, taps = 0;
};

TEST_F(WindowLoop, RunsTheFramesAskedForAtSixtyASecond) {
  options.frames = 12;
  Uint64 start = SDL_GetTicks64();
  EXPECT_EQ(sdl::run_window(world, options), 0);
  Uint64 took = SDL_GetTicks64() - start;
  EXPECT_EQ(steps, 12);
  // Twelve frames have eleven gaps between them, about 183 ms; 5 ms are allowed for timer
  // rounding.
  EXPECT_GE(took, 11 * 1000 / 60 - 5);  // never faster than 60 a second
}

TEST_F(WindowLoop, StopsWhenTheGameEnds) {
  options.frames = 100;
  on_frame = [this](rt::World& w, rt::Instance&) {
    if (steps == 3) w.end_game();
  };
  EXPECT_EQ(sdl::run_window(world, options), 0);
  EXPECT_EQ(steps, 3);
}

TEST_F(WindowLoop, StopsOnSigterm) {
  options.frames = 300;
  on_frame = [this](rt::World&, rt::Instance&) {
    if (steps == 2) std::raise(SIGTERM);
  };
  EXPECT_EQ(sdl::run_window(world, options), 0);
  // The signal need not stop the loop in the very same frame, only long before the 300 asked for.
  EXPECT_LT(steps, 10);
}

TEST_F(WindowLoop, AClickOnAnInstanceIsATap) {
  options.frames = 6;
  on_frame = [this](rt::World&, rt::Instance&) {
    // One click is pushed, in the first step, which leaves later frames to deliver it.
    if (steps != 1) return;
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      // At window scale 1 this is 5 right of and 5 above the ticker at (240, 400), inside its tap
      // box.
      e.button.x = 245;
      e.button.y = 395;
      SDL_PushEvent(&e);
    }
  };
  EXPECT_EQ(sdl::run_window(world, options), 0);
  EXPECT_EQ(taps, 1);
}

}  // namespace
