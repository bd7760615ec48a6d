/*
 * Turns asset names into paths under one root folder, trying candidates in order and giving the
 * first that is a regular file. The disk is checked on each call and nothing is cached, so a file
 * added later is found by the next lookup.
 */
#include "platform/sdl/assets.h"

#include "runtime/asset_folder.h"

#include <cstdlib>
#include <system_error>

#ifndef TOFFELIX_ASSET_DIR
#define TOFFELIX_ASSET_DIR "assets"
#endif

namespace sdl {

namespace {

// Debian's fonts-dejavu-core, used until the build ships its own copy of the fonts.
constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu";

std::filesystem::path existing(const std::filesystem::path& p) {
  // With an error_code, a check that fails gives false instead of throwing, and so counts as not
  // found.
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec) ? p : std::filesystem::path{};
}

}  // namespace

AssetPaths AssetPaths::from_environment() {
  return AssetPaths(rt::asset_folder(TOFFELIX_ASSET_DIR));
}

std::filesystem::path AssetPaths::picture(std::string_view sprite, int frame,
                                          bool double_size) const {
  const auto dir = root_ / (double_size ? "png@2x" : "png");
  std::string base(sprite);
  // Frame 2 of "star" is looked for only as star_2.png; frame 0 tries star_0.png, then star.png.
  if (auto p = existing(dir / (base + "_" + std::to_string(frame) + ".png")); !p.empty()) return p;
  // A picture of one frame may be stored without its frame number.
  if (frame == 0) return existing(dir / (base + ".png"));
  return {};
}

std::filesystem::path AssetPaths::font(std::string_view file_name) const {
  if (auto p = existing(root_ / "fonts" / file_name); !p.empty()) return p;
  return existing(std::filesystem::path(kSystemFontDir) / file_name);
}

std::filesystem::path AssetPaths::sound(std::string_view name) const {
  std::string base(name);
  // The order matters: when both files exist, the .wav is used.
  for (const char* ext : {".wav", ".ogg"})
    if (auto p = existing(root_ / "sound" / (base + ext)); !p.empty()) return p;
  return {};
}

}  // namespace sdl
