#include <gtest/gtest.h>

#include "runtime/world.h"

namespace {

const rt::SpriteInfo kSprites[] = {{"spr_box", 1, 20, 20, 10, 10}};

TEST(WorldRules, CreationRunsCreationHandlerAtOnce) {
  rt::SpriteCatalogue sprites(kSprites);
  rt::World w(sprites);
  int created = 0;
  rt::ObjectType t{"thing"};
  t.on_create = [&](rt::World&, rt::Instance&) { ++created; };
  w.add_room({"r", 480, 800, {}, {}});
  w.goto_room("r");
  w.create(t, 1, 2);
  EXPECT_EQ(created, 1);
}

}  // namespace
