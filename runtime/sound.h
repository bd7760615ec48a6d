#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The platform's sound: play once, play looping, stop everything. A sound started when every
// channel is busy replaces one of lower or equal priority, never one of higher priority.
class Sound {
 public:
  virtual ~Sound() = default;
  virtual void play(std::string_view name, int priority, bool loop) = 0;
  virtual void stop_all() = 0;
};

class NullSound final : public Sound {
 public:
  void play(std::string_view, int, bool) override {}
  void stop_all() override {}
};

// Remembers every call, for tests.
class RecordingSound final : public Sound {
 public:
  struct Call {
    std::string name;  // empty for stop_all
    int priority = 0;
    bool loop = false;
    friend bool operator==(const Call&, const Call&) = default;
  };
  void play(std::string_view name, int priority, bool loop) override {
    calls.push_back({std::string(name), priority, loop});
  }
  void stop_all() override { calls.push_back({}); }
  std::vector<Call> calls;
};

}  // namespace rt
