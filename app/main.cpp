// toffelix: the game. It opens the game's window; with --headless it plays a script of input
// without one and prints the final state as JSON (see the README).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/options.h"
#include "game/art/sprites.h"
#include "headless/script.h"
#include "headless/session.h"
#include "platform/sdl/device_language.h"
#include "platform/sdl/front_end.h"
#include "platform/sdl/headless_renderer.h"
#include "platform/sdl/sdl_links.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/storage_folder.h"

namespace {

constexpr const char* kJournalFile = "services-journal.jsonl";

// The clock's tick count is the seed, so two starts without --seed normally play out differently.
std::uint64_t fresh_seed() {
  return static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

headless::SessionOptions session_options(const app::Options& o) {
  headless::SessionOptions so;
  so.seed = o.seed.value_or(fresh_seed());
  so.system = o.system;
  so.data_dir = o.data_dir.value_or("");
  so.network_connected = o.network;
  // The journal lies beside the saved files, so a run with a storage folder shows every call
  // that went out to the phone services.
  if (o.data_dir) so.journal_file = (std::filesystem::path(*o.data_dir) / kJournalFile).string();
  so.start_room = o.room;
  so.start_level = o.level;
  // The player is shown nothing of a save that failed; whoever runs the game is told.
  so.report_failed_save = [](const std::string& line) {
    std::cerr << "toffelix: " << line << "\n";
  };
  return so;
}

int run_headless(const app::Options& o) {
  std::vector<headless::ScriptLine> script;
  std::string error;
  if (o.script_file && !headless::read_script_file(*o.script_file, script, error)) {
    std::cerr << "toffelix: " << error << "\n";
    return 2;
  }
  bool pictures = o.screenshot.has_value();
  for (const auto& line : script)
    pictures = pictures || line.kind == headless::ScriptLine::Kind::screenshot;

  headless::Session session(session_options(o));
  if (o.room && !session.world().has_room(*o.room)) {
    std::cerr << "toffelix: no room named " << *o.room << "\n";
    return 2;
  }
  // Pictures are drawn only when a screenshot is asked for; the run is the same either way.
  std::unique_ptr<sdl::HeadlessRenderer> renderer;
  if (pictures) {
    renderer = std::make_unique<sdl::HeadlessRenderer>(game::sprites());
    session.draw_into(&renderer->canvas());
  }
  bool screenshots_ok = true;
  auto screenshot = [&](const std::string& file) {
    std::string why = "no picture was drawn";
    if (!renderer || !renderer->save_png(file, &why)) {
      std::cerr << "toffelix: cannot write screenshot " << file << ": " << why << "\n";
      screenshots_ok = false;
    }
  };
  session.start();
  headless::run_script(session, script, screenshot);
  if (o.frames && session.world().frame() < static_cast<std::uint64_t>(*o.frames))
    session.frames(*o.frames - static_cast<int>(session.world().frame()));
  if (o.screenshot) screenshot(*o.screenshot);
  std::cout << session.state_json() << "\n";
  return screenshots_ok && session.failed_saves().empty() ? 0 : 1;
}

int run_game(const app::Options& o) {
  sdl::SdlLibrary library;
  if (!library.ok()) {
    std::cerr << "toffelix: SDL could not start\n";
    return 1;
  }
  headless::SessionOptions so = session_options(o);
  const auto folder = sdl::storage_folder(o.data_dir.value_or(""));
  so.data_dir = folder.string();
  so.journal_file = (folder / kJournalFile).string();
  so.language = sdl::device_language();
  headless::Session session(so);
  if (o.room && !session.world().has_room(*o.room)) {
    std::cerr << "toffelix: no room named " << *o.room << "\n";
    return 2;
  }
  sdl::SdlSound sound(sdl::AssetPaths::from_environment());
  sdl::SdlLinks links(/*dialogs=*/true);
  session.use_sound(sound);
  session.use_links(links);
  standins::SystemClock clock;  // the reminders are due a week, two weeks, a month from now
  session.use_clock(clock);
  session.start();
  sdl::FrontEndOptions fe;
  if (o.frames) fe.frames = static_cast<std::uint64_t>(*o.frames);
  return sdl::run_window(session.world(), fe);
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
  if (const char* option = app::empty_path_option(options)) {
    std::cerr << "toffelix: " << option << " needs a path, not an empty one\n";
    return 2;
  }
  // A storage folder that cannot hold the saved files is a bad argument: the run would
  // otherwise go on, report success and keep nothing.
  if (options.data_dir) {
    const std::string why = sdl::prepare_folder(*options.data_dir);
    if (!why.empty()) {
      std::cerr << "toffelix: --data-dir " << *options.data_dir << ": " << why << "\n";
      return 2;
    }
  }
  return options.headless ? run_headless(options) : run_game(options);
}
