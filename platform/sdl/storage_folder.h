#pragma once

#include <filesystem>
#include <string>

namespace sdl {

// The folder of the saved files and the services journal: `data_dir` when it is not empty (the
// --data-dir option), else SDL's per-user folder for the game (SDL_GetPrefPath, which needs HOME
// or XDG_DATA_HOME on Linux). The folder is made when missing. When neither can be had, a folder
// "toffelix-data" in the working directory serves, so progress is still kept. A `data_dir` the
// player named should have passed prepare_folder first, so that a bad one is refused rather
// than replaced.
std::filesystem::path storage_folder(const std::string& data_dir);

// Makes `dir` (with its parents) when it is missing and checks that files can be made in it
// (rt::DiskFileStore::cannot_make_files). Gives an empty string when the folder can serve, else
// a short reason ("not a folder", ...).
std::string prepare_folder(const std::filesystem::path& dir);

}  // namespace sdl
