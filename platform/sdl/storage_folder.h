#pragma once

#include <filesystem>
#include <string>

namespace sdl {

// The folder of the saved files and the services journal: `data_dir` when it is not empty (the
// --data-dir option), else SDL's per-user folder for the game (SDL_GetPrefPath, which needs HOME
// or XDG_DATA_HOME on Linux). The folder is made when missing. When neither can be had, a folder
// "toffelix-data" in the working directory serves, so progress is still kept.
std::filesystem::path storage_folder(const std::string& data_dir);

}  // namespace sdl
