/*
 * Builds a repeatable crowded room for timing and trying out the window, and writes placeholder
 * pictures for the sprites. The constructor fills in the object types, registers a room whose
 * callback places their instances, then goes to that room. The callback captures this and creates
 * from the member types, so the BusyRoom must stay alive and in place as long as the world may use
 * the room.
 */
#include "benchmarks/sdl/busy_room.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <string>

#include "game/art/sprites.h"

namespace bench {

namespace {

constexpr double kColumns[5] = {52, 147, 242, 340, 434};
constexpr double kRows[6] = {125, 222, 315, 413, 510, 607};
const char* const kHolders[4] = {"spr_little", "spr_medium", "spr_big", "spr_verybig"};

}  // namespace

BusyRoom::BusyRoom(rt::World& world, rt::Canvas* display_canvas) {
  background_.depth = 100;
  background_.sprite = "ingame";
  for (int i = 0; i < 4; ++i) {
    holders_[i].sprite = kHolders[i];
    // The box reaches 40 pixels each way from the centre, which keeps neighbours apart: the first
    // column ends at 92 and the second begins at 107.
    holders_[i].tap_box = {40, 40, 40, 40};
    holders_[i].on_tap = [](rt::World& w, rt::Instance& self) {
      w.create_effect(rt::EffectKind::smoke, rt::EffectSize::medium, self.x, self.y,
                      {194, 170, 114});
    };
  }
  candy_.sprite = "spr_candy";
  // The shift is the room's size plus both 20-pixel margins (480 + 40 and 800 + 40), so a candy at
  // x = -21 lands on 499, still inside the right limit, and is not sent straight back by the next
  // test.
  candy_.on_step = [](rt::World&, rt::Instance& self) {
    if (self.x < -20) self.x += 520;
    if (self.x > 500) self.x -= 520;
    if (self.y < -20) self.y += 840;
    if (self.y > 820) self.y -= 840;
  };
  display_.depth = -100;
  display_.on_back_released = [](rt::World& w, rt::Instance&) { w.end_game(); };
  if (display_canvas) {
    // The canvas is captured as a bare pointer and must outlive the drawing of this room.
    display_.on_draw = [display_canvas](rt::World& w, rt::Instance&) {
      const rt::Rgb text{241, 108, 86};
      rt::Canvas& c = *display_canvas;
      c.text("font2", "Level 57", 240, 8, text, rt::HAlign::center, rt::VAlign::top);
      c.text("font0", "Taps: 3", 20, 760, text, rt::HAlign::left, rt::VAlign::middle);
      c.text("font0", "Points: " + std::to_string(w.frame() * 10), 460, 760, text,
             rt::HAlign::right, rt::VAlign::middle);
      c.text("font1", "Combo x4", 240, 760, rt::kWhite, rt::HAlign::center, rt::VAlign::middle);
    };
  }

  world.add_room({"busy", 480, 800, {}, [this](rt::World& w) {
                    w.create(background_, 0, 0);
                    for (int i = 0; i < 30; ++i) {
                      // Row by row, five to a row: i = 7 gives column 2, row 1, at (242, 222),
                      // with the fourth sprite.
                      w.create(holders_[i % 4], kColumns[i % 5], kRows[i / 5]);
                    }
                    for (int i = 0; i < 40; ++i) {
                      // Forty candies need eight rows of five, so the row index wraps after six.
                      // Candies 7 and 37 both start at (242, 262), but with directions 270 and 90.
                      auto& c = w.create(candy_, kColumns[i % 5], kRows[(i / 5) % 6] + 40);
                      c.speed = 10;
                      c.direction = 90.0 * (i % 4);
                    }
                    w.create(display_, 0, 0);
                    w.create_effect(rt::EffectKind::smoke, rt::EffectSize::large, 147, 315,
                                    {194, 170, 114});
                    w.create_effect(rt::EffectKind::smoke, rt::EffectSize::small, 340, 510,
                                    {194, 170, 114});
                    for (int i = 0; i < 12; ++i)
                      w.create_effect(rt::EffectKind::snow, rt::EffectSize::small, 40.0 * i,
                                      20.0 * i, rt::kWhite);
                  }});
  world.goto_room("busy");
}

void write_stand_in_art(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder / "png");
  for (const rt::SpriteInfo& s : game::sprites().all()) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) continue;
    auto* px = static_cast<std::uint32_t*>(surface->pixels);
    const double r = std::min(s.width, s.height) * 0.2;
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) {
        // Rounded corners are transparent, the edge is soft, the body shaded.
        double dx = std::max({r - x, x - (s.width - 1 - r), 0.0});
        // dx and dy are zero except within r of an edge, so d grows only towards the border and
        // the corners. For an 88 x 88 sprite r is 17.6: the corner pixel has d of about 24.9 and
        // alpha 0, the centre d = 0 and alpha 1.
        double dy = std::max({r - y, y - (s.height - 1 - r), 0.0});
        double d = std::sqrt(dx * dx + dy * dy);
        double a = std::clamp(r - d, 0.0, 1.0);
        auto shade = static_cast<std::uint32_t>(120 + 100.0 * y / s.height);
        // The pitch is in bytes and may include padding, hence the division by 4 for 32-bit pixels
        // instead of using the width.
        px[y * (surface->pitch / 4) + x] =
            (static_cast<std::uint32_t>(a * 255) << 24) | (shade << 16) | (shade / 2 << 8) | 200u;
      }
    // Each frame of a sprite gets the same picture under its own number, such as spr_little_0.png
    // to spr_little_3.png.
    for (int f = 0; f < s.frames; ++f) {
      auto file = folder / "png" / (std::string(s.name) + "_" + std::to_string(f) + ".png");
      IMG_SavePNG(surface, file.string().c_str());
    }
    SDL_FreeSurface(surface);
  }
}

}  // namespace bench
