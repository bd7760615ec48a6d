#pragma once

#include <functional>
#include <string>
#include <vector>

#include "headless/session.h"
#include "runtime/input.h"

namespace headless {

// One line of an input script: press X Y | release X Y | tap X Y | back | wait N |
// screenshot FILE, or several input actions joined by " ; ", which are queued together before
// one frame runs (`queued`: a tap there is its press and its release, a back its key down and
// up).
struct ScriptLine {
  enum class Kind { press, release, tap, back, wait, screenshot, queued } kind;
  double x = 0, y = 0;
  int frames = 0;
  std::string file;
  std::vector<rt::InputEvent> events;  // of a queued line, in the order written
};

// Parses a whole script; blank lines and lines starting with '#' are skipped. On a malformed
// line it returns false and says which line and why in `error`.
bool parse_script(const std::string& text, std::vector<ScriptLine>& out, std::string& error);

// Plays a script on a started session. `screenshot` is called for screenshot lines (and may be
// empty when pictures cannot be made).
void run_script(Session& session, const std::vector<ScriptLine>& script,
                const std::function<void(const std::string&)>& screenshot);

}  // namespace headless
