// The level tool against malformed command lines: every one is refused with status 2 and one
// short, plain line on stderr, never a crash, a hang or a flood of echoed input.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/levels/commands.h"

namespace {

// Aborts the test program when a command has not returned after a minute, naming it, so that a
// hang shows as a failure with its input rather than as a stalled test run.
class Watchdog {
 public:
  explicit Watchdog(std::string what) : what_(std::move(what)), thread_([this] { watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

 private:
  void watch() {
    std::unique_lock lock(mutex_);
    if (!wake_.wait_for(lock, std::chrono::minutes(1), [this] { return done_; })) {
      std::fprintf(stderr, "the level tool hangs on: %s\n", what_.c_str());
      std::abort();
    }
  }
  std::string what_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread thread_;
};

struct ToolRun {
  int status;
  std::string out, err;
};

// Every command prints to the streams given; the standard streams are caught too, so a command
// that writes past them is seen.
ToolRun run(const std::vector<std::string>& args) {
  std::vector<std::string_view> views(args.begin(), args.end());
  std::string shown;
  for (const std::string& a : args) shown += (shown.empty() ? "" : " ") + a.substr(0, 60);
  std::ostringstream out, err;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int status = 0;
  {
    Watchdog watchdog(shown);
    status = levels_tool::run_tool(views, out, err);
  }
  std::string std_out = testing::internal::GetCapturedStdout();
  std::string std_err = testing::internal::GetCapturedStderr();
  return {status, out.str() + std_out, err.str() + std_err};
}

// Text no input can make: an argument of 10,000 characters, and every byte from 1 to 255.
std::string repeat(char c, std::size_t n) { return std::string(n, c); }
std::string all_bytes() {
  std::string s;
  for (int b = 1; b < 256; ++b) s += static_cast<char>(b);
  return s;
}

// Grid strings, for `solve --grid X --first-row 1` and `show --grid X`.
const std::vector<std::string> kBadGrids = {
    "",
    "1111",
    "111111",
    "11111/",
    "/11111",
    "11111//11111",
    "11111/11111/11111/11111/11111/11111/11111",  // seven rows from row 1
    "11x11",
    "55555",
    "00000",
    "-1111",
    "1 1 1",
    "1111\n",
    "11\n11",
    "11\t11",
    "1\x1b[31m",
    "11\x7f"
    "11",
    std::string("11\0"
                "11",
                5),
    "\xe9\xe9\xe9\xe9\xe9",  // Latin-1 bytes
    "\xc3\xa9\xc3\xa9\xc3",  // UTF-8 cut in the middle of a character
    "\xef\xbc\x91\xef\xbc\x91\xef\xbc\x91\xef\xbc\x91\xef\xbc\x91",  // five fullwidth ones
    "\xf0\x9f\x8d\xac\xf0\x9f\x8d\xac\xf0\x9f\x8d\xac\xf0\x9f\x8d\xac\xf0\x9f\x8d\xac",
    "\xff\xfe\xff\xfe\xff",
    repeat('1', 10000),
    repeat('/', 10000),
    repeat('\n', 10000),
    all_bytes(),
};

// Level numbers and ranges, for `solve N` and `show N`.
const std::vector<std::string> kBadLevels = {
    "",
    "0",
    "-1",
    "-2147483648",
    "2147483648",
    "99999999999999999999",
    "1e3",
    "0x10",
    "+5",
    " 5",
    "5 ",
    "5\n",
    "5-",
    "1--2",
    "3-2",
    "1-99999999999",
    "\xef\xbc\x91\xef\xbc\x92",  // fullwidth 12
    "\xd9\xa3",                  // an Arabic-Indic three
    "5\xff",
    repeat('9', 10000),
    repeat('-', 10000),
    repeat('\n', 10000),
    all_bytes(),
};

// Values for the solve command's number options, each with an otherwise good grid.
const std::vector<std::string> kBadNumbers = {
    "", "-1", "99999999999", "2147483648", "41", "1.0", "\xd9\xa3", "7\n", repeat('9', 10000),
};

void expect_refused(const std::vector<std::string>& args) {
  const ToolRun r = run(args);
  std::string shown;
  for (const std::string& a : args) shown += "[" + a.substr(0, 40) + "] ";
  EXPECT_EQ(r.status, levels_tool::kExitBadInput) << shown;
  EXPECT_TRUE(r.out.empty()) << shown << r.out.substr(0, 200);
  ASSERT_FALSE(r.err.empty()) << shown;
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << shown << r.err.substr(0, 200);
  // Short and plain: no control bytes or half characters of the input echoed to the terminal.
  EXPECT_LE(r.err.size(), 200u) << shown << r.err.substr(0, 200);
  for (char ch : r.err.substr(0, r.err.size() - 1)) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x20 || b >= 0x7f) {
      ADD_FAILURE() << shown << "error has byte " << int{b} << ": " << r.err.substr(0, 200);
      break;
    }
  }
}

TEST(MalformedInput, SolveGrid) {
  for (const std::string& grid : kBadGrids)
    expect_refused({"solve", "--grid", grid, "--first-row", "1"});
}

TEST(MalformedInput, ShowGrid) {
  for (const std::string& grid : kBadGrids) expect_refused({"show", "--grid", grid});
}

TEST(MalformedInput, SolveLevel) {
  for (const std::string& level : kBadLevels) expect_refused({"solve", level});
}

TEST(MalformedInput, ShowLevel) {
  for (const std::string& level : kBadLevels) expect_refused({"show", level});
}

TEST(MalformedInput, SolveNumberOptions) {
  for (const std::string& value : kBadNumbers) {
    expect_refused({"solve", "--grid", "1.1..", "--first-row", value});
    expect_refused({"solve", "--grid", "1.1..", "--first-row", "1", "--max", value});
    if (value != "41")  // more bursts than holders is a board no play wins, not bad input
      expect_refused({"solve", "--grid", "1.1..", "--first-row", "1", "--candy-num", value});
    expect_refused({"solve", "--grid", "1.1..", "--first-row", "1", "--prove-none", value});
    expect_refused({"show", "--grid", "1.1..", "--first-row", value});
  }
}

TEST(MalformedInput, Orders) {
  for (const std::string& order :
       std::vector<std::string>{"(0,1", "(9,9)", "(0,1) (0,1)", "(-1,1)", "(99999999999,1)",
                                "(0,1)\n(2,1)", "\xff", repeat('(', 10000), all_bytes()}) {
    expect_refused({"solve", "--grid", "1.1..", "--first-row", "1", "--order", order});
    expect_refused({"show", "--grid", "1.1..", "--order", order});
  }
}

}  // namespace
