/*
 * Resolves the y of an extra; a sprite 120 high gives 800 - 120 = 680.
 */
#include "levels/extra_place.h"

namespace levels {

std::optional<int> extra_y(const Extra& extra, const SpriteHeight& sprite_height) {
  if (extra.above_bottom_of.empty()) return extra.y;
  // Calling an empty function would throw, so a missing lookup counts as an unknown sprite.
  const auto height = sprite_height ? sprite_height(extra.above_bottom_of) : std::nullopt;
  if (!height) return std::nullopt;
  return kRoomHeight - *height;
}

}  // namespace levels
