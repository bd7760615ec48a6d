#include "game/progress/progress_files.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/gameplay.h"
#include "game/progress/stored_totals.h"
#include "game/rooms.h"
#include "game/services/leaderboards.h"
#include "game/startup/variables.h"
#include "runtime/storage/ini_document.h"
#include "runtime/storage/key_value_file.h"
#include "runtime/storage/number_list.h"
#include "runtime/storage/whole_number.h"

namespace game {

namespace {

// The progress file: one section per value, each with one key of the same name. The rows stand
// in the order `save` writes them, and every value is written within [min, max], the range it
// is read with. A stored number above the highest level, or above the cap of a total, reads as
// that limit (`capped`): the writer stops there, so such a number can only be one that an
// earlier writer let pass it, and the limit is the value nearest to what the player had. Any
// other value outside the range is damaged and reads as the default, the sound flag's 2 among
// them.
struct Entry {
  const char* key;
  int Globals::*value;
  int fallback;
  int min, max;
  bool capped;
};
constexpr Entry kEntries[] = {
    {"level", &Globals::levelsave, 1, 1, kEndOfContentLevel, true},
    {"points", &Globals::allpoints, 0, 0, kMaxTotal, true},
    {"combo", &Globals::maxcombo, 0, 0, kMaxTotal, true},
    {"zene", &Globals::zene, 1, 0, 1, false},
    {"muffin", &Globals::muffin, 0, 0, kMaxTotal, true},
    {"biscuit", &Globals::biscuit, 0, 0, kMaxTotal, true},
    {"pie", &Globals::pie, 0, 0, kMaxTotal, true},
    {"cookie", &Globals::cookie, 0, 0, kMaxTotal, true},
    {"choco", &Globals::choco, 0, 0, kMaxTotal, true},
    {"icecream", &Globals::icecream, 0, 0, kMaxTotal, true},
    {"fails", &Globals::fails, 0, 0, kMaxTotal, true},
    {"wins", &Globals::wins, 0, 0, kMaxTotal, true},
    {"failrec", &Globals::failrecord, 0, 0, kMaxTotal, true},
    {"winrec", &Globals::winrecord, 0, 0, kMaxTotal, true},
};

const Entry& entry(std::string_view key) {
  for (const Entry& e : kEntries)
    if (e.key == key) return e;
  return kEntries[0];
}

// The stored value as the start-up reads it; `fallback` when it is missing or damaged.
int read_entry(const rt::KeyValueFile& file, const Entry& e, int fallback, rt::DebugLog* log) {
  const std::int64_t value = file.read_number(
      e.key, e.key, fallback, e.min, e.capped ? std::numeric_limits<std::int64_t>::max() : e.max);
  if (value <= e.max) return static_cast<int>(value);
  if (log)
    log->line(std::string(kProgressFile) + ": [" + e.key + "] " + e.key + "=" +
              rt::format_whole_number(value) + " is above " + std::to_string(e.max) +
              "; using " + std::to_string(e.max));
  return e.max;
}

// The stored star values, entry by entry, so that one damaged entry costs that level's stars
// only: an entry that is no whole number 0-4 reads as 0, a short list leaves zeros past its
// end, and entries past index 600 are ignored. Index 0 belongs to no level and reads as 0.
std::vector<int> stored_stars(std::string_view text, rt::DebugLog* log) {
  std::vector<int> stars(kStarCount, 0);
  const std::vector<std::optional<std::int64_t>> entries = rt::parse_number_list_entries(text);
  if (entries.empty()) return stars;
  int damaged = 0;
  const std::size_t count = std::min(entries.size(), stars.size());
  const bool longer = entries.size() > stars.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<std::int64_t>& value = entries[i];
    if (value && *value >= 0 && *value <= 4)
      stars[i] = static_cast<int>(*value);
    else
      ++damaged;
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

// The full set, in the order of the table, each value kept within the range it is read with.
// The highest level reached is never lowered: a valid stored level above `levelsave` stays,
// and a missing or damaged one takes `levelsave`.
void write_full_set(Game& game) {
  const Globals& g = game.global;
  int stored_level = 0;
  {
    rt::KeyValueFile file(*game.services.files, kProgressFile, game.services.log);
    stored_level = read_entry(file, entry("level"), 0, game.services.log);
  }
  rt::IniDocument doc;
  for (const Entry& e : kEntries) {
    int value = std::clamp(g.*e.value, e.min, e.max);
    if (e.value == &Globals::levelsave) value = std::max(value, stored_level);
    doc.set(e.key, e.key, rt::format_whole_number(value));
  }
  write_whole(game, kProgressFile, doc);
}

// The stored values as the start-up reads them, with one of them changed: the sound toggle's
// save and the reset's first write, which change one value and leave the others as they are.
// The file is written afresh like the full set, holding the keys the old one held (a missing
// key stays missing, so it still reads as its default) and nothing else, so a file that other
// INI readers refuse (keys differing only in case, bytes that are no UTF-8, a NUL in a key) is
// rewritten clean, and every value still reads as it did.
void write_one_changed(Game& game, std::string_view key, int value) {
  rt::IniDocument doc;
  {
    rt::KeyValueFile file(*game.services.files, kProgressFile, game.services.log);
    for (const Entry& e : kEntries) {
      if (e.key == key)
        doc.set(e.key, e.key, rt::format_whole_number(std::clamp(value, e.min, e.max)));
      else if (file.has(e.key, e.key))
        doc.set(e.key, e.key,
                rt::format_whole_number(read_entry(file, e, e.fallback, game.services.log)));
    }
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
    game.global.*e.value = read_entry(file, e, e.fallback, game.services.log);
  }
}

void read_stars(Game& game) {
  Globals& g = game.global;
  std::string text;
  if (game.services.files) {
    rt::KeyValueFile file(*game.services.files, kStarsFile, game.services.log);
    // The list is the one long value: a line break written into it leaves the rest of the
    // list on stray lines, which are read with it.
    text = file.read_joined_text("Lists", "0", "");
  }
  g.csillagok = stored_stars(text, game.services.log);
  for (int i = 0; i < kStarCount; ++i) g.stars[i] = g.csillagok[i];
}

void save(rt::World& world) {
  Game& game = ctx(world);
  Globals& g = game.global;
  const bool main_menu = world.room_name() == kMainMenu;
  // No level is stored past the end of content, the last level there is.
  const int reached = std::min(g.level_num, kEndOfContentLevel);
  if (!main_menu && g.levelsave < reached) g.levelsave = reached;
  if (game.services.files) {
    if (main_menu) {
      write_one_changed(game, "zene", g.zene);  // the sound toggle's save: the flag alone
    } else {
      write_full_set(game);
    }
  }
  post_leaderboards(game);
}

void write_level_key(Game& game, int level) {
  if (game.services.files) write_one_changed(game, "level", level);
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
