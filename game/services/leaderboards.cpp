/*
 * Sends the saved statistics to the leaderboards of the running system, pairing each board's
 * identifier with one global. The star total goes its own way, with a board shared by all systems
 * and no phone test.
 */
#include "game/services/leaderboards.h"

namespace game {

void post_leaderboards(Game& game) {
  const Services& sv = game.services;
  if (!sv.on_phone()) return;
  const Globals& g = game.global;
  const SystemSettings& s = sv.system_settings();
  const struct {
    const std::string& board;
    int value;
  } scores[] = {{s.lb_level, g.level_num},      {s.lb_points, g.allpoints},
                {s.lb_failrecord, g.failrecord}, {s.lb_winrecord, g.winrecord},
                {s.lb_muffin, g.muffin},         {s.lb_biscuit, g.biscuit},
                {s.lb_pie, g.pie},               {s.lb_popcorn, g.cookie},
                {s.lb_choco, g.choco},           {s.lb_icecream, g.icecream},
                {s.lb_combo, g.maxcombo}};
  // An empty identifier means the system lacks that board, so its score is passed over and the
  // rest still go out.
  for (const auto& score : scores)
    if (!score.board.empty()) sv.game_services->post_score(score.board, score.value);
}

void post_star_total(Game& game, int total) {
  game.services.game_services->post_score(game.services.settings->lb_star_total, total);
}

}  // namespace game
