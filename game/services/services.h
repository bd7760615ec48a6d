#pragma once

#include "runtime/services/ads.h"
#include "runtime/services/analytics.h"
#include "runtime/services/clock.h"
#include "runtime/services/debug_log.h"
#include "runtime/services/device.h"
#include "runtime/services/game_services.h"
#include "runtime/services/links.h"
#include "runtime/services/notifications.h"
#include "runtime/sound.h"
#include "game/services/settings.h"

namespace rt {
class FileStore;
}

namespace game {

// The device services the game calls, every one behind an interface of the runtime. The owner
// (the front end, a test) keeps the implementations alive for the whole run.
struct Services {
  rt::Sound* sound = nullptr;
  rt::AdNetworkA* ad_a = nullptr;
  rt::AdNetworkB* ad_b = nullptr;
  rt::Analytics* analytics = nullptr;
  rt::GameServices* game_services = nullptr;
  rt::Notifications* notifications = nullptr;
  rt::Links* links = nullptr;
  rt::Clock* clock = nullptr;
  rt::DebugLog* log = nullptr;
  rt::FileStore* files = nullptr;   // the storage folder: the two saved files
  rt::FileStore* bundle = nullptr;  // the game's own read-only files (Languages.ini)
  rt::DeviceFacts device;
  const Settings* settings = &build_settings();

  // The identifiers of the running system: iOS takes the iOS set, every other system Android's.
  const SystemSettings& system_settings() const {
    return device.system == rt::PhoneSystem::ios ? settings->ios : settings->android;
  }
  bool on_phone() const { return device.system != rt::PhoneSystem::desktop; }
};

}  // namespace game
