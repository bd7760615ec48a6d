// The background decoration and its snow.
#include "game/decorations/hatter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "decor_fixture.h"
#include "game/art/sprites.h"
#include "runtime/recording_canvas.h"

namespace {

using decor_testing::Decor;

// The game room at some level, which the background stands in.
std::unique_ptr<headless::Session> game_room(std::uint64_t seed) {
  headless::SessionOptions o;
  o.start_room = game::kGameRoom;
  o.start_level = 57;
  o.seed = seed;
  auto s = std::make_unique<headless::Session>(o);
  s->start();
  return s;
}

std::vector<const rt::RecordingCanvas::Call*> backgrounds(const rt::RecordingCanvas& c) {
  std::vector<const rt::RecordingCanvas::Call*> out;
  for (const auto& call : c.calls)
    if (call.kind == rt::RecordingCanvas::Call::Kind::background) out.push_back(&call);
  return out;
}

// One background for the whole life of the instance, the one its field names, drawn first of
// everything, unscaled at the corner; a launch with another seed may draw another one.
TEST(Hatter, DrawsTheBackgroundChosenAtCreationBehindEverythingForItsWholeLife) {
  std::set<std::string> across_seeds;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    auto s = game_room(seed);
    rt::Instance* h = s->world().first_of(game::hatter());
    ASSERT_NE(h, nullptr);
    const double i = h->field("i");
    ASSERT_GE(i, 0);
    ASSERT_LE(i, 9);
    const std::string expected = game::kBackgrounds[static_cast<int>(i)];
    rt::RecordingCanvas canvas;
    for (int n = 0; n < 100; ++n) {
      s->frames(1, canvas);
      auto drawn = backgrounds(canvas);
      ASSERT_EQ(drawn.size(), 1u) << "frame " << n;
      EXPECT_EQ(drawn[0]->name, expected);
      EXPECT_EQ(drawn[0]->x, 0);
      EXPECT_EQ(drawn[0]->y, 0);
      EXPECT_EQ(&canvas.calls.front(), drawn[0]);
    }
    across_seeds.insert(expected);
  }
  EXPECT_GE(across_seeds.size(), 4u);
}

// The draw handler itself, called again and again: each call leaves one fresh flake, small and
// white, at y 163 and a whole x between 0 and 640, both ends reachable.
TEST_F(Decor, EachDrawLetsOneWhiteFlakeFallFromANewXBetweenZeroAndSixFortyAtY163) {
  rt::Instance& h = place(game::hatter(), 0, 0);
  std::set<double> xs;
  for (int n = 0; n < 20000; ++n) {
    const std::size_t before = world().effects().all().size();
    game::hatter().on_draw(world(), h);
    ASSERT_EQ(world().effects().all().size(), before + 1);
    const rt::Effect& e = world().effects().all().back();
    ASSERT_EQ(e.kind, rt::EffectKind::snow);
    ASSERT_EQ(e.size, rt::EffectSize::small);
    ASSERT_EQ(e.colour, rt::kWhite);
    ASSERT_EQ(e.y, 163);
    ASSERT_EQ(e.x, std::floor(e.x));
    ASSERT_GE(e.x, 0);
    ASSERT_LE(e.x, 640);
    xs.insert(e.x);
  }
  EXPECT_EQ(*xs.begin(), 0);
  EXPECT_EQ(*xs.rbegin(), 640);
  EXPECT_GT(xs.size(), 600u);
}

// In the frame loop: one flake a frame and nothing else, each from its own x, with or without
// pictures.
TEST(Hatter, SnowsOneFlakeEveryFrameInTheGameRoom) {
  auto s = game_room(3);
  std::set<double> first_xs;
  for (int n = 1; n <= 100; ++n) {
    s->frames(1);
    const auto& all = s->world().effects().all();
    ASSERT_EQ(all.size(), static_cast<std::size_t>(n));
    ASSERT_TRUE(std::all_of(all.begin(), all.end(),
                            [](const rt::Effect& e) { return e.kind == rt::EffectKind::snow; }));
    first_xs.insert(all.back().x);
  }
  EXPECT_GT(first_xs.size(), 50u);
}

}  // namespace
