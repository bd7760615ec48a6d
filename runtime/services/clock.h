#pragma once

#include <cstdint>

namespace rt {

// The date and time, for the reminders only: game time is counted in frames, never read here.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t now() const = 0;  // seconds since the Unix epoch
};

}  // namespace rt
