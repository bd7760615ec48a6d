/*
 * Declares the calls that report events and screen views, leaving their delivery to the
 * implementing class.
 */
#pragma once

#include <string>

namespace rt {

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void start(const std::string& tracking_id, bool dry_run) = 0;
  virtual void event(const std::string& name, const std::string& value) = 0;
  virtual void screen_view(const std::string& name) = 0;
};

}  // namespace rt
