/*
 * Tries the environment first, then the build folder, then a path worked out from the running
 * program.
 */
#include "runtime/asset_folder.h"

#include <cstdlib>
#include <system_error>

namespace rt {

std::filesystem::path asset_folder(const std::filesystem::path& build_folder) {
  if (const char* env = std::getenv("TOFFELIX_ASSETS"); env && *env) return env;
  std::error_code ec;
  if (std::filesystem::is_directory(build_folder, ec)) return build_folder;
  // A successful read_symlink clears ec, so the test below sees only this call's failure.
  const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return build_folder;
  return program.parent_path().parent_path() / "share" / "toffelix";
}

}  // namespace rt
