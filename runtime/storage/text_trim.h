#pragma once

#include <string_view>

namespace rt {

// Blanks are spaces and tabs (and the rarer vertical tab and form feed). Line breaks are not
// blanks: the readers split lines first.
inline bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

inline std::string_view trim_blanks(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace rt
