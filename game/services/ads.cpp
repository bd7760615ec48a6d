/*
 * Starts the advertising and analytics services at launch and decides when a win or fail shows an
 * interstitial. The start-up controller calls `init` before it resets the globals and carries
 * `bannerId` across that reset.
 */
#include "game/services/ads.h"

namespace game {

void init(Game& game) {
  Services& sv = game.services;
  const bool ios = sv.device.system == rt::PhoneSystem::ios;
  if (sv.on_phone()) {
    const SystemSettings& s = sv.system_settings();
    sv.ad_b->start(s.ad_b_app_id, s.ad_b_app_signature);
  }
  sv.ad_b->cache_interstitial();
  sv.ad_b->cache_more_apps();
  sv.ad_b->cache_rewarded_video();
  const SystemSettings& s = sv.system_settings();  // iOS on iOS, Android's everywhere else
  sv.ad_a->start(s.ad_a_interstitial_unit);
  game.global.bannerId = s.ad_a_banner_unit;
  if (!ios) sv.analytics->event("reklam3", game.global.bannerId);
}

void anal(Game& game) {
  game.services.analytics->start(game.services.system_settings().analytics_tracking_id, false);
}

void full(rt::World& world) {
  Game& game = ctx(world);
  // Levels 1 to 5 return before any random draw, so they leave the world's random sequence
  // untouched.
  if (game.global.level_num <= 5) return;
  if (world.random().range(0, 2) != 1) return;
  if (world.random().range(0, 1) == 0)
    game.services.ad_b->show_interstitial();
  else
    game.services.ad_a->show_interstitial();
}

void adload() {}

}  // namespace game
