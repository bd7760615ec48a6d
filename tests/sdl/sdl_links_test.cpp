/*
 * Checks that links reach the system's browser command unchanged, and that the storage folder is
 * chosen and created. A fake xdg-open appends each link to a file, which the tests poll because
 * the browser runs as a separate process. The storage tests steer the choice through the option,
 * the environment and the working directory, all of which belong to the whole process.
 */
#include <SDL.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/sdl/sdl_links.h"
#include "platform/sdl/storage_folder.h"
#include "tests/sdl/sdl_test_support.h"

namespace {

// A stand-in browser early in PATH that writes down each link it is asked to open.
class StubBrowser : public ::testing::Test {
 protected:
  void SetUp() override {
    auto bin = dir.path() / "bin";
    std::filesystem::create_directories(bin);
    // The temporary stream closes at the end of the statement, so the script is complete before
    // anyone runs it. Quoting $1 keeps a link with spaces whole.
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\necho \"$1\" >> \"" << opened().string() << "\"\n";
    // Without the execute permission the search through PATH would pass this script over.
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    ::setenv("PATH", (bin.string() + ":" + (path ? path : "")).c_str(), 1);
  }
  std::filesystem::path opened() const { return dir.path() / "opened.txt"; }
  // What the browser was given, once `last` has arrived (or after five seconds).
  std::string wait_for(const std::string& last) {
    std::string text;
    for (int i = 0; i < 500; ++i) {
      std::ifstream in(opened());
      std::stringstream ss;
      ss << in.rdbuf();
      text = ss.str();
      if (text.find(last) != std::string::npos) break;
      SDL_Delay(10);
    }
    SDL_Delay(100);  // anything opened before it has arrived by now
    std::ifstream in(opened());
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  sdl_test::TempDir dir;
};

TEST_F(StubBrowser, LinksOpenInTheBrowserUnencoded) {
  sdl::SdlLinks links(false);
  links.open_url("https://example.org/home?status=The best game: x", "_blank");
  // The newline matters: "x" alone already occurs in "example", while "x\n" shows that the whole
  // line has arrived.
  EXPECT_EQ(wait_for("x\n"), "https://example.org/home?status=The best game: x\n");
}

TEST_F(StubBrowser, RatingPromptWithoutDialogsIsNeverShownNorOpensTheStore) {
  sdl::SdlLinks links(false);
  links.rating_prompt("Rate it?", "Okay", "Not now", "https://store.example/app");
  // This link serves as a marker: once it has arrived, a store page opened before it should be in
  // the file too.
  links.open_url("https://example.org/after", "_blank");
  EXPECT_EQ(wait_for("after"), "https://example.org/after\n");
}

TEST(StorageFolder, DataDirOptionIsMadeAndUsed) {
  sdl_test::TempDir dir;
  auto wanted = dir.path() / "a" / "b";
  EXPECT_EQ(sdl::storage_folder(wanted.string()), wanted);
  EXPECT_TRUE(std::filesystem::is_directory(wanted));
}

TEST(StorageFolder, OtherwiseTheUsersFolderForTheGame) {
  sdl_test::TempDir dir;
  ::setenv("XDG_DATA_HOME", dir.path().string().c_str(), 1);
  auto folder = sdl::storage_folder("");
  // The empty last part gives a closing separator, which path comparison takes into account.
  EXPECT_EQ(folder.lexically_normal(), (dir.path() / "Toffelix" / "toffelix" / "").lexically_normal());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(StorageFolder, WithNoHomeAFolderInTheWorkingDirectory) {
  sdl_test::TempDir dir;
  const char* home = std::getenv("HOME");
  // Copied because the pointer from getenv may not outlive the unsetenv below.
  std::string saved_home = home ? home : "";
  auto saved_cwd = std::filesystem::current_path();
  ::unsetenv("HOME");
  ::unsetenv("XDG_DATA_HOME");
  std::filesystem::current_path(dir.path());
  auto folder = sdl::storage_folder("");
  // Moved back before the checks, so the temporary folder is not the working directory when it is
  // removed.
  std::filesystem::current_path(saved_cwd);
  if (home) ::setenv("HOME", saved_home.c_str(), 1);
  EXPECT_EQ(folder, dir.path() / "toffelix-data");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
