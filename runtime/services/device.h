#pragma once

#include <string>

namespace rt {

enum class PhoneSystem { android, ios, desktop };

// Facts the game asks of the device.
struct DeviceFacts {
  PhoneSystem system = PhoneSystem::desktop;
  std::string language = "en";  // language code, the section name of the translation file
  bool network_connected = false;
  int display_width = 480, display_height = 800;  // the interface size the platform reports
};

const char* to_string(PhoneSystem s);
// false when the text names no system.
bool parse_phone_system(const std::string& text, PhoneSystem& out);

}  // namespace rt
