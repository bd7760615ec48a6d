#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/services/device.h"

namespace app {

struct Options {
  bool headless = false;
  std::string script_file;
  std::optional<int> frames;
  std::optional<std::uint64_t> seed;
  std::string data_dir;
  rt::PhoneSystem system = rt::PhoneSystem::desktop;
  bool network = false;  // whether the device reports a connection (a desktop reports none)
  std::optional<std::string> room;
  std::optional<int> level;
  std::string screenshot;  // written after the run
  bool help = false;
};

// Parses the command line; false with a one-line reason on a bad option.
bool parse_options(const std::vector<std::string>& args, Options& out, std::string& error);

extern const char* const kUsage;

}  // namespace app
