#pragma once

#include <sstream>
#include <string>

// Reading the lines `verify` prints: "ok PROPERTY", "FAIL PROPERTY: WHAT", "skip PROPERTY (WHY)".

// The whole line whose property starts with `start`, status word included.
inline std::string line_of(const std::string& out, const std::string& start) {
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t space = line.find(' ');
    if (space != std::string::npos && line.compare(space + 1, start.size(), start) == 0)
      return line;
  }
  return {};
}

// The status word ("ok", "FAIL", "skip") of that line, or "none".
inline std::string status_of(const std::string& out, const std::string& start) {
  const std::string line = line_of(out, start);
  return line.empty() ? "none" : line.substr(0, line.find(' '));
}
