/*
 * Runs the solve and rules commands in-process, without starting the tool, and pins down their
 * status, output and error text. Each test passes its arguments through one helper, which picks
 * the command and collects both streams into strings. The solve tests give either a level number
 * or range, or a grid with its first row, and compare the JSON lines that come back. Bad input
 * must give status 2, nothing on the output stream and a single line of error text.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "levels/records.h"
#include "tools/levels/solver_commands.h"


namespace {

struct Outcome {
  int status;
  std::string out, err;
};

// The views point into args, which is taken by value and so outlives the command call.
Outcome run(std::vector<std::string> args, bool rules = false) {
  std::vector<std::string_view> views(args.begin(), args.end());
  std::ostringstream out, err;
  int status = rules ? levels_tool::rules_command(views, out, err)
                     : levels_tool::solve_command(views, out, err);
  return {status, out.str(), err.str()};
}

TEST(SolveCommand, LevelGivesFewestAndSequenceAsJsonLine) {
  Outcome r = run({"2"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "{\"level\":2,\"fewest\":1,\"sequence\":[[2,4]]}\n");
}

TEST(SolveCommand, GridWithOrderAndCandyNum) {
  Outcome r = run({"--grid", "12.21", "--first-row", "3", "--order", "(0,3) (4,3) (1,3) (3,3)"});
  EXPECT_EQ(r.status, 0) << r.err;
  // rfind with position 0 can match only at the very start, so this checks the prefix and leaves
  // the sequence that follows open.
  EXPECT_EQ(r.out.rfind("{\"level\":null,\"fewest\":2,", 0), 0u) << r.out;
  // Three taps on each, then one burst that the other takes: seven.
  r = run({"--grid", "4...4", "--first-row", "3", "--max", "6"});
  EXPECT_EQ(r.out, "{\"level\":null,\"fewest\":null,\"sequence\":[]}\n");
  r = run({"--grid", "4...4", "--first-row", "3", "--max", "7"});
  EXPECT_EQ(r.out.rfind("{\"level\":null,\"fewest\":7,", 0), 0u) << r.out;
  // With no candies to burst the board is won before any tap, so fewest is 0 and not null.
  r = run({"--grid", "4...4", "--first-row", "3", "--candy-num", "0"});
  EXPECT_EQ(r.out, "{\"level\":null,\"fewest\":0,\"sequence\":[]}\n");
}

TEST(SolveCommand, ProveNone) {
  Outcome r = run({"--grid", "12.21", "--first-row", "3", "--prove-none", "1"});
  EXPECT_EQ(r.out, "{\"level\":null,\"prove_none\":1,\"holds\":true}\n");
  // Level 2 falls to one tap, so the claim that no one-tap play wins is false; the grid above
  // needs two.
  r = run({"2", "--prove-none", "1"});
  EXPECT_EQ(r.out, "{\"level\":2,\"prove_none\":1,\"holds\":false}\n");
}

TEST(SolveCommand, ARangeGivesOneLinePerLevel) {
  Outcome r = run({"1-2"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "{\"level\":1,\"fewest\":1,\"sequence\":[[2,4]]}\n"
            "{\"level\":2,\"fewest\":1,\"sequence\":[[2,4]]}\n");
}

TEST(SolveCommand, BadInputIsOneLineAndStatusTwo) {
  // The grid cases each break one thing: no first row, a row of four cells, an order that names
  // (0,3) twice, and an order that names one of the four holders.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"abc"},
      {"0"},
      {"5-3"},
      {"601"},
      {"2", "--all"},
      {"--grid", "12.21"},
      {"--grid", "12.2", "--first-row", "3"},
      {"--grid", "12.21", "--first-row", "3", "--order", "(0,3) (0,3)"},
      {"--grid", "12.21", "--first-row", "3", "--order", "(0,3)"},
      {"2", "--max"},
      {"2", "--max", "x"},
      {"2", "--first-row", "1"},
      {"2", "--bogus"},
  };
  for (const auto& args : cases) {
    Outcome r = run(args);
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    EXPECT_EQ(r.status, 2) << joined;
    EXPECT_TRUE(r.out.empty()) << joined;
    ASSERT_FALSE(r.err.empty()) << joined;
    // The first line break must be the last character. The ASSERT above matters: on an empty
    // string size() - 1 wraps round to npos, which is also what find returns, and this check would
    // pass.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << joined;
  }
}

TEST(RulesCommand, PrintsTheConstants) {
  Outcome r = run({}, true);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("\"columns_x\":[52,147,242,340,434]"), std::string::npos);
  EXPECT_NE(r.out.find("\"contact_reach\":40"), std::string::npos);
  EXPECT_NE(r.out.find("\"right\":530"), std::string::npos);
  EXPECT_EQ(run({"extra"}, true).status, 2);
}

}  // namespace
