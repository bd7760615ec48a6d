/*
 * Turns one SDL event into at most one runtime event, keeping state between calls: which device
 * holds the pointer, which finger it is, and whether back is down. A press claims the pointer only
 * when it lands on the logical screen, and the matching release frees it.
 */
#include "platform/sdl/input_translator.h"

namespace sdl {

namespace {

using Kind = rt::InputEvent::Kind;

bool is_back_key(const SDL_KeyboardEvent& k) {
  return k.keysym.sym == SDLK_ESCAPE || k.keysym.sym == SDLK_AC_BACK ||
         k.keysym.scancode == SDL_SCANCODE_AC_BACK;
}

}  // namespace

std::optional<rt::InputEvent> InputTranslator::translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto& b = e.button;
      if (b.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (b.button == SDL_BUTTON_X1) return back(down);
      if (b.button != SDL_BUTTON_LEFT) return std::nullopt;
      if (down) {
        if (pointer_ != Pointer::none) return std::nullopt;
        auto ev = pointer_down(b.x, b.y);
        // After a press on a bar the pointer stays none, so the release that follows is dropped by
        // the check below.
        if (ev) pointer_ = Pointer::mouse;
        return ev;
      }
      if (pointer_ != Pointer::mouse) return std::nullopt;
      return pointer_up(b.x, b.y);
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
      const auto& f = e.tfinger;
      if (f.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
      // Fingers arrive as fractions of the window (the renderer's viewport is left whole, so
      // SDL does not clamp them to it and a touch on a bar stays on the bar).
      double wx = static_cast<double>(f.x) * width_;
      double wy = static_cast<double>(f.y) * height_;
      if (e.type == SDL_FINGERDOWN) {
        if (pointer_ != Pointer::none) return std::nullopt;
        auto ev = pointer_down(wx, wy);
        if (ev) {
          pointer_ = Pointer::finger;
          finger_ = f.fingerId;
          touch_ = f.touchId;
        }
        return ev;
      }
      // Both ids must match those stored at the press, so lifting a second finger does not end the
      // first one's press.
      if (pointer_ != Pointer::finger || f.fingerId != finger_ || f.touchId != touch_)
        return std::nullopt;
      return pointer_up(wx, wy);
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (!is_back_key(e.key)) return std::nullopt;
      if (e.type == SDL_KEYDOWN && e.key.repeat) return std::nullopt;
      return back(e.type == SDL_KEYDOWN);
    default:
      return std::nullopt;
  }
}

std::optional<rt::InputEvent> InputTranslator::pointer_down(double wx, double wy) {
  auto p = box_.inside(wx, wy);
  if (!p) return std::nullopt;
  return rt::InputEvent{Kind::press, p->x, p->y};
}

std::optional<rt::InputEvent> InputTranslator::pointer_up(double wx, double wy) {
  pointer_ = Pointer::none;
  // to_logical does not clamp. In a 960 x 800 window the scale is 1 and the bars are 240 wide, so
  // a release at x = 100 gives -140.
  LogicalPoint p = box_.to_logical(wx, wy);
  return rt::InputEvent{Kind::release, p.x, p.y};
}

std::optional<rt::InputEvent> InputTranslator::back(bool down) {
  // The keys and the mouse's back button share this flag. If one goes down while another is held,
  // the second press gives nothing, and whichever comes up first sends the single back_up.
  if (down == back_down_) return std::nullopt;
  back_down_ = down;
  return rt::InputEvent{down ? Kind::back_down : Kind::back_up, 0, 0};
}

}  // namespace sdl
