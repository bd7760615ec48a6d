/*
 * Turns the win, fail and level counters in the game's globals into achievement posts. Nothing
 * here remembers what was already sent: the monitor posts again in each frame in which a condition
 * holds.
 */
#include "game/services/achievements.h"

namespace game {

namespace {

void post_if_available(Game& game, const std::string& id) {
  // An empty identifier, such as iOS has for levels 501 and 601, is dropped before the service is
  // asked.
  rt::GameServices& gs = *game.services.game_services;
  if (!id.empty() && gs.available()) gs.post_achievement(id, 100);
}

}  // namespace

void post_monitor_achievements(Game& game) {
  const Services& sv = game.services;
  if (!sv.on_phone()) return;
  const Globals& g = game.global;
  const SystemSettings& s = sv.system_settings();
  const bool android = sv.device.system == rt::PhoneSystem::android;
  const struct {
    bool holds;
    const std::string& id;
  } posts[] = {
      {g.winrecord == 10, s.ach_win10},
      {g.winrecord == 20, s.ach_win20},
      {g.winrecord == 30, s.ach_win30},
      {g.failrecord == 5, s.ach_fail5},
      {g.failrecord == 10, s.ach_fail10},
      {g.level_num == 101, s.ach_level101},
      {g.level_num == 201, s.ach_level201},
      {g.level_num == 301, s.ach_level301},
      {g.level_num == 401, s.ach_level401},
      {android && g.level_num == 501, s.ach_level501},
      {android && g.level_num == 601, s.ach_level601},
  };
  for (const auto& p : posts)
    if (p.holds) post_if_available(game, p.id);
}

void post_pack_without_skips(Game& game) {
  const Globals& g = game.global;
  const int level = g.level_num;
  if (level < 101 || level > 601 || (level - 1) % 100 != 0) return;
  const int pack = (level - 1) / 100 - 1;  // the pack just finished, 0 = Muffin
  // Level 201 gives pack 1 and checks stars 101 to 200. Level 101 gives pack 0 and checks from
  // index 0, so entry 0 counts too; a single 4 (skipped) in the range stops the post.
  const int first = pack == 0 ? 0 : level - 100;
  for (int i = first; i <= level - 1; ++i)
    if (g.stars[i] == 4) return;
  post_if_available(game, game.services.settings->ach_pack_without_skips[pack]);
}

void post_first_tap(Game& game) {
  const Services& sv = game.services;
  if (!sv.on_phone()) return;
  sv.game_services->post_achievement(sv.system_settings().ach_first_tap, 100);
}

}  // namespace game
