#pragma once

#include "runtime/world.h"

namespace game {

// The buttons that send the player out of the game: the store's rating prompt, Facebook's
// share page and Twitter's status page (see services/sharing.h).
const rt::ObjectType& obj_rate();
const rt::ObjectType& obj_facebook();
const rt::ObjectType& obj_google();

}  // namespace game
