#pragma once

#include <string>
#include <string_view>

namespace levels_tool {

// Input echoed in an error line: at most `limit` bytes of it, each control byte and each byte of
// a non-ASCII character shown as '?', and "..." where it was cut. An error stays one short, plain
// line whatever the command line held: no newline splits it, no escape sequence reaches the
// terminal, and an argument of thousands of characters is not printed back whole.
inline std::string shown_text(std::string_view text, std::size_t limit = 40) {
  std::string out(text.substr(0, limit));
  for (char& ch : out)
    if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) >= 0x7f) ch = '?';
  if (text.size() > limit) out += "...";
  return out;
}

}  // namespace levels_tool
