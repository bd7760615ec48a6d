/*
 * Copies the first locale's language out of SDL's list before freeing it, then lowercases it.
 */
#include "platform/sdl/device_language.h"

#include <SDL.h>

#include <cctype>

namespace sdl {

std::string device_language() {
  std::string code;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) code = locales[0].language;
    SDL_free(locales);
  }
  // A plain char may be negative, which tolower does not accept.
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return code.empty() ? "en" : code;
}

}  // namespace sdl
