// The toffelix program itself, run headless as a script or a CI job would run it: the state it
// prints is one JSON object naming the room, the frame, the globals and the instances, and the
// screenshots asked for on the command line and in the script are written as full-size PNGs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/screens/png_picture.h"
#include "tests/sdl/sdl_test_support.h"

namespace {

using nlohmann::json;
using screens_test::PngPicture;

struct ProgramRun {
  int status = -1;
  std::string out;
};

// Runs the program with the arguments given (already quoted where needed), stdout to a file.
ProgramRun run_toffelix(const std::filesystem::path& dir, const std::string& args) {
  const auto out = dir / "stdout.txt";
  const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \"" +
                              std::string(TOFFELIX_BINARY) + "\" " + args + " > \"" +
                              out.string() + "\" 2> \"" + (dir / "stderr.txt").string() + "\"";
  ProgramRun run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  run.out = text.str();
  return run;
}

void write_file(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file) << text;
}

class ToffelixHeadless : public ::testing::Test {
 protected:
  sdl_test::TempDir dir;
};

// Level 2 is won by one tap on its upper holder: the script shoots the board while the sweets
// fly, then waits for the win screen, which --screenshot shoots at the end.
TEST_F(ToffelixHeadless, PrintsTheFinalStateAndWritesEveryScreenshot) {
  const auto during = dir.path() / "during.png", end = dir.path() / "end.png";
  write_file(dir.path() / "play.txt", "tap 242 510\nwait 3\nscreenshot " + during.string() +
                                          "\nwait 120\n");
  const ProgramRun run = run_toffelix(
      dir.path(), "--headless --seed 5 --room room0 --level 2 --script \"" +
                      (dir.path() / "play.txt").string() + "\" --screenshot \"" + end.string() +
                      "\"");
  ASSERT_EQ(run.status, 0) << run.out;

  const json state = json::parse(run.out, nullptr, /*allow_exceptions=*/false);
  ASSERT_TRUE(state.is_object()) << run.out;
  EXPECT_EQ(state.value("room", ""), "room5");
  ASSERT_TRUE(state["frame"].is_number_integer());
  EXPECT_EQ(state["frame"].get<int>(), 2 + 3 + 120);  // the tap takes two frames
  ASSERT_TRUE(state["global"].is_object());
  EXPECT_EQ(state["global"].value("level_num", 0), 2);
  ASSERT_TRUE(state["instances"].is_array());
  ASSERT_FALSE(state["instances"].empty());
  bool next_button = false;
  for (const json& i : state["instances"]) {
    ASSERT_TRUE(i.contains("type") && i.contains("x") && i.contains("y")) << i.dump();
    next_button = next_button || i["type"] == "obj_next";
  }
  EXPECT_TRUE(next_button) << "the win screen offers the next level";

  const PngPicture board = PngPicture::load(during), win = PngPicture::load(end);
  ASSERT_EQ(board.width, 480);
  ASSERT_EQ(board.height, 800);
  ASSERT_EQ(win.width, 480);
  ASSERT_EQ(win.height, 800);
  EXPECT_GT(board.colours(), 500u);
  EXPECT_GT(win.share_differing(board, 0, 0, 480, 800), 0.2) << "two different screens";
}

// A script the program cannot read is refused before anything runs: a usage error, no state.
TEST_F(ToffelixHeadless, RefusesABadScriptWithoutPrintingAState) {
  write_file(dir.path() / "bad.txt", "tap 242\n");
  const ProgramRun run = run_toffelix(dir.path(), "--headless --script \"" +
                                               (dir.path() / "bad.txt").string() + "\"");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.out.empty()) << run.out;
}

}  // namespace
