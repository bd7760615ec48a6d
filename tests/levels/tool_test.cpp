/*
 * Runs the levels tool inside the test process and judges it by its exit status and the text it
 * writes. The command-line tests hand an argument list to run_tool, with two string streams in
 * place of the console, and look for fixed pieces of text in what comes out. The last test leaves
 * the command line aside: it copies the game's records, puts in one fault at a time and passes the
 * copy to verify_records. An unchanged copy goes through at the end as a control, so that a
 * failure can be put down to the fault.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

#include "levels/records.h"
#include "tools/levels/commands.h"
#include "tools/levels/verify/report.h"

namespace {

struct ToolRun {
  int status;
  std::string out, err;
};

// The arguments are the words after the program's name, held as views; the callers pass string
// literals, which outlive the call.
ToolRun run(std::vector<std::string_view> args) {
  std::ostringstream out, err;
  const int status = levels_tool::run_tool(args, out, err);
  return {status, out.str(), err.str()};
}

// Counts line ends, not lines: text after the last newline adds nothing, so a lone message without
// its newline counts as 0.
int lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

class BadCommandLine : public testing::TestWithParam<std::vector<std::string_view>> {};

TEST_P(BadCommandLine, GetsOneErrorLineAndStatusTwo) {
  const ToolRun r = run(GetParam());
  EXPECT_EQ(r.status, levels_tool::kExitBadInput);
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_EQ(lines(r.err), 1) << r.err;
  // rfind with position 0 can match only at the very start, so this is a prefix test; the same
  // words further on give npos.
  EXPECT_EQ(r.err.rfind("toffelix-levels: ", 0), 0u) << r.err;
}

// 602 and 0 lie just outside levels 1-601, and the twenty-digit number does not fit in 64 bits. Of
// the grids, 1111 is one cell short of a row of five, and the order (0,1) names one of the two
// pieces in 1.1.. and leaves out the other.
INSTANTIATE_TEST_SUITE_P(
    Tool, BadCommandLine,
    testing::Values(
        std::vector<std::string_view>{"frobnicate"}, std::vector<std::string_view>{"show"},
        std::vector<std::string_view>{"show", "abc"}, std::vector<std::string_view>{"show", "0"},
        std::vector<std::string_view>{"show", "602"}, std::vector<std::string_view>{"show", "-3"},
        std::vector<std::string_view>{"show", "12", "13"},
        std::vector<std::string_view>{"show", "99999999999999999999"},
        std::vector<std::string_view>{"show", "--grid"},
        std::vector<std::string_view>{"show", "--grid", "1111"},
        std::vector<std::string_view>{"show", "--grid", "11111", "--first-row", "7"},
        std::vector<std::string_view>{"show", "--grid", "1.1..", "--order", "(0,1)"},
        std::vector<std::string_view>{"show", "--grid", "11111", "--colour", "red"},
        std::vector<std::string_view>{"dump", "extra"},
        std::vector<std::string_view>{"verify", "--fast"},
        std::vector<std::string_view>{"generate", "--seed", "x"},
        std::vector<std::string_view>{"generate", "--seed", "-1"},
        std::vector<std::string_view>{"generate", "--seed"},
        std::vector<std::string_view>{"generate", "--pack", "cake"},
        std::vector<std::string_view>{"generate", "--threads", "0"},
        std::vector<std::string_view>{"generate", "--bogus"},
        std::vector<std::string_view>{"generate", "--levels-dir", "/nonexistent/levels"}));

TEST(Tool, DumpPrintsOneObjectPerLevel) {
  const ToolRun r = run({"dump"});
  EXPECT_EQ(r.status, 0);
  // Must stop the test on a wrong count: the fixed indexes below go up to all[600], past the end
  // of a shorter vector. Level n is at all[n - 1].
  ASSERT_EQ(lines(r.out), 601);
  std::istringstream in(r.out);
  std::string line;
  std::vector<std::string> all;
  while (std::getline(in, line)) all.push_back(line);
  EXPECT_EQ(all[0].rfind("{\"level\":1,\"candy_num\":1,\"touch\":3,\"locks_input\":true,"
                         "\"extras\":[{\"kind\":\"obj_maintutor\",\"x\":0,\"y\":0}],",
                         0),
            0u)
      << all[0];
  // The overlay's y is 800 minus the height of spr_tutorial1 (136 in the game's sprite table).
  EXPECT_NE(all[3].find("{\"kind\":\"tutorial1\",\"x\":0,\"y\":664}"), std::string::npos);
  // Level 3 in its own creation order.
  EXPECT_NE(all[2].find("\"pieces\":[{\"kind\":\"little_obj\",\"column\":0,\"row\":1},"
                        "{\"kind\":\"little_obj\",\"column\":2,\"row\":1}"),
            std::string::npos);
  // Level 13, a generated board: its counts and its 30 pieces.
  EXPECT_EQ(all[12].rfind("{\"level\":13,\"candy_num\":", 0), 0u) << all[12];
  // One brace opens the level and 30 open its pieces, which makes 31; an entry in extras would add
  // another, so the count also shows there is none.
  EXPECT_EQ(std::count(all[12].begin(), all[12].end(), '{'), 31) << all[12];
  EXPECT_EQ(all[600],
            "{\"level\":601,\"candy_num\":null,\"touch\":null,\"locks_input\":false,"
            "\"extras\":[{\"kind\":\"obj_sorry\",\"x\":0,\"y\":0}],\"pieces\":[]}");
}

TEST(Tool, ShowDrawsTheBoardAndNamesADeparture) {
  // Column order would run (0,1) (0,6) (2,1) (2,4) (2,6) (4,1) (4,6). Level 3 lays row 1 first,
  // then row 6, and (2,4) last, so the order has to be printed.
  const ToolRun r = run({"show", "3"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("  row 1  1.1.1\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("  row 4  ..1..\n"), std::string::npos);
  EXPECT_NE(r.out.find("candy_num 7, taps allowed (touch) 3"), std::string::npos);
  EXPECT_NE(r.out.find("departs from column order: (0,1) (2,1) (4,1) (0,6) (2,6) (4,6) (2,4)"),
            std::string::npos);
  // A grid given without --order counts as laid in column order, and --first-row sets the row
  // number that its first line is shown under.
  const ToolRun grid = run({"show", "--grid", "12.21", "--first-row", "3"});
  EXPECT_EQ(grid.status, 0);
  EXPECT_NE(grid.out.find("  row 3  12.21\n"), std::string::npos) << grid.out;
  EXPECT_NE(grid.out.find("creation order: column order"), std::string::npos);
}

TEST(Tool, VerifyPassesOnTheGamesRecords) {
  const ToolRun r = run({"verify"});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.find("FAIL"), std::string::npos) << r.out;
}

// A copy of the game's records with one fault put in, to show that verify reports it.
class DoctoredRecords {
 public:
  // The records are copied, so a fault stays inside this object. Levels for which find_record
  // gives null get no entry.
  DoctoredRecords() {
    for (int n = 1; n <= 601; ++n)
      if (const levels::LevelLayout* r = levels::find_record(n)) records_.emplace(n, *r);
  }
  // at() throws for a level without an entry, where the map's own operator[] would quietly add an
  // empty level and change what verify reads.
  levels::LevelLayout& operator[](int n) { return records_.at(n); }
  levels_tool::RecordSource source() const { return levels_tool::records_of(records_); }
  // The faults put in are none of the taps: with no fewest taps searched, the lines about taps
  // skip, and the run is quick.
  std::string verify(int& failures) const {
    std::ostringstream out;
    failures = levels_tool::verify_records(source(), levels_tool::SolvedLevels{}, out);
    return out.str();
  }

 private:
  std::map<int, levels::LevelLayout> records_;
};

TEST(Tool, VerifyReportsAFaultInTheRecords) {
  struct Fault {
    const char* expected_line;  // the start of the FAIL line
    std::function<void(DoctoredRecords&)> put_in;
  };
  // Each fault is the smallest change that breaks its statement. Level 261 has 18 holders but a
  // candy_num of 17, and the statement names that exception, so setting it to 18 makes the two
  // equal and must still fail. The swaps at levels 3 and 499 keep the same pieces and change only
  // their order.
  const std::vector<Fault> faults{
      {"FAIL levels 57 and 125 lay the same board", [](DoctoredRecords& d) { d[125].touch = 4; }},
      {"FAIL level 3: the stated creation order",
       [](DoctoredRecords& d) { std::swap(d[3].pieces[0], d[3].pieces[1]); }},
      {"FAIL candy_num equals the holders", [](DoctoredRecords& d) { d[261].candy_num = 18; }},
      {"FAIL levels 500-600 are levels 200-300 under the row turn",
       [](DoctoredRecords& d) { d[500].pieces[0].row = 1; }},
      {"FAIL levels 404-499 are levels 104-199 under the column mirror",
       [](DoctoredRecords& d) { std::swap(d[499].pieces[0], d[499].pieces[1]); }},
      {"FAIL no two pieces share a cell",
       [](DoctoredRecords& d) { d[12].pieces[1] = d[12].pieces[0]; }},
      {"FAIL only level 1 sets locks_input", [](DoctoredRecords& d) { d[2].locks_input = true; }},
      {"FAIL level 401: the first piece is medium_obj at (52,222)",
       [](DoctoredRecords& d) { d[401].pieces[0].kind = levels::PieceKind::big_obj; }},
      {"FAIL level 601: obj_sorry at (0,0)", [](DoctoredRecords& d) { d[601].touch = 3; }},
      {"FAIL touch lies in 4-11 and is never 10", [](DoctoredRecords& d) { d[308].touch = 10; }},
      {"FAIL level 181 is level 151",
       [](DoctoredRecords& d) { d[181].pieces[0].kind = levels::PieceKind::verybig_obj; }},
  };
  for (const Fault& f : faults) {
    // A fresh copy for each fault, so that an earlier one cannot cause the failure looked for
    // here.
    DoctoredRecords records;
    f.put_in(records);
    int failures = 0;
    const std::string out = records.verify(failures);
    // One fault may break several statements, so the exact number of failures is left open.
    EXPECT_GT(failures, 0) << f.expected_line;
    // The newline in front ties the match to the start of a report line.
    EXPECT_NE(out.find(std::string("\n") + f.expected_line), std::string::npos)
        << f.expected_line << "\n"
        << out;
  }
  DoctoredRecords untouched;
  // Starts at -1 so that the 0 expected below has to come from verify.
  int failures = -1;
  untouched.verify(failures);
  EXPECT_EQ(failures, 0);
}

}  // namespace
