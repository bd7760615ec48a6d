#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/rooms.h"
#include "headless/session.h"

namespace decor_testing {

// A started session standing in the credits screen, which holds no decoration, so a test can
// place one of its own and be the only thing drawing random numbers each frame.
struct Decor : ::testing::Test {
  explicit Decor(std::uint64_t seed = 1) {
    headless::SessionOptions o;
    o.start_room = game::kCreditsRoom;
    o.seed = seed;
    session = std::make_unique<headless::Session>(o);
    session->start();
  }
  // Placed as a room places it: the creation handler runs at once.
  rt::Instance& place(const rt::ObjectType& type, double x, double y) {
    rt::Instance* made = nullptr;
    world().run([&] { made = &world().create(type, x, y); });
    return *made;
  }
  rt::World& world() { return session->world(); }
  void frame() { session->frames(1); }

  std::unique_ptr<headless::Session> session;
};

}  // namespace decor_testing
