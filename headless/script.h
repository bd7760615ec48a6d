#pragma once

#include <cstddef>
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

// Parses a whole script; blank lines and lines starting with '#' are skipped, and so is a UTF-8
// byte-order mark at its start. Numbers are finite decimal numbers. On a malformed line it
// returns false and says which line and why in `error`.
bool parse_script(const std::string& text, std::vector<ScriptLine>& out, std::string& error);

// A script holds a few lines for each tap, so one of many megabytes is not a script at all; a
// device such as /dev/zero, or a disk image named by mistake, must not be read into memory.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{64} << 20;

// Reads and parses a script file. A folder, a file that cannot be read and a file longer than
// `max_bytes` (noticed while reading, so no more than that is ever read) are refused with a
// reason in `error`, as a malformed line is.
bool read_script_file(const std::string& file, std::vector<ScriptLine>& out, std::string& error,
                      std::size_t max_bytes = kMaxScriptBytes);

// Plays a script on a started session. `screenshot` is called for screenshot lines (and may be
// empty when pictures cannot be made).
void run_script(Session& session, const std::vector<ScriptLine>& script,
                const std::function<void(const std::string&)>& screenshot);

}  // namespace headless
