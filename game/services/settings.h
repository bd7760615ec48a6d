#pragma once

#include <string>

namespace game {

// One phone system's identifiers at the advertising networks, the analytics service and the
// store's game services.
struct SystemSettings {
  std::string ad_a_interstitial_unit;
  std::string ad_a_banner_unit;
  std::string ad_b_app_id;         // 24 lower-case hexadecimal digits
  std::string ad_b_app_signature;  // 40 lower-case hexadecimal digits
  std::string analytics_tracking_id;
  // Achievements with one identifier per system.
  std::string ach_win10, ach_win20, ach_win30, ach_fail5, ach_fail10;
  std::string ach_level101, ach_level201, ach_level301, ach_level401, ach_level501, ach_level601;
  std::string ach_first_tap;
  // Leaderboards, in the order `save` posts them; empty where the system has no such board.
  std::string lb_level, lb_points, lb_failrecord, lb_winrecord, lb_muffin, lb_biscuit, lb_pie,
      lb_popcorn, lb_choco, lb_icecream, lb_combo;
  std::string store_link;  // the rating prompt's store page
};

// The settings of the build: every account identifier and link in one place.
struct Settings {
  SystemSettings android, ios;
  // Shared by both systems.
  std::string ach_pack_without_skips[6];  // Muffin, Biscuit, Pie, Popcorn, Choco, Ice cream
  std::string lb_star_total;
  std::string share_store_link;  // the store page link the share buttons send
  std::string facebook_address;  // scheme and host of the share pages
  std::string twitter_address;
};

// The build's settings (services/build_settings.cpp).
const Settings& build_settings();

}  // namespace game
