#pragma once

#include <filesystem>

namespace rt {

// The folder of the game's own files (pictures, fonts, sounds, Languages.ini): TOFFELIX_ASSETS
// when it is set; else the build's folder while it exists (a developer's build); else
// share/toffelix beside the installed program (…/bin/toffelix → …/share/toffelix).
std::filesystem::path asset_folder(const std::filesystem::path& build_folder);

}  // namespace rt
