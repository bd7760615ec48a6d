// Every button of every screen, as a player meets it: inside the 480 x 800 screen, big enough for
// a thumb, clear of every other button, and taking taps where its picture is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/art/sprites.h"
#include "game/board/holders.h"
#include "game/rooms.h"
#include "headless/session.h"

namespace {

struct Box {
  std::string name;
  double left, top, right, bottom;
};

Box box_of(const rt::Instance& i) {
  const rt::HalfBox& b = i.type->tap_box;
  return {i.type->name, i.x - b.left, i.y - b.top, i.x + b.right, i.y + b.bottom};
}

bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The buttons of the room the session stands in: whatever takes taps but the board's holders.
std::vector<const rt::Instance*> buttons(headless::Session& s) {
  std::vector<const rt::Instance*> out;
  for (const rt::Instance* i : s.world().all_instances())
    if (i->type->on_tap && !i->type->tap_box.empty() && game::holder_size(*i->type) == 0)
      out.push_back(i);
  return out;
}

TEST(ButtonLayout, EveryButtonFitsTheScreenAndAThumbAndStandsClear) {
  const char* rooms[] = {game::kMainMenu, game::kLevelSelect, game::kCreditsRoom, game::kResetRoom,
                         game::kGameRoom, game::kWinRoom,     game::kFailRoom};
  for (const char* room : rooms) {
    SCOPED_TRACE(room);
    headless::SessionOptions o;
    o.start_room = room;
    o.start_level = 2;
    headless::Session s(o);
    s.start();
    ASSERT_EQ(s.world().room_name(), room);
    std::vector<Box> boxes;
    for (const rt::Instance* i : buttons(s)) boxes.push_back(box_of(*i));
    for (const Box& b : boxes) {
      SCOPED_TRACE(b.name);
      EXPECT_GE(b.left, 0);
      EXPECT_GE(b.top, 0);
      EXPECT_LE(b.right, 480);
      EXPECT_LE(b.bottom, 800);
      EXPECT_GE(b.right - b.left, 64);
      EXPECT_GE(b.bottom - b.top, 64);
    }
    for (std::size_t a = 0; a < boxes.size(); ++a)
      for (std::size_t b = a + 1; b < boxes.size(); ++b)
        EXPECT_FALSE(overlap(boxes[a], boxes[b])) << boxes[a].name << " and " << boxes[b].name;
  }
}

TEST(ButtonLayout, EachMenuButtonTakesTapsWhereItsPictureIs) {
  for (const char* room :
       {game::kMainMenu, game::kLevelSelect, game::kCreditsRoom, game::kResetRoom}) {
    SCOPED_TRACE(room);
    headless::SessionOptions o;
    o.start_room = room;
    headless::Session s(o);
    s.start();
    const auto found = buttons(s);
    EXPECT_FALSE(found.empty());
    for (const rt::Instance* i : found) {
      SCOPED_TRACE(i->type->name);
      const rt::SpriteInfo* sprite = game::sprites().find(i->type->sprite);
      ASSERT_NE(sprite, nullptr);
      const rt::HalfBox& b = i->type->tap_box;
      EXPECT_EQ(b.left, sprite->origin_x);
      EXPECT_EQ(b.top, sprite->origin_y);
      EXPECT_EQ(b.right, sprite->width - sprite->origin_x);
      EXPECT_EQ(b.bottom, sprite->height - sprite->origin_y);
    }
  }
}

// The main menu's title lines come to rest near (320, 190) and (320, 260): no button stands
// under them.
TEST(ButtonLayout, TheMainMenuLeavesRoomForTheTitleLines) {
  headless::Session s;
  s.start();
  const Box title{"title lines", 60, 150, 420, 290};
  for (const rt::Instance* i : buttons(s))
    EXPECT_FALSE(overlap(box_of(*i), title)) << i->type->name;
}

}  // namespace
