#pragma once

#include <string>

#include "runtime/services/links.h"

namespace sdl {

// Links open in the system's browser (SDL_OpenURL, which returns at once and cannot tell whether
// a browser came up). The rating prompt is a message box with the two buttons; accepting opens
// the store link. A message box waits for the player, so runs without a player (headless,
// tests) make `dialogs` false: the prompt is then only logged and counts as declined.
class SdlLinks final : public rt::Links {
 public:
  explicit SdlLinks(bool dialogs) : dialogs_(dialogs) {}

  void open_url(const std::string& url, const std::string& target) override;
  void rating_prompt(const std::string& message, const std::string& accept,
                     const std::string& decline, const std::string& store_link) override;

 private:
  bool dialogs_;
};

}  // namespace sdl
