#include "headless/script.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace headless {

namespace {

bool parse_number(const std::string& word, double& out) {
  const char* end = word.data() + word.size();
  auto [p, ec] = std::from_chars(word.data(), end, out);
  return ec == std::errc() && p == end;
}

}  // namespace

bool parse_script(const std::string& text, std::vector<ScriptLine>& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty() || w[0][0] == '#') continue;
    auto fail = [&](const std::string& why) {
      error = "script line " + std::to_string(number) + ": " + why;
      return false;
    };
    ScriptLine s{ScriptLine::Kind::wait};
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
      if (w.size() != 2 || !parse_number(w[1], n) || n < 0 || n > 1e7 ||
          n != static_cast<int>(n))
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
    out.push_back(std::move(s));
  }
  return true;
}

bool read_script_file(const std::string& file, std::vector<ScriptLine>& out, std::string& error,
                      std::size_t max_bytes) {
  std::error_code ec;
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
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (text.size() > max_bytes) {
      const bool whole_mib = max_bytes % (std::size_t{1} << 20) == 0;
      error = "script " + file + " is longer than " +
              (whole_mib ? std::to_string(max_bytes >> 20) + " MiB"
                         : std::to_string(max_bytes) + " bytes");
      return false;
    }
  }
  if (in.bad()) {
    error = "cannot read script " + file;
    return false;
  }
  return parse_script(text, out, error);
}

void run_script(Session& session, const std::vector<ScriptLine>& script,
                const std::function<void(const std::string&)>& screenshot) {
  for (const ScriptLine& s : script) {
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
      case ScriptLine::Kind::tap: session.tap(s.x, s.y); break;
      case ScriptLine::Kind::back: session.back(); break;
      case ScriptLine::Kind::wait: session.frames(s.frames); break;
      case ScriptLine::Kind::screenshot:
        if (screenshot) screenshot(s.file);
        break;
    }
  }
}

}  // namespace headless
