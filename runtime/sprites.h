#pragma once

#include <span>
#include <string>
#include <string_view>

namespace rt {

// What the runtime needs to know of a picture: its size, how many frames it has and where its
// origin (the point drawn at an instance's x, y) lies. The pictures themselves are the front end's.
struct SpriteInfo {
  std::string_view name;
  int frames = 1;
  int width = 0, height = 0;
  int origin_x = 0, origin_y = 0;
};

// The table of every sprite of the game; the game supplies it and the front end draws from it.
class SpriteCatalogue {
 public:
  explicit SpriteCatalogue(std::span<const SpriteInfo> sprites) : sprites_(sprites) {}
  // nullptr for a name that is not in the table.
  const SpriteInfo* find(std::string_view name) const {
    for (const auto& s : sprites_)
      if (s.name == name) return &s;
    return nullptr;
  }
  std::span<const SpriteInfo> all() const { return sprites_; }

 private:
  std::span<const SpriteInfo> sprites_;
};

}  // namespace rt
