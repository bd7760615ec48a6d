/*
 * Converts between PhoneSystem values and their lower-case names.
 */
#include "runtime/services/device.h"

namespace rt {

const char* to_string(PhoneSystem s) {
  switch (s) {
    case PhoneSystem::android: return "android";
    case PhoneSystem::ios: return "ios";
    case PhoneSystem::desktop: return "desktop";
  }
  // Reached only by a value that matches no enumerator, such as one made by a cast.
  return "desktop";
}

// Matching is case-sensitive, and out keeps its old value on failure.
bool parse_phone_system(const std::string& text, PhoneSystem& out) {
  if (text == "android") out = PhoneSystem::android;
  else if (text == "ios") out = PhoneSystem::ios;
  else if (text == "desktop") out = PhoneSystem::desktop;
  else return false;
  return true;
}

}  // namespace rt
