#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sdl {

// Where the front end finds its pictures, fonts and sounds. The build puts them in one folder:
//   png/<sprite>_<frame>.png, png@2x/<sprite>_<frame>.png (twice the catalogue size),
//   fonts/DejaVuSans-Bold.ttf, sound/<name>.wav
// Every lookup gives an empty path when the file is not there, so a missing asset is drawn or
// played as nothing (or a placeholder) instead of stopping the game.
class AssetPaths {
 public:
  // The folder named by the TOFFELIX_ASSETS variable, else the one the build was configured with.
  static AssetPaths from_environment();
  explicit AssetPaths(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path picture(std::string_view sprite, int frame, bool double_size) const;
  // A font file of the build, else the system's copy of the same family.
  std::filesystem::path font(std::string_view file_name) const;
  std::filesystem::path sound(std::string_view name) const;

 private:
  std::filesystem::path root_;
};

}  // namespace sdl
