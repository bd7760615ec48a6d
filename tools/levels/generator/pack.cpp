/*
 * Finds a pack by scanning kPacks in order, by name or by level.
 */
#include <string_view>

#include "tools/levels/generator/level_plan.h"

namespace generator {

const Pack* pack_named(std::string_view name) {
  for (const Pack& p : kPacks)
    if (name == p.name) return &p;
  return nullptr;
}

// Only last is compared: 200 gives pie, and 500 falls back to popcorn.
const Pack& pack_of(int level) {
  for (const Pack& p : kPacks)
    if (level <= p.last) return p;
  return kPacks.back();
}

}  // namespace generator
