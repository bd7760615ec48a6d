// The toffelix program itself, run headless as a script or a CI job would run it: the state it
// prints is one JSON object naming the room, the frame, the globals and the instances, and the
// screenshots asked for on the command line and in the script are written as full-size PNGs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/services/settings.h"
#include "tests/screens/png_picture.h"
#include "tests/sdl/sdl_test_support.h"

namespace {

using nlohmann::json;
using screens_test::PngPicture;

struct ProgramRun {
  int status = -1;
  std::string out, err;
};

std::string read_text(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the program with the arguments given (already quoted where needed), stdout to a file.
ProgramRun run_toffelix(const std::filesystem::path& dir, const std::string& args) {
  const auto out = dir / "stdout.txt";
  const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \"" +
                              std::string(TOFFELIX_BINARY) + "\" " + args + " > \"" +
                              out.string() + "\" 2> \"" + (dir / "stderr.txt").string() + "\"";
  ProgramRun run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = read_text(out);
  run.err = read_text(dir / "stderr.txt");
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

// Paths the program cannot use stop it with one line on stderr saying which and why: exit 2 for
// a bad argument, before anything runs, and 1 for a screenshot that could not be written.
// "Cannot write" must hold for root too (CI runs as root), so /proc stands for a folder that
// refuses new files, and /dev/full for a disk that is full.
TEST_F(ToffelixHeadless, BadPathsAreRefusedWithOneLineAndAFailingExit) {
  const auto file = dir.path() / "plain.txt", folder = dir.path() / "folder";
  write_file(file, "not a folder\n");
  std::filesystem::create_directories(folder);
  write_file(dir.path() / "shoot.txt", "screenshot /dev/full\n");
  const std::string q = "\"";
  const struct {
    std::string args;
    int status;
    std::string says;
  } cases[] = {
      {"--data-dir " + q + file.string() + q, 2, "not a folder"},
      {"--data-dir " + q + (file / "sub").string() + q, 2, "cannot make the folder"},
      {"--data-dir /proc", 2, "cannot write in the folder"},
      {"--data-dir \"\"", 2, "--data-dir needs a path, not an empty one"},
      {"--script \"\"", 2, "--script needs a path, not an empty one"},
      {"--screenshot \"\"", 2, "--screenshot needs a path, not an empty one"},
      {"--script " + q + folder.string() + q, 2, "is a folder"},
      {"--script " + q + (dir.path() / "missing.txt").string() + q, 2, "cannot read script"},
      {"--script /dev/zero", 2, "longer than 64 MiB"},
      {"--screenshot /dev/full", 1, "cannot write screenshot /dev/full"},
      {"--script " + q + (dir.path() / "shoot.txt").string() + q, 1,
       "cannot write screenshot /dev/full"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const ProgramRun run = run_toffelix(dir.path(), "--headless --frames 2 " + c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    if (c.status == 2) {
      EXPECT_TRUE(run.out.empty()) << run.out;
    }
  }
  EXPECT_EQ(read_text(file), "not a folder\n");
}

// The player is shown nothing of a save that failed (the values stay in memory), but the run
// says so: one line on stderr for each saved file that could not be written, however often,
// and exit 1. Folders in the files' places make every write of them fail. Level 2 is won by one
// tap; the win writes the stars file and, beating the win record, the progress file, and the
// next-level button writes the progress file again.
TEST_F(ToffelixHeadless, ASaveThatFailsIsToldOnStderrOncePerFileAndFailsTheRun) {
  write_file(dir.path() / "play.txt", "tap 242 510\nwait 120\ntap 240 610\nwait 2\n");
  const struct {
    std::vector<std::string> blocked;
  } cases[] = {{{"toffelix_new.ini", "tz_stars.ini"}}, {{"tz_stars.ini"}}, {{}}};
  int n = 0;
  for (const auto& c : cases) {
    const auto data = dir.path() / ("data" + std::to_string(n++));
    SCOPED_TRACE(data.string());
    for (const std::string& name : c.blocked) std::filesystem::create_directories(data / name);
    const ProgramRun run = run_toffelix(
        dir.path(), "--headless --seed 5 --room room0 --level 2 --data-dir \"" + data.string() +
                        "\" --script \"" + (dir.path() / "play.txt").string() + "\"");
    EXPECT_EQ(run.status, c.blocked.empty() ? 0 : 1);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'),
              static_cast<std::ptrdiff_t>(c.blocked.size()))
        << run.err;
    for (const std::string& name : c.blocked) {
      EXPECT_NE(run.err.find("toffelix: cannot save " + (data / name).string() + ": Is a directory"),
                std::string::npos)
          << run.err;
    }
    const json state = json::parse(run.out, nullptr, /*allow_exceptions=*/false);
    ASSERT_TRUE(state.is_object()) << run.out;
    EXPECT_EQ(state["global"].value("level_num", 0), 3) << "the values in memory go on";
    EXPECT_EQ(state["global"]["stars"][2], 3);
  }
}

// The window logs the same line; entering the win screen writes the stars file.
TEST_F(ToffelixHeadless, AWindowRunLogsASaveThatFailed) {
  const auto data = dir.path() / "data";
  std::filesystem::create_directories(data / "tz_stars.ini");
  const ProgramRun run = run_toffelix(
      dir.path(), "--room room5 --level 2 --frames 5 --data-dir \"" + data.string() + "\"");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("toffelix: cannot save " + (data / "tz_stars.ini").string() +
                         ": Is a directory\n"),
            std::string::npos)
      << run.err;
}

// With a storage folder, a headless run keeps the services journal there. The log-in needs a
// network connection; level 101's start then posts the finished first pack's achievement, a
// post that waits for the services to be available. A desktop reports no network unless told.
TEST_F(ToffelixHeadless, TheJournalShowsTheLogInAndGuardedPostsOnlyWithANetwork) {
  const std::string pack = game::build_settings().ach_pack_without_skips[0];
  const struct {
    std::string network;
    bool logged_in;
  } cases[] = {{"--network on", true}, {"--network off", false}, {"", false}};
  int run_number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.network);
    const auto data = dir.path() / ("data" + std::to_string(++run_number));
    const ProgramRun run = run_toffelix(dir.path(), "--headless --level 101 --frames 3 " +
                                                        c.network + " --data-dir \"" +
                                                        data.string() + "\"");
    ASSERT_EQ(run.status, 0) << run.err;
    std::ifstream in(data / "services-journal.jsonl");
    int lines = 0, logins = 0, pack_posts = 0;
    for (std::string line; std::getline(in, line); ++lines) {
      const json entry = json::parse(line, nullptr, /*allow_exceptions=*/false);
      ASSERT_TRUE(entry.is_object()) << line;
      if (entry["service"] != "game_services") continue;
      if (entry["call"] == "login") ++logins;
      if (entry["call"] == "post_achievement" && entry["args"] == json({pack, "100"}))
        ++pack_posts;
    }
    EXPECT_GT(lines, 3) << "the start-up's calls are journalled either way";
    EXPECT_EQ(logins, c.logged_in ? 1 : 0);
    EXPECT_EQ(pack_posts, c.logged_in ? 1 : 0);
  }
}

}  // namespace
