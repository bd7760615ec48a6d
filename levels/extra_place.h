#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "levels/level_layout.h"

namespace levels {

inline constexpr int kRoomHeight = 800;

// The height of a sprite by name, or nothing for an unknown name. The sprite table belongs to the
// game, which the level records must not depend on, so whoever places an extra passes it in.
using SpriteHeight = std::function<std::optional<int>(std::string_view sprite)>;

// The y at which an extra is created: its own y, or, when it stands on the bottom of the room
// above a sprite's height, 800 minus that height. Nothing when that sprite is unknown.
std::optional<int> extra_y(const Extra& extra, const SpriteHeight& sprite_height);

}  // namespace levels
