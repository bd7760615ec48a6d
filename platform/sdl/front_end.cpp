#include "platform/sdl/front_end.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "platform/sdl/frame_clock.h"
#include "platform/sdl/input_translator.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_canvas.h"

namespace sdl {

SdlLibrary::SdlLibrary() {
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  ok_ = SDL_Init(SDL_INIT_EVENTS) == 0;
  if (!ok_) SDL_Log("SDL: %s", SDL_GetError());
}

SdlLibrary::~SdlLibrary() { SDL_Quit(); }

namespace {

bool windowless_driver() {
  const char* d = SDL_GetCurrentVideoDriver();
  return d && (std::strcmp(d, "offscreen") == 0 || std::strcmp(d, "dummy") == 0);
}

double first_window_scale(const FrontEndOptions& options) {
  if (options.window_scale > 0) return options.window_scale;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return initial_window_scale(usable.w, usable.h);
}

struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~Window() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
};

}  // namespace

int run_window(rt::World& world, const FrontEndOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    SDL_Log("Video: %s", SDL_GetError());
    return 1;
  }
  // Without a display, draw in software straight into the window's memory: no GL context.
  const bool windowless = windowless_driver();
  if (windowless) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

  int result = 0;
  {
    Window w;
    const double scale = first_window_scale(options);
    w.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(std::lround(kLogicalWidth * scale)),
                                static_cast<int>(std::lround(kLogicalHeight * scale)),
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w.window) {
      SDL_SetWindowMinimumSize(w.window, kLogicalWidth / 4, kLogicalHeight / 4);
      if (!windowless)
        w.renderer = SDL_CreateRenderer(
            w.window, -1, SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
      if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w.renderer) {
      SDL_Log("Window: %s", SDL_GetError());
      result = 1;
    } else {
      SdlCanvas canvas(w.renderer, world.sprites(), options.assets);
      rt::NullCanvas skipped;
      InputTranslator input;
      FrameClock clock(options.max_catch_up);
      std::uint64_t frames = 0;
      bool quit = false;
      const double tick = 1e9 / static_cast<double>(SDL_GetPerformanceFrequency());
      Uint64 last = 0;
      // The first frame runs at once, so the window shows something straight away; the clock
      // starts when it has been shown, so loading the first pictures is not caught up on.
      int due = 1;
      bool started = false;

      while (!quit) {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(w.window, &ww, &wh);
        SDL_GetRendererOutputSize(w.renderer, &pw, &ph);
        // A minimised window may report no size; keep the last fit until it has one again.
        if (ww > 0 && wh > 0) input.set_window_size(ww, wh);
        if (pw > 0 && ph > 0) canvas.set_output(Letterbox::fit(pw, ph));

        SDL_Event e;
        while (SDL_PollEvent(&e)) {
          if (e.type == SDL_QUIT) quit = true;
          if (auto ev = input.translate(e)) world.queue_input(*ev);
        }
        if (quit) break;

        for (int i = 0; i < due && !quit; ++i) {
          const bool shown = i == due - 1;
          world.step_frame(shown ? static_cast<rt::Canvas&>(canvas) : skipped);
          if (shown) SDL_RenderPresent(w.renderer);
          ++frames;
          quit = world.game_ended() || (options.frames && frames >= options.frames);
        }

        Uint64 now = SDL_GetPerformanceCounter();
        due = started ? clock.advance(static_cast<std::uint64_t>(static_cast<double>(now - last) * tick))
                      : 0;
        started = true;
        last = now;
        if (due == 0) {
          // Sleep for the whole milliseconds until the next frame is due. Waking late costs
          // nothing: the clock counts the time, so the next batch simply holds that frame.
          std::uint64_t wait_ms = clock.until_next() / 1'000'000;
          if (wait_ms > 0) SDL_Delay(static_cast<Uint32>(wait_ms));
        }
      }
      if (clock.dropped() > 0)
        SDL_Log("Frames dropped while late: %llu",
                static_cast<unsigned long long>(clock.dropped()));
    }
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return result;
}

}  // namespace sdl
