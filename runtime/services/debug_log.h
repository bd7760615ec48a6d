/*
 * Takes debug text a line at a time; the recording version keeps the lines in call order for
 * reading back.
 */
#pragma once

#include <string>
#include <vector>

namespace rt {

class DebugLog {
 public:
  virtual ~DebugLog() = default;
  virtual void line(const std::string& text) = 0;
};

class RecordingDebugLog final : public DebugLog {
 public:
  void line(const std::string& text) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

}  // namespace rt
