/*
 * Checks the order in which rt::asset_folder settles on a folder: the TOFFELIX_ASSETS variable,
 * then the build folder while it exists, then share/toffelix next to the directory holding the
 * program.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "runtime/asset_folder.h"

namespace {

TEST(AssetFolder, TheVariableThenTheBuildThenBesideTheProgram) {
  const auto build = std::filesystem::temp_directory_path() / "toffelix-asset-folder-test";
  std::filesystem::create_directories(build);
  ::setenv("TOFFELIX_ASSETS", "/somewhere/else", 1);
  EXPECT_EQ(rt::asset_folder(build), "/somewhere/else");
  ::unsetenv("TOFFELIX_ASSETS");
  EXPECT_EQ(rt::asset_folder(build), build);
  // With the build folder gone only the last choice is left: a program at /opt/bin/game gives
  // /opt/share/toffelix.
  std::filesystem::remove_all(build);
  const auto program = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(rt::asset_folder(build), program.parent_path().parent_path() / "share" / "toffelix");
}

}  // namespace
