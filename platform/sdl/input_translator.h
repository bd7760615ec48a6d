#pragma once

#include <SDL.h>

#include <optional>

#include "platform/sdl/letterbox.h"
#include "runtime/input.h"

namespace sdl {

// Turns SDL's mouse, touch and key events into the runtime's presses, releases and back key, at
// logical 480 x 800 coordinates. The rules:
//
// - The left mouse button and the first finger down are the one pointer; a second finger is
//   ignored until the first lifts, and the mouse events SDL makes up from touches are ignored
//   (the touch itself already counts).
// - A press on a letterbox bar is ignored. A release that ends a press is always delivered, even
//   over a bar, where it lies off the screen and so taps nothing; the game still sees the press
//   end. A release with no press before it is ignored.
// - Escape, the Android back key and the mouse's back button are the device back key: one
//   back_down when it goes down (key repeats ignored), one back_up when it comes up.
class InputTranslator {
 public:
  // The window's size in its own coordinates (SDL_GetWindowSize), where mouse events arrive.
  void set_window_size(int width, int height) {
    width_ = width;
    height_ = height;
    box_ = Letterbox::fit(width, height);
  }
  const Letterbox& letterbox() const { return box_; }

  std::optional<rt::InputEvent> translate(const SDL_Event& event);

 private:
  std::optional<rt::InputEvent> pointer_down(double wx, double wy);
  std::optional<rt::InputEvent> pointer_up(double wx, double wy);
  std::optional<rt::InputEvent> back(bool down);

  int width_ = kLogicalWidth, height_ = kLogicalHeight;
  Letterbox box_ = Letterbox::fit(kLogicalWidth, kLogicalHeight);
  enum class Pointer { none, mouse, finger } pointer_ = Pointer::none;
  SDL_FingerID finger_ = 0;
  SDL_TouchID touch_ = 0;
  bool back_down_ = false;
};

}  // namespace sdl
