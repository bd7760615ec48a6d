// The decorations in the screens: out of the way of the buttons, and the same run for the same
// seed.
#include "tests/support/screens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>

#include "game/decorations/cloud.h"
#include "game/decorations/fog.h"
#include "game/decorations/hatter.h"
#include "game/decorations/title_lines.h"
#include "game/rooms.h"
#include "headless/session.h"
#include "runtime/recording_canvas.h"

namespace {

const rt::ObjectType* const kDecorations[] = {&game::obj_fog1(),   &game::obj_fog2(),
                                              &game::obj_cloud(),  &game::hatter(),
                                              &game::obj_title1(), &game::obj_title2()};

bool is_decoration(const rt::ObjectType& t) {
  for (const rt::ObjectType* d : kDecorations)
    if (d == &t) return true;
  return false;
}

std::unique_ptr<headless::Session> in_room(const char* room, std::uint64_t seed = 1) {
  headless::SessionOptions o;
  o.start_room = room;
  o.start_level = 57;
  o.seed = seed;
  auto s = std::make_unique<headless::Session>(o);
  s->start();
  return s;
}

TEST(DecorationsInScreens, TakeNoInput) {
  for (const rt::ObjectType* d : kDecorations) {
    SCOPED_TRACE(d->name);
    EXPECT_TRUE(d->tap_box.empty());
    EXPECT_TRUE(d->hit_box.empty());
    EXPECT_FALSE(d->on_tap || d->on_press_anywhere || d->on_release_anywhere || d->on_back_held ||
                 d->on_back_released);
  }
}

// Whatever the decorations draw comes before the first thing any button draws, so no button
// is ever hidden, however the fog and the clouds wander.
TEST(DecorationsInScreens, AreDrawnBehindEveryButton) {
  for (const char* room :
       {game::kMainMenu, game::kLevelSelect, game::kGameRoom, game::kWinRoom, game::kFailRoom}) {
    SCOPED_TRACE(room);
    auto s = in_room(room);
    std::set<std::string> decoration_sprites, button_sprites;
    for (const rt::Instance* i : s->world().all_instances()) {
      if (is_decoration(*i->type)) decoration_sprites.insert(i->type->sprite);
      if (i->type->on_tap && !i->type->sprite.empty()) button_sprites.insert(i->type->sprite);
    }
    ASSERT_FALSE(button_sprites.empty());
    rt::RecordingCanvas canvas;
    for (int n = 0; n < 120; ++n) {
      s->frames(1, canvas);
      std::size_t last_decoration = 0, first_button = canvas.calls.size();
      for (std::size_t k = 0; k < canvas.calls.size(); ++k) {
        const auto& c = canvas.calls[k];
        if (c.kind == rt::RecordingCanvas::Call::Kind::background ||
            (c.kind == rt::RecordingCanvas::Call::Kind::sprite && decoration_sprites.count(c.name)))
          last_decoration = k;
        if (c.kind == rt::RecordingCanvas::Call::Kind::sprite && button_sprites.count(c.name))
          first_button = std::min(first_button, k);
      }
      ASSERT_LT(last_decoration, first_button) << "frame " << n;
    }
  }
}

// The title lines start out of sight and have come to rest near their places well before the
// player could have read the menu, clear of the play button below them.
TEST(DecorationsInScreens, TheTitleLinesGlideIntoPlaceOnTheMainMenu) {
  auto s = in_room(game::kMainMenu);
  rt::Instance* t1 = s->world().first_of(game::obj_title1());
  rt::Instance* t2 = s->world().first_of(game::obj_title2());
  ASSERT_TRUE(t1 && t2);
  // Out of sight: the first's bottom edge above the screen, the second's left edge past its
  // right side.
  const rt::SpriteInfo* p1 = s->world().sprites().find("spr_title1");
  const rt::SpriteInfo* p2 = s->world().sprites().find("spr_title2");
  ASSERT_TRUE(p1 && p2);
  EXPECT_LE(t1->y - p1->origin_y + p1->height, 0);
  EXPECT_GE(t2->x - p2->origin_x, 480);
  s->frames(60);
  EXPECT_LE(std::abs(t1->x - 320), 5);
  EXPECT_LE(std::abs(t1->y - 190), 5);
  EXPECT_LE(std::abs(t2->x - 320), 5);
  EXPECT_LE(std::abs(t2->y - 260), 5);
}

// Every place and frame of every decoration, frame by frame, and the snow's flakes.
std::string run_record(const char* room, std::uint64_t seed) {
  auto s = in_room(room, seed);
  std::ostringstream out;
  for (int n = 0; n < 400; ++n) {
    s->frames(1);
    for (const rt::Instance* i : s->world().all_instances())
      if (is_decoration(*i->type))
        out << i->type->name << ' ' << i->x << ' ' << i->y << ' ' << i->image_index << ' '
            << i->field("i") << ';';
    for (const rt::Effect& e : s->world().effects().all()) out << e.x << ',';
    out << '\n';
  }
  return out.str();
}

TEST(DecorationsInScreens, TheSameSeedGivesTheSameRun) {
  for (const char* room : {game::kMainMenu, game::kGameRoom}) {
    SCOPED_TRACE(room);
    const std::string first = run_record(room, 7);
    EXPECT_EQ(first, run_record(room, 7));
    EXPECT_NE(first, run_record(room, 8));
  }
}

}  // namespace
