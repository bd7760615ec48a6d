/*
 * Turns the text of an input script into a list of steps and plays them on a session. Reading a
 * file ends in the same parser that takes text: it cuts each line into words, groups them into
 * commands at each lone ";", and checks each command. A single command becomes a step of its own
 * kind, while joined ones become one step holding input events. Parsing stops at the first
 * malformed line, with the steps before it already in the output list.
 */
#include "headless/script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

namespace headless {

namespace {

// A finite number: "nan" and "inf", which the number reader also accepts, name no place and no
// count of frames.
bool parse_number(const std::string& word, double& out) {
  const char* end = word.data() + word.size();
  auto [p, ec] = std::from_chars(word.data(), end, out);
  // The whole word must be used up: "12px" reads as 12 but stops at the "p", so it is refused.
  return ec == std::errc() && p == end && std::isfinite(out);
}

// The UTF-8 byte-order mark that some editors write at the start of a text file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One command of a line, its words from `w`; on a malformed one, says why in `why`.
std::optional<ScriptLine> parse_command(const std::vector<std::string>& w, std::string& why) {
  ScriptLine s{ScriptLine::Kind::wait};
  // A ";" at the end of a line, or two in a row, leaves a command without words: "back ;" gives
  // "back" and an empty one. The test has to come before w[0] is read.
  if (w.empty()) {
    why = "an empty action between ' ; '";
    return std::nullopt;
  }
  auto fail = [&](const std::string& reason) {
    why = reason;
    return std::nullopt;
  };
  if (w[0] == "press" || w[0] == "release" || w[0] == "tap") {
    if (w.size() != 3 || !parse_number(w[1], s.x) || !parse_number(w[2], s.y))
      return fail("expected '" + w[0] + " X Y'");
    s.kind = w[0] == "press"     ? ScriptLine::Kind::press
             : w[0] == "release" ? ScriptLine::Kind::release
                                 : ScriptLine::Kind::tap;
  } else if (w[0] == "back") {
    if (w.size() != 1) return fail("expected 'back'");
    s.kind = ScriptLine::Kind::back;
  } else if (w[0] == "wait") {
    double n = 0;
    // The range is tested before the cast, since converting a double too large for an int is
    // undefined. The last test refuses fractions: 2.5 becomes 2 and differs.
    if (w.size() != 2 || !parse_number(w[1], n) || n < 0 || n > 1e7 || n != static_cast<int>(n))
      return fail("expected 'wait N' with a whole number of frames");
    s.kind = ScriptLine::Kind::wait;
    s.frames = static_cast<int>(n);
  } else if (w[0] == "screenshot") {
    if (w.size() != 2) return fail("expected 'screenshot FILE'");
    s.kind = ScriptLine::Kind::screenshot;
    s.file = w[1];
  } else {
    return fail("unknown command '" + w[0] + "'");
  }
  return s;
}

// The input events that an action of a joined line queues; false for one that is no input.
bool queue_events(const ScriptLine& action, std::vector<rt::InputEvent>& events) {
  using K = rt::InputEvent::Kind;
  switch (action.kind) {
    case ScriptLine::Kind::press:
      events.push_back({K::press, action.x, action.y});
      return true;
    case ScriptLine::Kind::release:
      events.push_back({K::release, action.x, action.y});
      return true;
    case ScriptLine::Kind::tap:
      events.push_back({K::press, action.x, action.y});
      events.push_back({K::release, action.x, action.y});
      return true;
    case ScriptLine::Kind::back:
      events.push_back({K::back_down});
      events.push_back({K::back_up});
      return true;
    default:
      return false;
  }
}

}  // namespace

bool parse_script(const std::string& text, std::vector<ScriptLine>& out, std::string& error) {
  std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size())
                                                         : text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::istringstream in_line(line);
    std::vector<std::string> words;
    for (std::string word; in_line >> word;) words.push_back(word);
    if (words.empty() || words[0][0] == '#') continue;
    // The line's commands, split at each ";" standing as a word of its own.
    std::vector<std::vector<std::string>> commands(1);
    for (const std::string& word : words) {
      if (word == ";")
        commands.emplace_back();
      else
        commands.back().push_back(word);
    }
    auto fail = [&](const std::string& why) {
      error = "script line " + std::to_string(number) + ": " + why;
      return false;
    };
    std::string why;
    // A lone command keeps its own kind, so a lone tap takes two frames when played, while a tap
    // joined with others has its press and release queued for one.
    if (commands.size() == 1) {
      auto s = parse_command(commands[0], why);
      if (!s) return fail(why);
      out.push_back(std::move(*s));
      continue;
    }
    ScriptLine joined{ScriptLine::Kind::queued};
    for (const auto& command : commands) {
      auto s = parse_command(command, why);
      if (!s) return fail(why);
      if (!queue_events(*s, joined.events))
        return fail("only press, release, tap and back can be joined by ' ; '");
    }
    out.push_back(std::move(joined));
  }
  return true;
}

bool read_script_file(const std::string& file, std::vector<ScriptLine>& out, std::string& error,
                      std::size_t max_bytes) {
  std::error_code ec;
  // Tested first because some systems let a folder be opened as a file and fail only at the read.
  // With `ec` the test does not throw; an error counts as no folder, and the opening below
  // decides.
  if (std::filesystem::is_directory(file, ec)) {
    error = "script " + file + " is a folder";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read script " + file;
    return false;
  }
  std::string text;
  char chunk[1 << 16];
  while (in) {
    in.read(chunk, sizeof chunk);
    // The last read usually comes up short and sets the stream's fail state, yet its bytes count,
    // so gcount() and not the chunk size says how many to keep.
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (text.size() > max_bytes) {
      const bool whole_mib = max_bytes % (std::size_t{1} << 20) == 0;
      error = "script " + file + " is longer than " +
              (whole_mib ? std::to_string(max_bytes >> 20) + " MiB"
                         : std::to_string(max_bytes) + " bytes");
      return false;
    }
  }
  // A read error ends the loop just as the end of the file does; bad() tells them apart, so a
  // script cut short by an error is not parsed.
  if (in.bad()) {
    error = "cannot read script " + file;
    return false;
  }
  return parse_script(text, out, error);
}

void run_script(Session& session, const std::vector<ScriptLine>& script,
                const std::function<void(const std::string&)>& screenshot) {
  for (const ScriptLine& s : script) {
    // Tested before each step, so a screenshot line after the game's end is not carried out
    // either.
    if (session.world().game_ended()) return;
    switch (s.kind) {
      case ScriptLine::Kind::press:
        session.press(s.x, s.y);
        session.frames(1);
        break;
      case ScriptLine::Kind::release:
        session.release(s.x, s.y);
        session.frames(1);
        break;
      case ScriptLine::Kind::tap:
        session.tap(s.x, s.y);
        break;
      case ScriptLine::Kind::back:
        session.back();
        break;
      case ScriptLine::Kind::wait:
        session.frames(s.frames);
        break;
      case ScriptLine::Kind::screenshot:
        if (screenshot) screenshot(s.file);
        break;
      case ScriptLine::Kind::queued:
        for (const rt::InputEvent& e : s.events) session.world().queue_input(e);
        session.frames(1);
        break;
    }
  }
}

}  // namespace headless
