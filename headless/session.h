#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "game/game.h"
#include "headless/save_failures.h"
#include "platform/stand-ins/journal.h"
#include "platform/stand-ins/services.h"
#include "runtime/sound.h"
#include "runtime/storage/file_store.h"
#include "runtime/world.h"

namespace headless {

struct SessionOptions {
  std::uint64_t seed = 1;
  rt::PhoneSystem system = rt::PhoneSystem::desktop;
  std::string language = "en";
  bool network_connected = false;
  std::string data_dir;  // the storage folder; empty keeps the saved files in memory
  rt::FileStore* files = nullptr;  // or this store (tests share one between two launches)
  std::string asset_dir;  // where Languages.ini is; empty: TOFFELIX_ASSETS or the build's folder
  std::string journal_file;  // the services journal is also appended here (JSON Lines)
  std::optional<std::string> start_room;  // start there after the start-up, as a player would
  std::optional<int> start_level;
  // Told once for each saved file of which a write failed: "cannot save FILE: why".
  std::function<void(const std::string& line)> report_failed_save;

  // Straight into the game room at `level` after the start-up, as `--level N` does.
  static SessionOptions at_level(int level, rt::PhoneSystem system = rt::PhoneSystem::desktop) {
    SessionOptions o;
    o.start_room = "room0";
    o.start_level = level;
    o.system = system;
    return o;
  }
};

// One run of the game: the runtime, the game state and the phone services' stand-ins, all
// owned here. A front end may put its own sound, canvas and links in place of the stand-ins.
class Session {
 public:
  explicit Session(SessionOptions options = {});
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Runs the start-up controller and enters the first screen (or the asked-for room).
  void start();

  // Frames, with or without pictures. Without a canvas they draw into draw_into()'s, if any.
  void frames(int n = 1);
  void draw_into(rt::Canvas* canvas) { canvas_ = canvas; }
  void frames(int n, rt::Canvas& canvas);
  // Input at logical coordinates; each takes effect in the next frame.
  void press(double x, double y);
  void release(double x, double y);
  // A press, a frame, a release, a frame.
  void tap(double x, double y);
  void back();

  rt::World& world() { return *world_; }
  game::Game& game() { return game_; }
  game::Globals& global() { return game_.global; }
  standins::Journal& journal() { return journal_; }
  rt::RecordingSound& sound() { return sound_; }
  standins::GameServices& game_services() { return game_services_; }
  standins::Notifications& notifications() { return notifications_; }
  standins::FixedClock& clock() { return clock_; }
  rt::RecordingDebugLog& log() { return log_; }
  rt::FileStore& files() { return *game_.services.files; }
  // The saved files of which a write failed in this run, by name.
  const std::set<std::string>& failed_saves() const { return files_->failed(); }

  // Puts another implementation in place of a stand-in (before start()).
  void use_sound(rt::Sound& sound) { game_.services.sound = &sound; }
  // Links and rating prompts still go through the journal first, then to `links`.
  void use_links(rt::Links& links) { links_.hand_on_to(&links); }
  // The stand-in clock stands still (so headless runs repeat); the window takes the real one.
  void use_clock(rt::Clock& clock) { game_.services.clock = &clock; }

  // The state as one JSON object: room, frame, globals and the current room's instances.
  std::string state_json() const;

 private:
  SessionOptions options_;
  game::Game game_;
  std::unique_ptr<rt::World> world_;
  standins::Journal journal_;
  rt::RecordingSound sound_;
  standins::AdNetworkA ad_a_{journal_};
  standins::AdNetworkB ad_b_{journal_};
  standins::Analytics analytics_{journal_};
  standins::GameServices game_services_{journal_};
  standins::Notifications notifications_{journal_};
  standins::Links links_{journal_};
  standins::FixedClock clock_;
  rt::RecordingDebugLog log_;
  std::unique_ptr<rt::FileStore> own_files_;
  std::unique_ptr<SaveFailures> files_;
  rt::Canvas* canvas_ = nullptr;
  std::unique_ptr<rt::FileStore> bundle_;
};

// The folder of the game's own files: TOFFELIX_ASSETS when set, else the build's asset folder.
std::string default_asset_dir();

}  // namespace headless
