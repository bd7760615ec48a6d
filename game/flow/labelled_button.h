#pragma once

#include "runtime/world.h"

namespace game {

// A button whose picture carries no words: it is drawn with its word label centred on it, in
// font0 and the menus' ink, and takes taps over its whole picture. The caller adds the tap
// handler.
rt::ObjectType labelled_button(const char* name, const char* sprite, const char* label);

}  // namespace game
