/*
 * Hands links to the system through SDL and asks for a rating in a blocking message box, whose
 * accept button leads back into open_url().
 */
#include "platform/sdl/sdl_links.h"

#include <SDL.h>

namespace sdl {

void SdlLinks::open_url(const std::string& url, const std::string& /*target*/) {
  // Every link opens in a new browser window or tab, which is what the browser does anyway.
  if (SDL_OpenURL(url.c_str()) != 0) SDL_Log("Link %s: %s", url.c_str(), SDL_GetError());
}

void SdlLinks::rating_prompt(const std::string& message, const std::string& accept,
                             const std::string& decline, const std::string& store_link) {
  if (!dialogs_) {
    SDL_Log("Rating prompt (not shown): %s", message.c_str());
    return;
  }
  // The first number after the flags is the id returned in `chosen`: Escape yields 0, Return
  // yields 1.
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, decline.c_str()},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, accept.c_str()},
  };
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, nullptr, "Toffelix", message.c_str(),
                               2, buttons, nullptr};
  // SDL also reports -1 when the box is closed without a button, so only an explicit accept opens
  // the store.
  int chosen = -1;
  if (SDL_ShowMessageBox(&box, &chosen) != 0) {
    SDL_Log("Rating prompt: %s", SDL_GetError());
    return;
  }
  if (chosen == 1) open_url(store_link, "_blank");
}

}  // namespace sdl
