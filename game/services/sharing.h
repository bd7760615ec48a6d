#pragma once

#include <string>

#include "game/game.h"

namespace game {

// The share pages and the rating prompt. Every call opens something outside the game and hears
// nothing back; none tests the network first.

// Facebook's share page for `link`, in a new browser window.
void SHARE_Facebook(Game& game, const std::string& link);
// Twitter's status page with "The best game: " and the store page link, in a new browser window.
void SHARE_Twitter(Game& game);
// The store's rating prompt with the running system's store page: iOS and Android only.
void show_rating_prompt(Game& game);

// A share link: address, path, then "?key=value". The value goes in as it is: the values the
// game sends are its own fixed texts, joined the way the share pages have always received them.
std::string share_link(const std::string& address, const std::string& path, const std::string& key,
                       const std::string& value);

}  // namespace game
