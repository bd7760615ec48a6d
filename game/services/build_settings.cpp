/*
 * Builds the one settings object that the services read their identifiers from. It holds one set
 * for Android, one for iOS and a few values common to both. `Services` points at it by default,
 * and its `system_settings` picks the set that fits the running system.
 */
#include "game/services/settings.h"

namespace game {

// The one table of account identifiers. Release builds replace these values with the accounts
// of the published game; the desktop stand-ins accept any text.
const Settings& build_settings() {
  // Built on the first call and kept until the program ends, so callers may hold the reference, or
  // references to its strings, without copying.
  static const Settings settings = [] {
    Settings s;
    // Designated initializers must keep the order in which `SystemSettings` declares its members.
    // A member left out would be an empty string without any error.
    s.android = SystemSettings{
        .ad_a_interstitial_unit = "ca-app-pub-0000000000000000/1000000001",
        .ad_a_banner_unit = "ca-app-pub-0000000000000000/1000000002",
        .ad_b_app_id = "0123456789abcdef01234567",
        .ad_b_app_signature = "0123456789abcdef0123456789abcdef01234567",
        .analytics_tracking_id = "UA-00000000-1",
        .ach_win10 = "android.win10",
        .ach_win20 = "android.win20",
        .ach_win30 = "android.win30",
        .ach_fail5 = "android.fail5",
        .ach_fail10 = "android.fail10",
        .ach_level101 = "android.level101",
        .ach_level201 = "android.level201",
        .ach_level301 = "android.level301",
        .ach_level401 = "android.level401",
        .ach_level501 = "android.level501",
        .ach_level601 = "android.level601",
        .ach_first_tap = "android.first_tap",
        .lb_level = "android.board.level",
        .lb_points = "android.board.points",
        .lb_failrecord = "android.board.failrecord",
        .lb_winrecord = "android.board.winrecord",
        .lb_muffin = "android.board.muffin",
        .lb_biscuit = "android.board.biscuit",
        .lb_pie = "android.board.pie",
        .lb_popcorn = "android.board.popcorn",
        .lb_choco = "android.board.choco",
        .lb_icecream = "android.board.icecream",
        .lb_combo = "android.board.combo",
        .store_link = "https://play.google.com/store/apps/details?id=com.toffelix.game",
    };
    // The empty entries have a meaning: the achievement and leaderboard posts skip them. With
    // `lb_choco` and `lb_icecream` empty, nine of the eleven boards are posted on iOS.
    s.ios = SystemSettings{
        .ad_a_interstitial_unit = "ca-app-pub-0000000000000000/2000000001",
        .ad_a_banner_unit = "ca-app-pub-0000000000000000/2000000002",
        .ad_b_app_id = "fedcba9876543210fedcba98",
        .ad_b_app_signature = "fedcba9876543210fedcba9876543210fedcba98",
        .analytics_tracking_id = "UA-00000000-2",
        .ach_win10 = "10000001",
        .ach_win20 = "10000002",
        .ach_win30 = "10000003",
        .ach_fail5 = "10000004",
        .ach_fail10 = "10000005",
        .ach_level101 = "10000006",
        .ach_level201 = "10000007",
        .ach_level301 = "10000008",
        .ach_level401 = "10000009",
        .ach_level501 = "",
        .ach_level601 = "",
        .ach_first_tap = "10000010",
        .lb_level = "tz_level",
        .lb_points = "tz_score",
        .lb_failrecord = "tz_fail",
        .lb_winrecord = "tz_wins",
        .lb_muffin = "tz_muffinpack",
        .lb_biscuit = "tz_biscuit",
        .lb_pie = "tz_pie",
        .lb_popcorn = "tz_popcorn",
        .lb_choco = "",
        .lb_icecream = "",
        .lb_combo = "tz_combo",
        .store_link = "https://apps.apple.com/app/id0000000000",
    };
    // The index is the finished pack's number, (level - 1) / 100 - 1: reaching level 301 uses
    // entry 2, the pie pack.
    s.ach_pack_without_skips[0] = "pack.muffin.noskip";
    s.ach_pack_without_skips[1] = "pack.biscuit.noskip";
    s.ach_pack_without_skips[2] = "pack.pie.noskip";
    s.ach_pack_without_skips[3] = "pack.popcorn.noskip";
    s.ach_pack_without_skips[4] = "pack.choco.noskip";
    s.ach_pack_without_skips[5] = "pack.icecream.noskip";
    s.lb_star_total = "board.star_total";
    // Copied from the Android set, so this must stay after that set is filled; earlier it would
    // copy an empty string. The share buttons therefore send the Android page on iOS too.
    s.share_store_link = s.android.store_link;
    // No slash at the end, because the paths joined to these addresses begin with one.
    s.facebook_address = "https://www.facebook.com";
    s.twitter_address = "https://twitter.com";
    return s;
  }();
  return settings;
}

}  // namespace game
