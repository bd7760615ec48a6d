#pragma once

#include <functional>
#include <string>
#include <vector>

#include "headless/session.h"

namespace headless {

// One line of an input script: press X Y | release X Y | tap X Y | back | wait N |
// screenshot FILE.
struct ScriptLine {
  enum class Kind { press, release, tap, back, wait, screenshot } kind;
  double x = 0, y = 0;
  int frames = 0;
  std::string file;
};

// Parses a whole script; blank lines and lines starting with '#' are skipped. On a malformed
// line it returns false and says which line and why in `error`.
bool parse_script(const std::string& text, std::vector<ScriptLine>& out, std::string& error);

// Plays a script on a started session. `screenshot` is called for screenshot lines (and may be
// empty when pictures cannot be made).
void run_script(Session& session, const std::vector<ScriptLine>& script,
                const std::function<void(const std::string&)>& screenshot);

}  // namespace headless
