#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace rt {

// Local reminder notifications. Times are seconds since the Unix epoch.
class Notifications {
 public:
  virtual ~Notifications() = default;
  // The first (then the next) pending notification: fills `details` and gives its id, or a
  // negative number when none is left.
  virtual int first_pending(std::map<std::string, std::string>& details) = 0;
  virtual int next_pending(std::map<std::string, std::string>& details) = 0;
  virtual void cancel(int id) = 0;
  virtual void schedule(std::int64_t due, const std::string& title, const std::string& text,
                        const std::string& tag) = 0;
};

}  // namespace rt
