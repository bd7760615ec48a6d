#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/services/device.h"

namespace app {

// The paths are kept as given, so that an empty one, which names nothing, can be told from one
// left out and refused.
struct Options {
  bool headless = false;
  std::optional<std::string> script_file;
  std::optional<int> frames;
  std::optional<std::uint64_t> seed;
  std::optional<std::string> data_dir;
  rt::PhoneSystem system = rt::PhoneSystem::desktop;
  bool network = false;  // whether the device reports a connection (a desktop reports none)
  std::optional<std::string> room;
  std::optional<int> level;
  std::optional<std::string> screenshot;  // written after the run
  bool help = false;
};

// Parses the command line; false with a one-line reason on a bad option.
bool parse_options(const std::vector<std::string>& args, Options& out, std::string& error);

// The first path option given as an empty text ("--data-dir"), or nullptr when there is none.
// Taken as absent, such a run would keep nothing or read nothing and still report success.
const char* empty_path_option(const Options& options);

extern const char* const kUsage;

}  // namespace app
