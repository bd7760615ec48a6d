/*
 * Settles where saved files go and checks that a folder can serve. storage_folder gives back a
 * path and logs through SDL why a choice failed, while prepare_folder logs nothing and returns its
 * reason as text.
 */
#include "platform/sdl/storage_folder.h"

#include <SDL.h>

#include <system_error>

#include "runtime/storage/disk_file_store.h"

namespace sdl {

namespace {

bool make(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // What stands there afterwards decides, so a folder that already existed counts as made.
  return std::filesystem::is_directory(dir, ec);
}

}  // namespace

std::string prepare_folder(const std::filesystem::path& dir) {
  std::error_code ec;
  const auto status = std::filesystem::status(dir, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
    return "not a folder";
  if (!std::filesystem::is_directory(status)) {
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec))
      return "cannot make the folder (" + (ec ? ec.message() : std::string("not a folder")) + ")";
  }
  const std::string why = rt::DiskFileStore::cannot_make_files(dir);
  if (!why.empty()) return "cannot write in the folder (" + why + ")";
  return {};
}

std::filesystem::path storage_folder(const std::string& data_dir) {
  if (!data_dir.empty()) {
    std::filesystem::path dir(data_dir);
    if (make(dir)) return dir;
    // A named folder that fails goes straight to the fallback below; SDL's per-user folder is
    // tried only when data_dir is empty.
    SDL_Log("Storage: cannot make %s", data_dir.c_str());
  } else if (char* pref = SDL_GetPrefPath("Toffelix", "toffelix")) {
    std::filesystem::path dir(pref);
    // The path holds its own copy of the text by now.
    SDL_free(pref);
    return dir;
  } else {
    SDL_Log("Storage: %s", SDL_GetError());
  }
  std::filesystem::path fallback = std::filesystem::current_path() / "toffelix-data";
  make(fallback);
  return fallback;
}

}  // namespace sdl
