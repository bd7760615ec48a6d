#include "game/progress/progress_files.h"

#include <climits>
#include <vector>

#include "game/rooms.h"
#include "game/services/leaderboards.h"
#include "game/startup/variables.h"
#include "runtime/storage/key_value_file.h"
#include "runtime/storage/number_list.h"

namespace game {

namespace {

constexpr const char* kProgressFile = "toffelix_new.ini";
constexpr const char* kStarsFile = "tz_stars.ini";

// The progress file: one section per value, each with one key of the same name. The rows stand
// in the order `save` writes them.
struct Entry {
  const char* key;
  int Globals::*value;
  int fallback;
  int min, max;
};
constexpr Entry kEntries[] = {
    {"level", &Globals::levelsave, 1, 1, INT_MAX},
    {"points", &Globals::allpoints, 0, 0, INT_MAX},
    {"combo", &Globals::maxcombo, 0, 0, INT_MAX},
    {"zene", &Globals::zene, 1, 0, 1},
    {"muffin", &Globals::muffin, 0, 0, INT_MAX},
    {"biscuit", &Globals::biscuit, 0, 0, INT_MAX},
    {"pie", &Globals::pie, 0, 0, INT_MAX},
    {"cookie", &Globals::cookie, 0, 0, INT_MAX},
    {"choco", &Globals::choco, 0, 0, INT_MAX},
    {"icecream", &Globals::icecream, 0, 0, INT_MAX},
    {"fails", &Globals::fails, 0, 0, INT_MAX},
    {"wins", &Globals::wins, 0, 0, INT_MAX},
    {"failrec", &Globals::failrecord, 0, 0, INT_MAX},
    {"winrec", &Globals::winrecord, 0, 0, INT_MAX},
};

const Entry& entry(std::string_view key) {
  for (const Entry& e : kEntries)
    if (e.key == key) return e;
  return kEntries[0];
}

// The stored star values, repaired: a list of another length keeps (or gets) zeros past its
// end, and a value outside 0-4 reads as 0. A text that is no list leaves every value at 0.
std::vector<int> stored_stars(const std::string& text, rt::DebugLog* log) {
  std::vector<int> stars(kStarCount, 0);
  if (text.empty()) return stars;
  auto list = rt::parse_number_list(text);
  if (!list) {
    if (log) log->line("stars file: the stored text is no list; every level reads as not won");
    return stars;
  }
  for (std::size_t i = 0; i < list->size() && i < stars.size(); ++i) {
    const std::int64_t v = (*list)[i];
    stars[i] = v >= 0 && v <= 4 ? static_cast<int>(v) : 0;
  }
  stars[0] = 0;  // index 0 belongs to no level
  return stars;
}

}  // namespace

void read_progress(Game& game) {
  if (!game.services.files) return;
  rt::KeyValueFile file(*game.services.files, kProgressFile, game.services.log);
  // The read order of the start-up.
  for (const char* key : {"points", "level", "combo", "zene", "muffin", "biscuit", "pie", "cookie",
                          "choco", "icecream", "fails", "wins", "failrec", "winrec"}) {
    const Entry& e = entry(key);
    game.global.*e.value =
        static_cast<int>(file.read_number(e.key, e.key, e.fallback, e.min, e.max));
  }
}

void read_stars(Game& game) {
  Globals& g = game.global;
  std::string text;
  if (game.services.files) {
    rt::KeyValueFile file(*game.services.files, kStarsFile, game.services.log);
    text = file.read_text("Lists", "0", "");
  }
  g.csillagok = stored_stars(text, game.services.log);
  for (int i = 0; i < kStarCount; ++i) g.stars[i] = g.csillagok[i];
}

void save(rt::World& world) {
  Game& game = ctx(world);
  Globals& g = game.global;
  if (game.services.files) {
    rt::KeyValueFile file(*game.services.files, kProgressFile, game.services.log);
    if (world.room_name() == kMainMenu) {
      file.write_number("zene", "zene", g.zene);
    } else {
      if (g.levelsave < g.level_num) {
        g.levelsave = g.level_num;
        file.write_number("level", "level", g.levelsave);
      }
      for (const Entry& e : kEntries)
        if (std::string_view(e.key) != "level") file.write_number(e.key, e.key, g.*e.value);
    }
    file.close();
  } else if (world.room_name() != kMainMenu && g.levelsave < g.level_num) {
    g.levelsave = g.level_num;
  }
  post_leaderboards(game);
}

void write_level_key(Game& game, int level) {
  if (!game.services.files) return;
  rt::KeyValueFile file(*game.services.files, kProgressFile, game.services.log);
  file.write_number("level", "level", level);
  file.close();
}

void starsave(rt::World& world) {
  Game& game = ctx(world);
  Globals& g = game.global;
  g.csillagok.assign(g.stars.begin(), g.stars.end());
  if (game.services.files) {
    rt::KeyValueFile file(*game.services.files, kStarsFile, game.services.log);
    file.write_text("Lists", "0",
                    rt::format_number_list(std::vector<std::int64_t>(g.csillagok.begin(),
                                                                     g.csillagok.end())));
    file.close();
  }
  g.csillagok.clear();
  post_star_total(game, star_total(g.stars.data(), kStarCount));
}

}  // namespace game
