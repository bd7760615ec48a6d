#include "runtime/world.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

namespace rt {

namespace {

// cos and sin of a direction in degrees, exact at the four axis directions so that motion along
// a row or a column never drifts off the board grid.
std::pair<double, double> unit_vector(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360.0;
  if (d == 0) return {1, 0};
  if (d == 90) return {0, 1};
  if (d == 180) return {-1, 0};
  if (d == 270) return {0, -1};
  double r = d * 3.14159265358979323846 / 180.0;
  return {std::cos(r), std::sin(r)};
}

bool boxes_meet(const Instance& a, const Instance& b) {
  const HalfBox& p = a.type->hit_box;
  const HalfBox& q = b.type->hit_box;
  if (p.empty() || q.empty()) return false;
  return a.x - p.left < b.x + q.right && b.x - q.left < a.x + p.right &&
         a.y - p.top < b.y + q.bottom && b.y - q.top < a.y + p.bottom;
}

bool in_tap_box(const Instance& i, double px, double py) {
  const HalfBox& t = i.type->tap_box;
  if (t.empty()) return false;
  return px >= i.x - t.left && px < i.x + t.right && py >= i.y - t.top && py < i.y + t.bottom;
}

}  // namespace

World::World(const SpriteCatalogue& sprites, std::uint64_t seed)
    : sprites_(sprites), random_(seed) {}

World::~World() = default;

void World::add_room(Room room) {
  std::string name = room.name;
  rooms_[name] = std::move(room);
}

void World::goto_room(std::string_view name) {
  assert(rooms_.count(name) && "goto_room: no such room");
  pending_room_ = std::string(name);
  if (depth_ == 0) apply_room_change();
}

void World::restart_room() { goto_room(room_); }

int World::frames_of(const ObjectType& type) {
  auto it = frames_.find(&type);
  if (it != frames_.end()) return it->second;
  const SpriteInfo* info = sprites_.find(type.sprite);
  return frames_[&type] = info ? info->frames : 1;
}

Instance& World::create(const ObjectType& type, double x, double y) {
  auto inst = std::make_unique<Instance>();
  inst->type = &type;
  inst->id = next_id_++;
  inst->x = x;
  inst->y = y;
  inst->image_speed = type.image_speed;
  Instance& ref = *inst;
  instances_.push_back(std::move(inst));
  invoke(type.on_create, ref);
  return ref;
}

void World::destroy(Instance& instance) {
  if (!instance.alive) return;
  instance.alive = false;
  invoke(instance.type->on_destroy, instance);
}

void World::destroy_all(const ObjectType& type) {
  for (Instance* i : instances_of(type)) destroy(*i);
}

std::vector<Instance*> World::instances_of(const ObjectType& type) const {
  std::vector<Instance*> out;
  for (const auto& i : instances_)
    if (i->alive && i->type == &type) out.push_back(i.get());
  return out;
}

Instance* World::first_of(const ObjectType& type) const {
  for (const auto& i : instances_)
    if (i->alive && i->type == &type) return i.get();
  return nullptr;
}

int World::count(const ObjectType& type) const {
  int n = 0;
  for (const auto& i : instances_)
    if (i->alive && i->type == &type) ++n;
  return n;
}

std::vector<Instance*> World::all_instances() const { return snapshot(); }

std::vector<Instance*> World::snapshot() const {
  std::vector<Instance*> out;
  out.reserve(instances_.size());
  for (const auto& i : instances_)
    if (i->alive) out.push_back(i.get());
  return out;
}

int World::sprite_width(std::string_view sprite) const {
  const SpriteInfo* s = sprites_.find(sprite);
  return s ? s->width : 0;
}

int World::sprite_height(std::string_view sprite) const {
  const SpriteInfo* s = sprites_.find(sprite);
  return s ? s->height : 0;
}

void World::run(const std::function<void()>& body) {
  ++depth_;
  body();
  --depth_;
  after_handler();
}

void World::invoke(const Handler& handler, Instance& instance) {
  if (!handler) return;
  ++depth_;
  handler(*this, instance);
  --depth_;
  after_handler();
}

void World::after_handler() {
  if (depth_ == 0 && pending_room_) {
    apply_room_change();
    frame_aborted_ = true;
  }
}

void World::apply_room_change() {
  // Entering a room may itself ask for another room; the loop applies the last one asked for.
  while (pending_room_) {
    std::string next = *pending_room_;
    pending_room_.reset();
    ++depth_;
    enter_room(next);
    --depth_;
  }
}

void World::enter_room(const std::string& name) {
  for (auto& i : instances_) {
    if (i->alive && i->persistent) continue;
    i->alive = false;  // leaving a room runs no destruction handler
  }
  auto keep = std::stable_partition(instances_.begin(), instances_.end(),
                                    [](const auto& i) { return i->alive; });
  std::move(keep, instances_.end(), std::back_inserter(graveyard_));
  instances_.erase(keep, instances_.end());
  effects_.clear();

  room_ = name;
  const Room& room = rooms_.at(name);
  room_width_ = room.width;
  room_height_ = room.height;
  for (const auto& p : room.instances) create(*p.type, p.x, p.y);
  if (room.creation_code) room.creation_code(*this);
  for (Instance* i : snapshot())
    if (i->alive && i->type->on_room_start) invoke(i->type->on_room_start, *i);
}

void World::sweep() {
  std::erase_if(instances_, [](const auto& i) { return !i->alive; });
}

void World::step_frame() {
  NullCanvas canvas;
  step_frame(canvas);
}

void World::step_frame(Canvas& canvas) {
  ++frame_;
  frame_aborted_ = false;
  graveyard_.clear();

  // (1) Timers. A timer that a timer handler sets starts counting in the next frame, whichever
  // number it has: without that, a timer set by the handler of a lower-numbered one would lose
  // a frame at once, and two timers that hand over to each other would run unevenly.
  for (Instance* i : snapshot()) {
    std::array<bool, kTimerCount> set_now{};
    for (int t = 0; t < kTimerCount && i->alive && !aborted(); ++t) {
      if (!set_now[t] && i->timer[t] > 0 && --i->timer[t] == 0) {
        i->timer[t] = -1;
        const auto before = i->timer;
        invoke(i->type->on_timer[t], *i);
        for (int u = 0; u < kTimerCount; ++u)
          if (i->timer[u] != before[u]) set_now[u] = true;
      }
    }
    if (aborted()) break;
  }
  sweep();

  // (2) Steps, by step priority, then creation order.
  if (!aborted()) {
    auto order = snapshot();
    std::stable_sort(order.begin(), order.end(), [](const Instance* a, const Instance* b) {
      return a->type->step_priority < b->type->step_priority;
    });
    for (Instance* i : order) {
      if (aborted()) break;
      if (i->alive) invoke(i->type->on_step, *i);
    }
    sweep();
  }

  // (3) Input. Events not delivered because a room change ended the frame wait for the next.
  while (!aborted() && !notifications_.empty()) {
    Notification n = std::move(notifications_.front());
    notifications_.pop_front();
    for (Instance* i : snapshot()) {
      if (aborted()) break;
      if (i->alive && i->type->on_notification) {
        ++depth_;
        i->type->on_notification(*this, *i, n);
        --depth_;
        after_handler();
      }
    }
  }
  // At most one event of each kind a frame: one press, one release, one back-key down and one
  // up. The phase delivers the queue in order and stops before the second of a kind, which waits,
  // with everything behind it, for the next frames. Since a tap is a release, a step phase runs
  // between any two taps, however fast they come: a step handler that judges what a tap did
  // (the game's monitor, after a tap that took the last of the taps left) always does so before
  // another tap is read.
  //
  // A quick tap, whose press and release both arrive within one frame, is one press and one
  // release: it is delivered whole in that frame and acts at once, as a slower tap acts in the
  // frame of its release. Holding its own release back a frame would make every quick tap late
  // for nothing; what must wait is the press of the next tap, and it does.
  std::array<bool, kInputKinds> delivered{};
  while (!aborted() && !input_.empty()) {
    InputEvent e = input_.front();
    bool& kind_done = delivered[static_cast<std::size_t>(e.kind)];
    if (kind_done) break;
    kind_done = true;
    input_.pop_front();
    deliver_input(e);
  }
  // A key down whose up came in the same frame counts as held in that frame: a device may
  // deliver both between two frames, and a screen that acts on the held key would otherwise
  // never see the press.
  if (!aborted() && (back_held_ || back_pressed_)) {
    back_pressed_ = false;
    for (Instance* i : snapshot()) {
      if (aborted()) break;
      if (i->alive) invoke(i->type->on_back_held, *i);
    }
  }
  sweep();

  // (4) Motion and frame animation.
  if (!aborted()) {
    for (Instance* i : snapshot()) {
      if (i->speed != 0) {
        auto [c, s] = unit_vector(i->direction);
        i->x += i->speed * c;
        i->y -= i->speed * s;  // y grows downward, directions count counter-clockwise
      }
      if (i->image_speed != 0)
        i->image_index = std::fmod(i->image_index + i->image_speed, frames_of(*i->type));
    }
  }

  // (5) Contacts.
  if (!aborted()) {
    auto initiators = snapshot();
    std::vector<const ObjectType*> targets;
    for (const Instance* a : initiators)
      for (const auto& entry : a->type->on_collision)
        if (std::find(targets.begin(), targets.end(), entry.first) == targets.end())
          targets.push_back(entry.first);
    bodies_dirty_ = true;
    for (Instance* a : initiators) {
      if (aborted()) break;
      if (a->type->on_collision.empty() || !a->alive) continue;
      contacts(*a, targets);
    }
    sweep();
  }

  // (6) Drawing: higher depth first, then creation order; effects above all. A type with a
  // front drawing is drawn twice, each drawing at its own depth.
  canvas.begin_frame();
  canvas_ = &canvas;
  if (!ended_) {
    struct Drawing {
      Instance* instance;
      int depth;
      bool front;
    };
    const std::vector<Instance*> instances = snapshot();
    std::vector<Drawing> order;
    order.reserve(instances.size() + 1);
    for (Instance* i : instances) {
      order.push_back({i, i->type->depth, false});
      if (i->type->on_draw_front) order.push_back({i, i->type->front_depth, true});
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Drawing& a, const Drawing& b) { return a.depth > b.depth; });
    for (const Drawing& d : order) {
      Instance* i = d.instance;
      if (!i->alive) continue;
      if (d.front) {
        invoke(i->type->on_draw_front, *i);
      } else if (i->type->on_draw) {
        invoke(i->type->on_draw, *i);
      } else if (!i->type->sprite.empty()) {
        canvas.sprite(i->type->sprite, static_cast<int>(i->image_index), i->x, i->y,
                      i->image_xscale, i->image_yscale, i->image_angle, i->image_blend,
                      i->image_alpha);
      }
    }
    effects_.advance();
    effects_.draw(canvas);
  }
  canvas_ = &null_canvas_;
  canvas.end_frame();
  sweep();
}

// The instances that contact handlers look for, with their boxes in room coordinates. Built
// once per contact phase and again after any contact handler has run (it may have made,
// moved or destroyed instances), so a frame in which nothing meets costs one pass.
void World::collect_bodies(const std::vector<const ObjectType*>& targets) {
  bodies_.clear();
  for (const auto& owned : instances_) {
    Instance& b = *owned;
    if (!b.alive || b.type->hit_box.empty()) continue;
    if (std::find(targets.begin(), targets.end(), b.type) == targets.end()) continue;
    const HalfBox& h = b.type->hit_box;
    bodies_.push_back({&b, b.x - h.left, b.y - h.top, b.x + h.right, b.y + h.bottom});
  }
  bodies_dirty_ = false;
}

// One instance's contacts: its handlers in the order its type lists them, each over the
// instances it meets in creation order. Instances made by a contact handler stand there for the
// ones after it, so the search starts again after every handler while the instance lives.
void World::contacts(Instance& a, const std::vector<const ObjectType*>& targets) {
  const auto& handlers = a.type->on_collision;
  struct Meeting {
    std::size_t handler;
    Instance* other;
  };
  std::vector<Meeting> meetings;
  std::vector<Meeting> done;  // each handler meets each instance once a phase
  bool again = true;
  while (again && a.alive && !aborted()) {
    again = false;
    if (bodies_dirty_) collect_bodies(targets);
    const HalfBox& h = a.type->hit_box;
    if (h.empty()) return;
    const double l = a.x - h.left, t = a.y - h.top, r = a.x + h.right, btm = a.y + h.bottom;
    meetings.clear();
    for (const Body& body : bodies_) {
      if (!(l < body.right && body.left < r && t < body.bottom && body.top < btm)) continue;
      if (body.instance == &a || !body.instance->alive) continue;
      for (std::size_t k = 0; k < handlers.size(); ++k)
        if (handlers[k].first == body.instance->type) {
          meetings.push_back({k, body.instance});
          break;
        }
    }
    if (meetings.empty()) return;
    std::stable_sort(meetings.begin(), meetings.end(),
                     [](const Meeting& x, const Meeting& y) { return x.handler < y.handler; });
    for (const Meeting& m : meetings) {
      if (!a.alive || aborted()) return;
      if (!m.other->alive || !boxes_meet(a, *m.other)) continue;
      if (std::any_of(done.begin(), done.end(), [&](const Meeting& d) {
            return d.handler == m.handler && d.other == m.other;
          }))
        continue;
      done.push_back(m);
      ++depth_;
      handlers[m.handler].second(*this, a, *m.other);
      --depth_;
      after_handler();
      bodies_dirty_ = true;
      again = true;  // look again, at what stands there now
      break;
    }
  }
}

void World::deliver_input(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::press:
      for (Instance* i : snapshot()) {
        if (aborted()) return;
        if (i->alive) invoke(i->type->on_press_anywhere, *i);
      }
      break;
    case InputEvent::Kind::release: {
      auto at_start = snapshot();
      for (Instance* i : at_start) {
        if (aborted()) return;
        if (i->alive && i->type->on_tap && in_tap_box(*i, e.x, e.y)) invoke(i->type->on_tap, *i);
      }
      for (Instance* i : at_start) {
        if (aborted()) return;
        if (i->alive) invoke(i->type->on_release_anywhere, *i);
      }
      break;
    }
    case InputEvent::Kind::back_down:
      back_held_ = true;
      back_pressed_ = true;
      break;
    case InputEvent::Kind::back_up:
      back_held_ = false;
      for (Instance* i : snapshot()) {
        if (aborted()) return;
        if (i->alive) invoke(i->type->on_back_released, *i);
      }
      break;
  }
}

}  // namespace rt
