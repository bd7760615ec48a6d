#pragma once

#include <string>

namespace sdl {

// The two-letter code of the player's first preferred language ("en", "hu", ...), from the
// system's locale settings; "en" when the system names none.
std::string device_language();

}  // namespace sdl
