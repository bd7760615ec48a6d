#include "game/progress/progress_files.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/gameplay.h"
#include "game/rooms.h"
#include "game/services/leaderboards.h"
#include "game/startup/variables.h"
#include "runtime/storage/ini_document.h"
#include "runtime/storage/key_value_file.h"
#include "runtime/storage/number_list.h"
#include "runtime/storage/text_trim.h"
#include "runtime/storage/whole_number.h"

namespace game {

namespace {

constexpr const char* kProgressFile = "toffelix_new.ini";
constexpr const char* kStarsFile = "tz_stars.ini";

// The largest total, streak or record a file may hold. No real play comes near it, and it
// leaves the game's int sums a billion points of headroom, so a damaged or hand-edited file
// holding a huge number cannot make a later addition overflow.
constexpr int kMaxTotal = 1'000'000'000;

// The progress file: one section per value, each with one key of the same name. The rows stand
// in the order `save` writes them. A stored value outside [min, max] is damaged and reads as
// the default: the game writes levels 1-601 only, and the sound flag 0 or 1.
struct Entry {
  const char* key;
  int Globals::*value;
  int fallback;
  int min, max;
};
constexpr Entry kEntries[] = {
    {"level", &Globals::levelsave, 1, 1, kEndOfContentLevel},
    {"points", &Globals::allpoints, 0, 0, kMaxTotal},
    {"combo", &Globals::maxcombo, 0, 0, kMaxTotal},
    {"zene", &Globals::zene, 1, 0, 1},
    {"muffin", &Globals::muffin, 0, 0, kMaxTotal},
    {"biscuit", &Globals::biscuit, 0, 0, kMaxTotal},
    {"pie", &Globals::pie, 0, 0, kMaxTotal},
    {"cookie", &Globals::cookie, 0, 0, kMaxTotal},
    {"choco", &Globals::choco, 0, 0, kMaxTotal},
    {"icecream", &Globals::icecream, 0, 0, kMaxTotal},
    {"fails", &Globals::fails, 0, 0, kMaxTotal},
    {"wins", &Globals::wins, 0, 0, kMaxTotal},
    {"failrec", &Globals::failrecord, 0, 0, kMaxTotal},
    {"winrec", &Globals::winrecord, 0, 0, kMaxTotal},
};

const Entry& entry(std::string_view key) {
  for (const Entry& e : kEntries)
    if (e.key == key) return e;
  return kEntries[0];
}

std::int64_t read_entry(const rt::KeyValueFile& file, const Entry& e) {
  return file.read_number(e.key, e.key, e.fallback, e.min, e.max);
}

// The stored star values, entry by entry, so that one damaged entry costs that level's stars
// only: an entry that is no whole number 0-4 reads as 0, a short list leaves zeros past its
// end, and entries past index 600 are ignored. Index 0 belongs to no level and reads as 0.
std::vector<int> stored_stars(std::string_view text, rt::DebugLog* log) {
  std::vector<int> stars(kStarCount, 0);
  if (rt::trim_blanks(text).empty()) return stars;
  int damaged = 0;
  std::size_t count = 0;
  bool longer = false;
  for (;;) {
    const std::size_t comma = text.find(',');
    if (count == stars.size()) {
      longer = true;
      break;
    }
    const auto value = rt::parse_whole_number(rt::trim_blanks(text.substr(0, comma)));
    if (value && *value >= 0 && *value <= 4)
      stars[count] = static_cast<int>(*value);
    else
      ++damaged;
    ++count;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (stars[0] != 0) {
    stars[0] = 0;
    ++damaged;
  }
  if (log && (damaged > 0 || count != stars.size() || longer)) {
    log->line(std::string(kStarsFile) + ": the list is damaged (" + std::to_string(damaged) +
              " entries not a star value, " + (longer ? "more than 601" : std::to_string(count)) +
              " entries); those levels read as not won");
  }
  return stars;
}

// Replaces a saved file with `doc`: written afresh, it holds nothing but the game's own keys,
// so whatever damage the old file had is gone after it.
void write_whole(Game& game, const char* name, const rt::IniDocument& doc) {
  if (!game.services.files->write(name, doc.serialize()) && game.services.log)
    game.services.log->line(std::string(name) +
                            ": the file could not be written; it keeps its previous contents");
}

// The full set, in the order of the table. The highest level reached is never lowered: a valid
// stored level above `levelsave` stays, and a missing or damaged one takes `levelsave`.
void write_full_set(Game& game) {
  const Globals& g = game.global;
  std::int64_t stored_level = 0;
  {
    rt::KeyValueFile file(*game.services.files, kProgressFile, game.services.log);
    const Entry& level = entry("level");
    stored_level = file.read_number(level.key, level.key, 0, level.min, level.max);
  }
  rt::IniDocument doc;
  for (const Entry& e : kEntries) {
    std::int64_t value = g.*e.value;
    if (e.value == &Globals::levelsave) value = std::max(value, stored_level);
    doc.set(e.key, e.key, rt::format_whole_number(value));
  }
  write_whole(game, kProgressFile, doc);
}

}  // namespace

void read_progress(Game& game) {
  if (!game.services.files) return;
  rt::KeyValueFile file(*game.services.files, kProgressFile, game.services.log);
  // The read order of the start-up.
  for (const char* key : {"points", "level", "combo", "zene", "muffin", "biscuit", "pie", "cookie",
                          "choco", "icecream", "fails", "wins", "failrec", "winrec"}) {
    const Entry& e = entry(key);
    game.global.*e.value = static_cast<int>(read_entry(file, e));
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
  const bool main_menu = world.room_name() == kMainMenu;
  if (!main_menu && g.levelsave < g.level_num) g.levelsave = g.level_num;
  if (game.services.files) {
    if (main_menu) {
      // The sound toggle's save: the flag alone, the rest of the file as it is.
      rt::KeyValueFile file(*game.services.files, kProgressFile, game.services.log);
      file.write_number("zene", "zene", g.zene);
      file.close();
    } else {
      write_full_set(game);
    }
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
    rt::IniDocument doc;
    doc.set(
        "Lists", "0",
        rt::format_number_list(std::vector<std::int64_t>(g.csillagok.begin(), g.csillagok.end())));
    write_whole(game, kStarsFile, doc);
  }
  g.csillagok.clear();
  post_star_total(game, star_total(g.stars.data(), kStarCount));
}

}  // namespace game
