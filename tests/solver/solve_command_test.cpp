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

TEST(SolveCommand, ReachChangesTheFewest) {
  // The fewest of this board is 4 at the game's reach and 5 at 18 (see reach_test.cpp).
  Outcome r = run({"--grid", "...../....2/22114/.321.", "--first-row", "1", "--reach", "18"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("{\"level\":null,\"fewest\":5,", 0), 0u) << r.out;
  r = run({"--grid", "...../....2/22114/.321.", "--first-row", "1", "--reach", "18", "--prove-none",
           "4"});
  EXPECT_EQ(r.out, "{\"level\":null,\"prove_none\":4,\"holds\":true}\n");
}

TEST(SolveCommand, BandGivesEachClassOfReaches) {
  // Two little holders 95 pixels apart: the classes change where the reach ends in 5.
  Outcome r = run(
      {"--grid", "11...", "--first-row", "3", "--band", "18-30", "--touch", "2", "--fewest-each"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "{\"level\":null,\"band\":[18,30],\"touch\":2,\"won\":true,"
            "\"classes\":[[18,25,1],[26,30,1]],\"min\":1,\"max\":1}\n");
  r = run({"--grid", "11...", "--first-row", "3", "--band", "18-30", "--touch", "2", "--at-least",
           "2"});
  EXPECT_EQ(r.out,
            "{\"level\":null,\"band\":[18,30],\"touch\":2,\"won\":true,"
            "\"classes\":[[18,25,1],[26,30,1]],\"at_least\":2,\"holds\":false}\n");
  // With too few taps at some reaches the band is lost there.
  r = run(
      {"--grid", "...../....2/22114/.321.", "--first-row", "1", "--band", "18-20", "--touch", "4"});
  EXPECT_EQ(r.out,
            "{\"level\":null,\"band\":[18,20],\"touch\":4,\"won\":false,"
            "\"classes\":[[18,18,null],[19,20,4]]}\n");
}

TEST(SolveCommand, LevelsSideBySideGiveTheSameLinesAsOneByOne) {
  Outcome many = run({"1-12", "--threads", "4"});
  Outcome one = run({"1-12", "--threads", "1"});
  EXPECT_EQ(many.status, 0) << many.err;
  EXPECT_FALSE(many.out.empty());
  EXPECT_EQ(many.out, one.out);
}

TEST(SolveCommand, BadInputIsOneLineAndStatusTwo) {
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
      {"2", "--reach", "5"},
      {"2", "--reach", "93"},
      {"2", "--reach", "x"},
      {"2", "--band", "5"},
      {"2", "--band", "30,38,46"},
      {"2", "--band", "40/"},
      {"2", "--band", "shapes", "--reach", "30"},
      {"2", "--reach", "30,40"},
      {"2", "--reach", "30,40,50,60,70"},
      {"2", "--reach", "30,,40,50"},
      {"2", "--reach", "6,92,40,40"},
      {"2", "--reach"},
      {"2", "--band", "30-20"},
      {"2", "--band", "5-30"},
      {"2", "--band", "18-67", "--reach", "30"},
      {"2", "--band", "18-67", "--prove-none", "3"},
      {"2", "--fewest-each"},
      {"2", "--at-least", "2"},
      {"2", "--band", "18-67", "--at-least", "0"},
      {"2", "--touch", "3"},
      {"--grid", "11...", "--first-row", "3", "--band", "18-67"},
      {"2", "--threads", "0"},
  };
  for (const auto& args : cases) {
    Outcome r = run(args);
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    EXPECT_EQ(r.status, 2) << joined;
    EXPECT_TRUE(r.out.empty()) << joined;
    ASSERT_FALSE(r.err.empty()) << joined;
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
  r = run({"--reach", "67"}, true);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("\"contact_reach\":67"), std::string::npos);
  r = run({"--reach", "30,38,46,54"}, true);
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("\"contact_reach\":[30,38,46,54]"), std::string::npos);
  for (std::vector<std::string> bad :
       {std::vector<std::string>{"--reach"}, {"--reach", "93"}, {"--reach", "18", "x"},
        {"--reach", "30,38,46"}, {"--reach", "30,38,46,x"}, {"--reach", "6,92,40,40"}}) {
    Outcome b = run(bad, true);
    EXPECT_EQ(b.status, 2) << bad.back();
    EXPECT_EQ(b.err.find('\n'), b.err.size() - 1) << bad.back();
  }
}

// A band of shapes: the named set judged class by class, a per-size shape a class of its own.
TEST(SolveCommand, BandOfShapesNamesEachPerSizeShape) {
  Outcome r = run({"2", "--band", "shapes"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("{\"level\":2,\"band\":\"shapes\",\"touch\":3,\"won\":true,", 0), 0u)
      << r.out;
  EXPECT_NE(r.out.find("[\"30,38,46,54\",1]"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("[\"67,18,67,18\",1]"), std::string::npos) << r.out;
  r = run({"2", "--band", "40/18,67,18,67"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"classes\":[[40,40,1],[\"18,67,18,67\",1]]"), std::string::npos) << r.out;
}

}  // namespace
