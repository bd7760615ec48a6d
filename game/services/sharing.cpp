/*
 * Builds the share links and hands them, or the rating prompt, to the links service.
 */
#include "game/services/sharing.h"

namespace game {

namespace {

inline constexpr const char* kNewWindow = "_blank";

}  // namespace

std::string share_link(const std::string& address, const std::string& path, const std::string& key,
                       const std::string& value) {
  // Address "A", path "/p", key "u" and value "v" give "A/p?u=v". Nothing is escaped, so a value
  // containing "&" or "#" would change the meaning of the link.
  return address + path + "?" + key + "=" + value;
}

void SHARE_Facebook(Game& game, const std::string& link) {
  const Settings& s = *game.services.settings;
  game.services.links->open_url(share_link(s.facebook_address, "/sharer/sharer.php", "u", link),
                                kNewWindow);
}

void SHARE_Twitter(Game& game) {
  const Settings& s = *game.services.settings;
  game.services.links->open_url(
      share_link(s.twitter_address, "/home", "status", "The best game: " + s.share_store_link),
      kNewWindow);
}

void show_rating_prompt(Game& game) {
  const Services& sv = game.services;
  // On the desktop the call returns without showing anything.
  if (!sv.on_phone()) return;
  sv.links->rating_prompt("Thanks for playing with Toffelix. Why don't you rate it?", "Okay",
                          "Not now", sv.system_settings().store_link);
}

}  // namespace game
