// The runtime's rules, each shown on a small made-up world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/recording_canvas.h"
#include "runtime/world.h"

namespace {

const rt::SpriteInfo kSprites[] = {{"spr_box", 4, 20, 20, 10, 10}};

struct RulesTest : ::testing::Test {
  rt::SpriteCatalogue sprites{kSprites};
  rt::World w{sprites};
  std::vector<std::string> log;

  void SetUp() override {
    w.add_room({"a", 480, 800, {}, {}});
    w.add_room({"b", 480, 800, {}, {}});
    w.goto_room("a");
  }
  // Makes a handler that logs a fixed text. The text is captured by copy because the handler runs
  // after this call has returned.
  rt::Handler note(std::string what) {
    return [this, what](rt::World&, rt::Instance&) { log.push_back(what); };
  }
};

TEST_F(RulesTest, DestroyRunsTheDestructionHandlerAtOnce) {
  rt::ObjectType t{"t"};
  t.on_destroy = note("destroyed");
  t.on_step = [this](rt::World& world, rt::Instance& self) {
    world.destroy(self);
    log.push_back("after destroy");
  };
  w.create(t, 0, 0);
  w.step_frame();
  EXPECT_EQ(log, (std::vector<std::string>{"destroyed", "after destroy"}));
  EXPECT_EQ(w.count(t), 0);
}

// The first instance goes with room a, the second with the restart of b. Both are dropped without
// on_destroy, so work that must happen when a room ends can't be left to that handler.
TEST_F(RulesTest, LeavingOrRestartingARoomRunsNoDestructionHandler) {
  rt::ObjectType t{"t"};
  t.on_destroy = note("destroyed");
  w.create(t, 0, 0);
  w.goto_room("b");
  w.create(t, 0, 0);
  w.restart_room();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(w.count(t), 0);
}

TEST_F(RulesTest, PersistentInstancesOutliveARoomChange) {
  rt::ObjectType t{"t"};
  w.create(t, 0, 0).persistent = true;
  w.goto_room("b");
  EXPECT_EQ(w.count(t), 1);
}

// The first press reaches the maker alone, though its handler has added an instance by then. With
// the second press that instance is already there and runs after the older maker, so its text is
// the last in the log.
TEST_F(RulesTest, AnInstanceMadeByAnEventDoesNotReceiveIt) {
  rt::ObjectType made{"made"};
  made.on_press_anywhere = note("made got the press");
  rt::ObjectType maker{"maker"};
  maker.on_press_anywhere = [&](rt::World& world, rt::Instance&) {
    log.push_back("maker got the press");
    world.create(made, 0, 0);
  };
  w.create(maker, 0, 0);
  w.queue_input({rt::InputEvent::Kind::press, 5, 5});
  w.step_frame();
  EXPECT_EQ(log, std::vector<std::string>{"maker got the press"});
  w.queue_input({rt::InputEvent::Kind::press, 5, 5});
  w.step_frame();
  EXPECT_EQ(log.back(), "made got the press");
}

// goto_room inside a handler only records a request: the name is still a on the line after the
// calls, and of the three requests the last, b, is carried out once the handler returns.
TEST_F(RulesTest, TheLastRoomChangeWinsAndWaitsForTheHandlerToEnd) {
  rt::ObjectType t{"t"};
  rt::ObjectType other{"other"};
  other.on_step = note("other stepped");
  t.on_step = [&](rt::World& world, rt::Instance&) {
    world.goto_room("b");
    world.goto_room("a");
    world.goto_room("b");
    log.push_back("still in " + world.room_name());
  };
  w.create(t, 0, 0);
  w.create(other, 0, 0);  // steps after t in creation order, but the room is gone by then
  w.step_frame();
  EXPECT_EQ(log, std::vector<std::string>{"still in a"});
  EXPECT_EQ(w.room_name(), "b");
}

TEST_F(RulesTest, ARoomChangeFromANestedHandlerWaitsForTheOutermost) {
  rt::ObjectType inner{"inner"};
  inner.on_destroy = [](rt::World& world, rt::Instance&) { world.goto_room("b"); };
  rt::ObjectType outer{"outer"};
  outer.on_step = [&](rt::World& world, rt::Instance&) {
    // on_destroy runs inside this call, so its request for b comes from a handler nested in
    // on_step. Were it carried out when the inner handler ends, the next line would log b.
    world.destroy(*world.first_of(inner));
    log.push_back("after nested change: " + world.room_name());
    world.goto_room("a");  // asked for last, so it wins
  };
  w.create(inner, 0, 0);
  w.create(outer, 0, 0);
  w.step_frame();
  EXPECT_EQ(log, std::vector<std::string>{"after nested change: a"});
  EXPECT_EQ(w.room_name(), "a");
}

// All instances are created, in the order listed, before the room's code runs, and on_room_start
// comes last. So the code finds the instances there, and a room start handler finds what the code
// has set up.
TEST_F(RulesTest, EnteringARoomCreatesItsInstancesThenRunsItsCode) {
  rt::ObjectType first{"first"}, second{"second"};
  first.on_create = note("first");
  second.on_create = note("second");
  second.on_room_start = note("room start");
  w.add_room({"c", 480, 800, {{&first, 0, 0}, {&second, 0, 0}},
              [this](rt::World&) { log.push_back("creation code"); }});
  w.goto_room("c");
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "creation code", "room start"}));
}

// Three instances of one type, so that each phase shows as a group in the log: timers, steps,
// input, contacts, draws. Motion logs nothing itself but shows in the positions of the first
// instance: its step sees x 0, its contact x 5.
TEST_F(RulesTest, OneFrameRunsItsPhasesInOrder) {
  rt::ObjectType t{"t"};
  t.sprite = "spr_box";
  t.hit_box = {10, 10, 10, 10};
  t.tap_box = {10, 10, 10, 10};
  t.on_timer[0] = note("timer");
  t.on_step = [this](rt::World&, rt::Instance& self) {
    log.push_back("step at x " + std::to_string(static_cast<int>(self.x)));
  };
  t.on_press_anywhere = note("press");
  t.on_release_anywhere = note("release");
  t.on_tap = note("tap");
  t.on_collision = {{&t, [this](rt::World&, rt::Instance& self, rt::Instance&) {
                       log.push_back("contact at x " + std::to_string(static_cast<int>(self.x)));
                     }}};
  t.on_draw = note("draw");
  // Half sizes of 10 and 10 meet below a distance of 20. This instance and the third start exactly
  // 20 apart and so do not meet; after the move by 5 they are 15 apart.
  rt::Instance& a = w.create(t, 0, 0);
  a.timer[0] = 1;
  a.speed = 5;
  w.create(t, 100, 100).timer[0] = -1;  // far away: no contact
  w.create(t, 20, 0);                   // meets `a` once `a` has moved
  w.queue_input({rt::InputEvent::Kind::press, 0, 0});
  // Only the first instance's tap box, from -10 to 10, holds the point (1, 1); the box of the one
  // at 20 begins at 10. Hence one tap among three releases.
  w.queue_input({rt::InputEvent::Kind::release, 1, 1});
  w.step_frame();
  const std::vector<std::string> expected = {
      "timer",   "step at x 0", "step at x 100", "step at x 20", "press", "press",  "press",
      "tap",     "release",     "release",       "release",      "contact at x 5",
      "contact at x 20", "draw", "draw",        "draw"};
  EXPECT_EQ(log, expected);
}

TEST_F(RulesTest, TimersCountFrames) {
  rt::ObjectType t{"t"};
  t.on_timer[3] = [this](rt::World& world, rt::Instance&) {
    log.push_back("timer at frame " + std::to_string(world.frame()));
  };
  // Set before the first frame, so frame 1 counts it down to 89 and frame 90 to 0. It runs once:
  // the 110 frames after that add nothing.
  w.create(t, 0, 0).timer[3] = 90;
  for (int i = 0; i < 200; ++i) w.step_frame();
  EXPECT_EQ(log, std::vector<std::string>{"timer at frame 90"});
}

// Two timers that wind each other up alternate evenly, whichever of them has the lower number.
TEST_F(RulesTest, ATimerSetByATimerHandlerCountsFromTheNextFrame) {
  rt::ObjectType t{"t"};
  auto hand_over = [this](int from, int to) {
    return [this, from, to](rt::World& world, rt::Instance& self) {
      log.push_back(std::to_string(from) + " at " + std::to_string(world.frame()));
      // Set to 10 in frame 10, the other timer runs in frame 20. If a timer set here were also
      // counted down in the same frame, 7 would come at 19, since it has its turn after 2, while 2
      // set by 7 would still take the full 10.
      self.timer[to] = 10;
    };
  };
  t.on_timer[2] = hand_over(2, 7);
  t.on_timer[7] = hand_over(7, 2);
  w.create(t, 0, 0).timer[2] = 10;
  for (int i = 0; i < 40; ++i) w.step_frame();
  EXPECT_EQ(log, (std::vector<std::string>{"2 at 10", "7 at 20", "2 at 30", "7 at 40"}));
}

// A timer that a handler of the same frame puts out does not run, though it was due.
TEST_F(RulesTest, ATimerHandlerCanCancelATimerDueInTheSameFrame) {
  rt::ObjectType t{"t"};
  t.on_timer[0] = [this](rt::World&, rt::Instance& self) {
    log.push_back("0");
    // -1 puts the timer out. Both were due in frame 5, and the lower number runs first, so whether
    // timer 1 runs has to be decided at its turn and not when the frame begins.
    self.timer[1] = -1;
  };
  t.on_timer[1] = note("1");
  rt::Instance& i = w.create(t, 0, 0);
  i.timer[0] = 5;
  i.timer[1] = 5;
  for (int k = 0; k < 10; ++k) w.step_frame();
  EXPECT_EQ(log, std::vector<std::string>{"0"});
}

TEST_F(RulesTest, StepsRunByPriorityThenCreationOrder) {
  rt::ObjectType late{"late"}, early{"early"};
  late.step_priority = 10;
  late.on_step = note("late");
  early.on_step = note("early");
  w.create(late, 0, 0);
  w.create(early, 0, 0);
  w.create(early, 0, 0);
  w.step_frame();
  EXPECT_EQ(log, (std::vector<std::string>{"early", "early", "late"}));
}

TEST_F(RulesTest, ContactsMeetWhatStandsThereAtThatMoment) {
  // Two movers reach one target in the same frame. The older one meets it and replaces it with
  // a new target; the younger meets the new one, made earlier in the same phase.
  rt::ObjectType target{"target"}, mover{"mover"};
  // Two boxes meet when their centres are less than 10 apart on both axes. Both movers start too
  // far off, at 20, and end 5 away from the target's place.
  target.hit_box = mover.hit_box = {5, 5, 5, 5};
  mover.on_collision = {{&target, [this](rt::World& world, rt::Instance& self, rt::Instance& o) {
                           log.push_back("mover " + std::to_string(self.id) + " meets target " +
                                         std::to_string(o.id));
                           world.destroy(self);
                           world.destroy(o);
                           // The target has been destroyed by now and is still read for its type
                           // and place, so the handler counts on a destroyed instance staying
                           // readable until it returns.
                           world.create(*o.type, o.x, o.y);
                         }}};
  w.create(target, 50, 0);                         // id 1
  w.create(mover, 30, 0).speed = 15;               // id 2, ends at 45
  auto& m = w.create(mover, 50, 20);               // id 3, ends at (50, 5)
  m.speed = 15;
  m.direction = 90;
  w.step_frame();
  EXPECT_EQ(log, (std::vector<std::string>{"mover 2 meets target 1", "mover 3 meets target 4"}));
}

TEST_F(RulesTest, BoxesDoNotMeetAtExactlyTheirSummedHalfSizes) {
  rt::ObjectType a{"a"}, b{"b"};
  a.hit_box = {30, 30, 30, 30};
  b.hit_box = {10, 10, 10, 10};
  int contacts = 0;
  a.on_collision = {{&b, [&](rt::World&, rt::Instance&, rt::Instance&) { ++contacts; }}};
  w.create(a, 0, 0);
  // 30 + 10 = 40 is just too far for a contact; half a pixel nearer, at 39.5, the boxes meet. Only
  // one of the two types has a handler, so a meeting counts once.
  rt::Instance& far = w.create(b, 40, 0);
  w.step_frame();
  EXPECT_EQ(contacts, 0);
  far.x = 39.5;
  w.step_frame();
  EXPECT_EQ(contacts, 1);
}

TEST_F(RulesTest, MotionAlongTheAxesIsExact) {
  rt::ObjectType t{"t"};
  struct Case {
    double direction, dx, dy;
  } cases[] = {{0, 10, 0}, {90, 0, -10}, {180, -10, 0}, {270, 0, 10}, {-90, 0, 10}};
  for (const Case& c : cases) {
    rt::Instance& i = w.create(t, 100, 100);
    i.speed = 10;
    i.direction = c.direction;
    for (int f = 0; f < 50; ++f) w.step_frame();
    // Compared without tolerance: 50 frames at direction 90 must give exactly x 100 and y 100 -
    // 500 = -400, since y grows downwards.
    EXPECT_EQ(i.x, 100 + 50 * c.dx) << c.direction;
    EXPECT_EQ(i.y, 100 + 50 * c.dy) << c.direction;
    w.destroy(i);
  }
}

TEST_F(RulesTest, ATapIsAReleaseOverTheTapBox) {
  rt::ObjectType t{"t"};
  t.tap_box = {10, 10, 10, 10};
  t.on_tap = note("tap");
  t.on_release_anywhere = note("release");
  w.create(t, 100, 100);
  // No press is queued, so a release alone makes a tap. The box spans 90 to 110 on each axis and
  // includes its lower edge but not its upper: 90 taps, 110 does not. The release handler runs
  // either way, after the tap.
  struct Case {
    double x, y;
    bool tapped;
  } cases[] = {{100, 100, true}, {90, 90, true}, {109.9, 109.9, true}, {110, 100, false},
               {89.9, 100, false}, {300, 300, false}};
  for (const Case& c : cases) {
    log.clear();
    w.queue_input({rt::InputEvent::Kind::release, c.x, c.y});
    w.step_frame();
    std::vector<std::string> expected;
    if (c.tapped) expected.push_back("tap");
    expected.push_back("release");
    EXPECT_EQ(log, expected) << c.x << "," << c.y;
  }
}

TEST_F(RulesTest, TheBackKeyRunsHeldHandlersEveryFrameAndReleasedOnce) {
  rt::ObjectType t{"t"};
  t.on_back_held = note("held");
  t.on_back_released = note("released");
  w.create(t, 0, 0);
  w.queue_input({rt::InputEvent::Kind::back_down});
  w.step_frame();
  w.step_frame();
  // The key stays down without further events, so the second frame logged held with nothing
  // queued. In the frame of the release only the released handler runs, and in the one after it
  // neither does.
  w.queue_input({rt::InputEvent::Kind::back_up});
  w.step_frame();
  w.step_frame();
  EXPECT_EQ(log, (std::vector<std::string>{"held", "held", "released"}));
}

// A device may deliver the back key's down and up between two frames. The key then counts as
// held in that frame, so a screen that acts on the held key does not lose the press; the
// release handlers run as for any release.
TEST_F(RulesTest, ABackKeyDownAndUpInOneFrameCountsAsHeldInThatFrame) {
  rt::ObjectType t{"t"};
  t.tap_box = {10, 10, 10, 10};
  t.on_step = note("step");
  t.on_tap = note("tap");
  t.on_back_held = note("held");
  t.on_back_released = note("released");
  w.create(t, 100, 100);
  using K = rt::InputEvent::Kind;
  const rt::InputEvent down{K::back_down}, up{K::back_up};
  const rt::InputEvent press{K::press, 100, 100}, release{K::release, 100, 100};
  struct Case {
    const char* what;
    std::vector<rt::InputEvent> queued;  // all before the first of three frames
    // Each step marks the start of a frame. The held handlers run after the frame's queued input,
    // so released comes before held when both fall in one frame. The second down and up wait a
    // frame, which gives one held for each press.
    std::vector<std::string> expected;
  } cases[] = {
      {"alone", {down, up}, {"step", "released", "held", "step", "step"}},
      {"before a quick tap",
       {down, up, press, release},
       {"step", "released", "tap", "held", "step", "step"}},
      {"after a quick tap",
       {press, release, down, up},
       {"step", "tap", "released", "held", "step", "step"}},
      {"twice: a frame each",
       {down, up, down, up},
       {"step", "released", "held", "step", "released", "held", "step"}},
  };
  for (const Case& c : cases) {
    log.clear();
    for (const rt::InputEvent& e : c.queued) w.queue_input(e);
    for (int f = 0; f < 3; ++f) w.step_frame();
    EXPECT_EQ(log, c.expected) << c.what;
    EXPECT_FALSE(w.back_held()) << c.what;
  }
}

TEST_F(RulesTest, InputAfterARoomChangeWaitsForTheNextFrame) {
  rt::ObjectType t{"t"};
  t.on_press_anywhere = [this](rt::World& world, rt::Instance&) {
    log.push_back("press in " + world.room_name());
    world.goto_room(world.room_name() == "a" ? "b" : "a");
  };
  // The rooms of SetUp have no instances; adding rooms under the same names replaces them, and
  // entering the first anew creates its instance.
  rt::Room a{"a", 480, 800, {{&t, 0, 0}}, {}};
  rt::Room b{"b", 480, 800, {{&t, 0, 0}}, {}};
  w.add_room(a);
  w.add_room(b);
  w.goto_room("a");
  w.queue_input({rt::InputEvent::Kind::press});
  w.queue_input({rt::InputEvent::Kind::press});
  w.step_frame();
  EXPECT_EQ(log, std::vector<std::string>{"press in a"});
  w.step_frame();
  EXPECT_EQ(log, (std::vector<std::string>{"press in a", "press in b"}));
}

TEST_F(RulesTest, EachFrameReadsAtMostOnePressAndOneReleaseAndKeepsTheRestInOrder) {
  // Two tap areas, a and b; the step handler stands for the game monitor, which must run
  // between any two taps however fast they came.
  rt::ObjectType a{"a"}, b{"b"};
  a.tap_box = b.tap_box = {10, 10, 10, 10};
  a.on_tap = note("tap a");
  b.on_tap = note("tap b");
  rt::ObjectType watcher{"watcher"};
  watcher.on_step = note("step");
  watcher.on_press_anywhere = note("press");
  watcher.on_back_released = note("back");
  w.create(a, 100, 100);
  w.create(b, 300, 300);
  w.create(watcher, 0, 0);

  using K = rt::InputEvent::Kind;
  const rt::InputEvent press_a{K::press, 100, 100}, release_a{K::release, 100, 100};
  const rt::InputEvent press_b{K::press, 300, 300}, release_b{K::release, 300, 300};
  const rt::InputEvent back_down{K::back_down}, back_up{K::back_up};
  struct Case {
    const char* what;
    std::vector<rt::InputEvent> queued;  // all before the first of three frames
    // A frame takes events in order and stops at the first one it has no room for; nothing behind
    // it is pulled forward. In the last case press_b is the second press, so it and the three
    // events behind it go to the second frame.
    std::vector<std::string> expected;
  } cases[] = {
      {"a quick tap acts whole in its frame", {press_a, release_a},
       {"step", "press", "tap a", "step", "step"}},
      {"two quick taps take a frame each", {press_a, release_a, press_b, release_b},
       {"step", "press", "tap a", "step", "press", "tap b", "step"}},
      {"three releases take three frames", {release_a, release_b, release_a},
       {"step", "tap a", "step", "tap b", "step", "tap a"}},
      {"a release left over goes first, the next tap's release waits",
       {release_a, press_b, release_b},
       {"step", "tap a", "press", "step", "tap b", "step"}},
      {"two presses before a release", {press_a, press_b, release_b},
       {"step", "press", "step", "press", "tap b", "step"}},
      {"the back key keeps its place among the taps",
       {press_a, release_a, back_down, back_up, press_b, back_down, back_up, release_b},
       {"step", "press", "tap a", "back", "step", "press", "back", "tap b", "step"}},
  };
  for (const Case& c : cases) {
    log.clear();
    for (const rt::InputEvent& e : c.queued) w.queue_input(e);
    for (int f = 0; f < 3; ++f) w.step_frame();
    EXPECT_EQ(log, c.expected) << c.what;
  }
}

TEST_F(RulesTest, DrawingGoesByDepthAndDefaultsToTheSprite) {
  rt::ObjectType back{"back"}, front{"front"};
  back.sprite = "spr_box";
  back.depth = 10;
  front.sprite = "spr_box";
  front.depth = -10;
  // Created first but drawn last: the larger depth goes first, so the smaller one ends on top.
  // Neither type has on_draw, so each call is the sprite at the instance's place, with its frame
  // and blend colour.
  rt::Instance& f = w.create(front, 1, 2);
  f.image_blend = {64, 64, 64};
  f.image_index = 2;
  w.create(back, 3, 4);
  rt::RecordingCanvas canvas;
  w.step_frame(canvas);
  ASSERT_EQ(canvas.calls.size(), 2u);
  EXPECT_EQ(canvas.calls[0].x, 3);
  EXPECT_EQ(canvas.calls[1].x, 1);
  EXPECT_EQ(canvas.calls[1].frame, 2);
  EXPECT_EQ(canvas.calls[1].colour, (rt::Rgb{64, 64, 64}));
}

// A type with a front drawing is drawn twice in one pass, each time at its own depth: its back
// drawing goes below an instance of a middle depth, its front drawing above it.
TEST_F(RulesTest, AFrontDrawingStandsAtItsOwnDepth) {
  rt::ObjectType layered{"layered"}, middle{"middle"};
  layered.depth = 10;
  layered.on_draw = [](rt::World& world, rt::Instance&) {
    world.canvas().text("font0", "back", 0, 0, rt::kWhite, rt::HAlign::left, rt::VAlign::top);
  };
  layered.front_depth = -10;
  layered.on_draw_front = [](rt::World& world, rt::Instance&) {
    world.canvas().text("font0", "front", 0, 0, rt::kWhite, rt::HAlign::left, rt::VAlign::top);
  };
  // Its depth is left at the default, which lies between 10 and -10, so its sprite must land
  // between the two texts.
  middle.sprite = "spr_box";
  w.create(layered, 0, 0);
  w.create(middle, 5, 5);
  rt::RecordingCanvas canvas;
  w.step_frame(canvas);
  ASSERT_EQ(canvas.calls.size(), 3u);
  EXPECT_EQ(canvas.calls[0].text, "back");
  EXPECT_EQ(canvas.calls[1].kind, rt::RecordingCanvas::Call::Kind::sprite);
  EXPECT_EQ(canvas.calls[2].text, "front");
}

}  // namespace
