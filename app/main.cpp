// toffelix: the game. With --headless it plays a script of input without a window and prints
// the final state as JSON (see the README); otherwise it opens the game's window.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/options.h"
#include "headless/script.h"
#include "headless/session.h"

namespace {

std::uint64_t fresh_seed() {
  return static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

int run_headless(const app::Options& o) {
  std::vector<headless::ScriptLine> script;
  if (!o.script_file.empty()) {
    std::ifstream in(o.script_file);
    if (!in) {
      std::cerr << "toffelix: cannot read script " << o.script_file << "\n";
      return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!headless::parse_script(text.str(), script, error)) {
      std::cerr << "toffelix: " << error << "\n";
      return 2;
    }
  }
  headless::SessionOptions so;
  so.seed = o.seed.value_or(fresh_seed());
  so.system = o.system;
  so.data_dir = o.data_dir;
  so.start_room = o.room;
  so.start_level = o.level;
  headless::Session session(so);
  session.start();
  headless::run_script(session, script, {});
  if (o.frames && session.world().frame() < static_cast<std::uint64_t>(*o.frames))
    session.frames(static_cast<int>(*o.frames - static_cast<int>(session.world().frame())));
  std::cout << session.state_json() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  std::string error;
  if (!app::parse_options(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::cerr << "toffelix: " << error << "\n" << app::kUsage;
    return 2;
  }
  if (options.help) {
    std::cout << app::kUsage;
    return 0;
  }
  if (options.headless) return run_headless(options);
  std::cerr << "toffelix: this build has no window yet; run with --headless\n";
  return 2;
}
