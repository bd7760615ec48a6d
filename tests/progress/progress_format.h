#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/globals.h"
#include "runtime/storage/ini_document.h"

namespace progress_test {

// The progress file's keys and their globals, in the order the file holds them, with the value
// each reads as when it is missing or damaged.
struct Key {
  const char* name;
  int game::Globals::*value;
  int fallback;
};
inline const std::vector<Key>& keys() {
  static const std::vector<Key> k = {{"level", &game::Globals::levelsave, 1},
                                     {"points", &game::Globals::allpoints, 0},
                                     {"combo", &game::Globals::maxcombo, 0},
                                     {"zene", &game::Globals::zene, 1},
                                     {"muffin", &game::Globals::muffin, 0},
                                     {"biscuit", &game::Globals::biscuit, 0},
                                     {"pie", &game::Globals::pie, 0},
                                     {"cookie", &game::Globals::cookie, 0},
                                     {"choco", &game::Globals::choco, 0},
                                     {"icecream", &game::Globals::icecream, 0},
                                     {"fails", &game::Globals::fails, 0},
                                     {"wins", &game::Globals::wins, 0},
                                     {"failrec", &game::Globals::failrecord, 0},
                                     {"winrec", &game::Globals::winrecord, 0}};
  return k;
}

// The complete progress file of these values, as the game writes it.
inline std::string progress_text(const std::map<std::string, int>& values) {
  rt::IniDocument doc;
  for (const Key& k : keys()) {
    auto it = values.find(k.name);
    doc.set(k.name, k.name, std::to_string(it == values.end() ? k.fallback : it->second));
  }
  return doc.serialize();
}

// The complete progress file of the globals.
inline std::string progress_text(const game::Globals& g) {
  std::map<std::string, int> values;
  for (const Key& k : keys()) values[k.name] = g.*k.value;
  return progress_text(values);
}

}  // namespace progress_test
