/*
 * Builds a game that can be driven by code: it holds the game state, the world and the service
 * implementations, and points the game's service table at them. The constructor wires these
 * together and adds the rooms; start() then creates the start-up controller and enters the first
 * room, and must come before input is played. Input calls queue events that are handled when a
 * frame steps, and state_json() reads the result out of the globals and the world's instances.
 */
#include "headless/session.h"

#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "game/art/sprites.h"
#include "game/rooms.h"
#include "game/startup/variables.h"
#include "runtime/asset_folder.h"
#include "runtime/storage/disk_file_store.h"
#include "runtime/storage/memory_file_store.h"

namespace headless {

Session::Session(SessionOptions options)
    : options_(std::move(options)),
      world_(std::make_unique<rt::World>(game::sprites(), options_.seed)) {
  game_.seed = options_.seed;
  game::Services& sv = game_.services;
  sv.sound = &sound_;
  sv.ad_a = &ad_a_;
  sv.ad_b = &ad_b_;
  sv.analytics = &analytics_;
  sv.game_services = &game_services_;
  sv.notifications = &notifications_;
  sv.links = &links_;
  sv.clock = &clock_;
  sv.log = &log_;
  sv.device.system = options_.system;
  sv.device.language = options_.language;
  sv.device.network_connected = options_.network_connected;
  if (!options_.files) {
    if (options_.data_dir.empty())
      own_files_ = std::make_unique<rt::MemoryFileStore>();
    else
      own_files_ = std::make_unique<rt::DiskFileStore>(options_.data_dir);
  }
  // The wrapper stands between the game and whichever store is used, the caller's or the session's
  // own. The folder is put before the name only for the session's own disk store: with the folder
  // "data", a failed "tz_stars.ini" is told as "data/tz_stars.ini", while a store given in the
  // options shows the bare name.
  files_ = std::make_unique<SaveFailures>(
      options_.files ? *options_.files : *own_files_,
      [this](const std::string& name, const std::string& why) {
        if (!options_.report_failed_save) return;
        const std::string file = options_.data_dir.empty() || options_.files
                                     ? name
                                     : (std::filesystem::path(options_.data_dir) / name).string();
        options_.report_failed_save("cannot save " + file + (why.empty() ? "" : ": " + why));
      });
  sv.files = files_.get();
  bundle_ = std::make_unique<rt::DiskFileStore>(
      options_.asset_dir.empty() ? default_asset_dir() : options_.asset_dir);
  sv.bundle = bundle_.get();
  journal_.append_to(options_.journal_file);
  world_->set_context(&game_);
  game::add_rooms(*world_);
}

Session::~Session() = default;

std::string default_asset_dir() { return rt::asset_folder(TOFFELIX_ASSET_DIR).string(); }

void Session::start() {
  world_->run([&] {
    rt::Instance& controller = world_->create(game::variables(), 0, 0);
    controller.persistent = true;
    // Must follow the creation, whose start-up code resets the globals and would overwrite the
    // level, and come before the room that is to use it.
    if (options_.start_level) game_.global.level_num = *options_.start_level;
    world_->goto_room(options_.start_room.value_or(game::kMainMenu));
  });
}

void Session::frames(int n) {
  if (canvas_) return frames(n, *canvas_);
  for (int i = 0; i < n && !world_->game_ended(); ++i) world_->step_frame();
}

void Session::frames(int n, rt::Canvas& canvas) {
  for (int i = 0; i < n && !world_->game_ended(); ++i) world_->step_frame(canvas);
}

void Session::press(double x, double y) {
  world_->queue_input({rt::InputEvent::Kind::press, x, y});
}

void Session::release(double x, double y) {
  world_->queue_input({rt::InputEvent::Kind::release, x, y});
}

void Session::tap(double x, double y) {
  press(x, y);
  // The press gets a frame of its own, so a tap costs two frames and the game sees the finger down
  // before it lifts.
  frames(1);
  release(x, y);
  frames(1);
}

void Session::back() {
  world_->queue_input({rt::InputEvent::Kind::back_down});
  frames(1);
  world_->queue_input({rt::InputEvent::Kind::back_up});
  frames(1);
}

std::string Session::state_json() const {
  using nlohmann::json;
  const game::Globals& g = game_.global;
  auto rgb = [](rt::Rgb c) { return json::array({c.r, c.g, c.b}); };
  json global = {
      {"level_num", g.level_num},   {"candy_num", g.candy_num},   {"touch", g.touch},
      {"touched", g.touched},       {"points", g.points},         {"combo", g.combo},
      {"candies", g.candies},       {"levelsave", g.levelsave},   {"allpoints", g.allpoints},
      {"maxcombo", g.maxcombo},     {"zene", g.zene},             {"muffin", g.muffin},
      {"biscuit", g.biscuit},       {"pie", g.pie},               {"cookie", g.cookie},
      {"choco", g.choco},           {"icecream", g.icecream},     {"wins", g.wins},
      {"fails", g.fails},           {"winrecord", g.winrecord},   {"failrecord", g.failrecord},
      {"stars", g.stars},           {"collectstars", g.collectstars}, {"page", g.page},
      {"c_candy", rgb(g.c_candy)},  {"c_choco", rgb(g.c_choco)},  {"drawlang", g.drawlang},
      {"bannerId", g.bannerId},     {"TRANS", g.TRANS},           {"money", game_.money},
  };
  json instances = json::array();
  for (const rt::Instance* i : world_->all_instances()) {
    const rt::HalfBox& b = i->type->tap_box;
    json item = {{"type", i->type->name}, {"x", i->x}, {"y", i->y}, {"fields", i->fields}};
    // The tap box is kept as distances from the instance's position; here it becomes edges in the
    // order left, top, right, bottom. An instance at 240, 350 with 50 on each side gives 190, 300,
    // 290, 400.
    item["bbox"] = b.empty() ? json(nullptr)
                             : json::array({i->x - b.left, i->y - b.top, i->x + b.right,
                                            i->y + b.bottom});
    instances.push_back(std::move(item));
  }
  json out = {{"room", world_->room_name()},
              {"frame", world_->frame()},
              {"global", std::move(global)},
              {"instances", std::move(instances)}};
  // The json type keeps object keys sorted by name, so their order in the text is not the order
  // written above; dump() without an indent gives a single line.
  return out.dump();
}

}  // namespace headless
