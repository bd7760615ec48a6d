#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/effects.h"
#include "runtime/input.h"
#include "runtime/instance.h"
#include "runtime/object_type.h"
#include "runtime/random.h"
#include "runtime/room.h"
#include "runtime/sprites.h"

namespace rt {

// The 2D runtime: rooms, instances and the frame loop. The rules, written once here:
//
// - Creating an instance runs its creation handler at once; destroying one runs its destruction
//   handler at once. A destroyed instance is marked dead, skipped by every later delivery, and
//   swept when the phase ends.
// - An event reaches only the instances that existed when its delivery began: an instance made
//   by a handler of that event does not receive it.
// - A room change (goto_room, restart_room) is remembered and applied when the outermost handler
//   that asked for it has returned; when several are asked for first, the last wins. Once it is
//   applied, the rest of that frame does not run. Leaving a room removes its instances (but the
//   persistent ones) without running their destruction handlers. Entering a room creates its
//   instances in their listed order, runs the room's creation code, then the room-start
//   handlers.
// - One frame, in this order: (1) timers count down and the expired ones run; (2) step handlers
//   by step priority, then creation order; (3) input: notifications, then press, release (taps
//   first, then release-anywhere) and the back key, in the order they came and at most one of
//   each kind a frame (the rest waits, in order, for the next frames), then the back-key-held
//   handlers, which a key down and up within one frame also runs; (4) motion by speed and
//   direction, and frame animation; (5) contacts, visited in creation order of the instances
//   whose type handles them, each meeting what stands at its place at that moment; (6) drawing
//   by depth (a type's front drawing at its own depth among the others), then the effects above
//   everything.
// - A timer set to n runs its handler n frames later, in the timer phase; one that a timer
//   handler sets begins counting in the next frame, whatever its number.
class World {
 public:
  explicit World(const SpriteCatalogue& sprites, std::uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The game's own state, reached from handlers as world.context<Game>().
  void set_context(void* context) { context_ = context; }
  template <class T>
  T& context() const {
    return *static_cast<T*>(context_);
  }

  // Rooms.
  void add_room(Room room);
  bool has_room(std::string_view name) const { return rooms_.find(name) != rooms_.end(); }
  void goto_room(std::string_view name);
  void restart_room();
  const std::string& room_name() const { return room_; }
  int room_width() const { return room_width_; }
  int room_height() const { return room_height_; }
  bool room_change_pending() const { return pending_room_.has_value(); }

  // Instances. References stay valid until the end of the phase in which the instance dies.
  Instance& create(const ObjectType& type, double x, double y);
  void destroy(Instance& instance);
  void destroy_all(const ObjectType& type);
  std::vector<Instance*> instances_of(const ObjectType& type) const;
  Instance* first_of(const ObjectType& type) const;
  int count(const ObjectType& type) const;
  std::vector<Instance*> all_instances() const;  // alive, in creation order

  // One whole frame. Draw handlers always run, into a NullCanvas when nothing is shown, so a run
  // is the same with or without pictures.
  void step_frame(Canvas& canvas);
  void step_frame();
  std::uint64_t frame() const { return frame_; }
  // The canvas of the drawing phase, for draw handlers (a canvas that draws nothing elsewhere).
  Canvas& canvas() { return *canvas_; }

  void queue_input(InputEvent event) { input_.push_back(event); }
  bool back_held() const { return back_held_; }
  void queue_notification(Notification n) { notifications_.push_back(std::move(n)); }

  void create_effect(EffectKind kind, EffectSize size, double x, double y, Rgb colour) {
    effects_.add(kind, size, x, y, colour);
  }
  const Effects& effects() const { return effects_; }

  Random& random() { return random_; }
  const SpriteCatalogue& sprites() const { return sprites_; }
  int sprite_width(std::string_view sprite) const;
  int sprite_height(std::string_view sprite) const;

  void end_game() { ended_ = true; }
  bool game_ended() const { return ended_; }

  // Runs a handler as the runtime does, applying a room change once the outermost one returns.
  // Front ends and tests use it to call into the game from outside the frame loop.
  void run(const std::function<void()>& body);

 private:
  void invoke(const Handler& handler, Instance& instance);
  void after_handler();
  void apply_room_change();
  void enter_room(const std::string& name);
  void sweep();
  void deliver_input(const InputEvent& e);
  void contacts(Instance& a, const std::vector<const ObjectType*>& targets);
  void collect_bodies(const std::vector<const ObjectType*>& targets);
  bool aborted() const { return frame_aborted_ || ended_; }
  std::vector<Instance*> snapshot() const;
  int frames_of(const ObjectType& type);

  const SpriteCatalogue& sprites_;
  Random random_;
  void* context_ = nullptr;
  std::map<std::string, Room, std::less<>> rooms_;
  std::string room_;
  int room_width_ = 480, room_height_ = 800;
  std::optional<std::string> pending_room_;
  std::vector<std::unique_ptr<Instance>> instances_;
  std::vector<std::unique_ptr<Instance>> graveyard_;  // removed this frame, freed at its end
  InstanceId next_id_ = 1;
  int depth_ = 0;  // handlers running, nested
  bool frame_aborted_ = false;
  bool ended_ = false;
  bool back_held_ = false;
  bool back_pressed_ = false;  // a key down whose frame has not yet run the held handlers
  std::uint64_t frame_ = 0;
  std::deque<InputEvent> input_;
  std::deque<Notification> notifications_;
  Effects effects_;
  NullCanvas null_canvas_;
  Canvas* canvas_ = &null_canvas_;
  std::map<const ObjectType*, int> frames_;
  struct Body {
    Instance* instance;
    double left, top, right, bottom;
  };
  std::vector<Body> bodies_;  // what contact handlers look for, this contact phase
  bool bodies_dirty_ = true;  // sprite frames of each type, looked up once
};

}  // namespace rt
