// The headless script: its lines, the joined form that queues several input actions before one
// frame, and the errors that name the line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless/script.h"

namespace {

using headless::ScriptLine;
using K = rt::InputEvent::Kind;

// The part of an rt::InputEvent that these tests compare. The defaulted comparison takes the
// doubles exactly, with no tolerance, so expected coordinates should be values such as 1.5 that a
// double holds exactly.
struct Event {
  K kind;
  double x, y;
  bool operator==(const Event&) const = default;
};

std::vector<Event> events_of(const ScriptLine& line) {
  std::vector<Event> out;
  for (const rt::InputEvent& e : line.events) out.push_back({e.kind, e.x, e.y});
  return out;
}

TEST(Script, AJoinedLineQueuesItsActionsInTheirOrder) {
  struct Case {
    const char* line;
    std::vector<Event> events;
  } cases[] = {
      {"press 340 413 ; release 340 413 ; press 147 510 ; release 147 510",
       {{K::press, 340, 413},
        {K::release, 340, 413},
        {K::press, 147, 510},
        {K::release, 147, 510}}},
      {"tap 1 2 ; tap 3 4",
       {{K::press, 1, 2}, {K::release, 1, 2}, {K::press, 3, 4}, {K::release, 3, 4}}},
      {"release 5 6 ; back", {{K::release, 5, 6}, {K::back_down, 0, 0}, {K::back_up, 0, 0}}},
      {"  press 1.5 2   ;   release 1.5 2  ", {{K::press, 1.5, 2}, {K::release, 1.5, 2}}},
  };
  for (const Case& c : cases) {
    std::vector<ScriptLine> script;
    std::string error;
    // This stops the test on failure, and so does the size check below, because script[0] must
    // exist before it is read.
    ASSERT_TRUE(headless::parse_script(c.line, script, error)) << c.line << ": " << error;
    ASSERT_EQ(script.size(), 1u) << c.line;
    // The kind is queued whichever commands were joined; the commands survive only as events. "tap
    // 1 2 ; tap 3 4" becomes four events, and back becomes a down and an up at 0, 0.
    EXPECT_EQ(script[0].kind, ScriptLine::Kind::queued) << c.line;
    EXPECT_EQ(events_of(script[0]), c.events) << c.line;
  }
}

TEST(Script, ALineOfOneCommandKeepsItsOwnMeaning) {
  std::vector<ScriptLine> script;
  std::string error;
  // Four lines give two entries: the comment is dropped whole, its " ; " included, and the blank
  // line adds nothing. The semicolon in a;b.png has no spaces around it and stays in the file
  // name.
  ASSERT_TRUE(headless::parse_script("# a comment ; press 1 2\n\ntap 1 2\nscreenshot a;b.png\n",
                                     script, error))
      << error;
  ASSERT_EQ(script.size(), 2u);
  EXPECT_EQ(script[0].kind, ScriptLine::Kind::tap);
  EXPECT_EQ(script[1].kind, ScriptLine::Kind::screenshot);
  EXPECT_EQ(script[1].file, "a;b.png");
}

// Editors on phones and on Windows may start a text file with a byte-order mark.
TEST(Script, AByteOrderMarkAtTheStartIsSkipped) {
  // The mark stands before a command, a comment and a blank line in turn; the last text also ends
  // its lines with \r\n. A hex escape takes in every hex digit after it, so a text that begins
  // with "back" would need its literal split after \xBF.
  for (const char* text : {"\xEF\xBB\xBFtap 1 2\nback\n", "\xEF\xBB\xBF# notes\ntap 1 2\nback\n",
                           "\xEF\xBB\xBF\ntap 1 2\r\nback\r\n"}) {
    std::vector<ScriptLine> script;
    std::string error;
    ASSERT_TRUE(headless::parse_script(text, script, error)) << error;
    ASSERT_EQ(script.size(), 2u);
    EXPECT_EQ(script[0].kind, ScriptLine::Kind::tap);
    EXPECT_EQ(script[0].x, 1);
    EXPECT_EQ(script[1].kind, ScriptLine::Kind::back);
  }
}

TEST(Script, AMalformedLineIsRefusedByItsNumber) {
  const char* bad[] = {
      "press 1 2 ; wait 3",        "screenshot x.png ; tap 1 2", "press 1 2 ;",      "; press 1 2",
      "press 1 2 ; ; release 1 2", "press 1 ; release 1 2",      "press 1 2 ; jump",
      "tap nan 5",                 "press 1 inf",                "release -inf 2",   "tap 1e400 2",
      "tap 3 -1e400 ; back",       "wait nan",                   "wait inf",         "wait -inf",
      "\xEF\xBB\xBFtap 1 2",  // a byte-order mark counts only at the start of the script
  };
  for (const char* line : bad) {
    std::vector<ScriptLine> script;
    std::string error;
    EXPECT_FALSE(headless::parse_script(std::string("wait 1\n") + line + "\n", script, error))
        << line;
    EXPECT_EQ(error.rfind("script line 2: ", 0), 0u) << line << ": " << error;
  }
}

}  // namespace
