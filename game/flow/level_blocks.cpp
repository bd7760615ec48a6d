/*
 * Turns the record of the current level into instances and starting counters. Each entry function
 * resets the counters, lays the record and then may add the display. The reset has to come before
 * the laying, because a record may set the input lock that the reset would release.
 */
#include "game/flow/level_blocks.h"

#include <string_view>

#include "game/board/holders.h"
#include "game/flow/end_of_content.h"
#include "game/flow/gui_draw.h"
#include "game/flow/tutorials.h"
#include "game/game.h"
#include "levels/extra_place.h"
#include "levels/records.h"

namespace game {

namespace {

// Apart from no_obj, a kind's numeric value is itself the holder size, so renumbering the enum
// changes which holders are laid.
const rt::ObjectType& piece_type(levels::PieceKind kind) {
  return kind == levels::PieceKind::no_obj ? no_obj() : holder_of_size(static_cast<int>(kind));
}

// Matches on the type's own name, so renaming a type listed here makes the records that use the
// old name lose that extra.
const rt::ObjectType* extra_type(std::string_view kind) {
  for (const rt::ObjectType* t :
       {&obj_maintutor(), &tutorial1(), &tutor2(), &tutor3(), &obj_sorry()})
    if (t->name == kind) return t;
  return nullptr;
}

void reset_counters(Globals& g, bool release_lock) {
  g.touched = 0;
  g.points = 0;
  g.combo = 0;
  if (release_lock) g.candies = 0;
}

void lay(rt::World& w, const levels::LevelLayout* record) {
  if (!record) return;
  Globals& g = ctx(w).global;
  if (record->locks_input) g.candies = kInputLock;
  for (const levels::Extra& e : record->extras) {
    const rt::ObjectType* type = extra_type(e.kind);
    if (!type) continue;  // the level data is checked at build time (the level tool's verify)
    const auto y = levels::extra_y(e, [&w](std::string_view sprite) -> std::optional<int> {
      const rt::SpriteInfo* info = w.sprites().find(sprite);
      return info ? std::optional<int>(info->height) : std::nullopt;
    });
    // An extra for which extra_y yields no height is left out.
    if (y) w.create(*type, e.x, *y);
  }
  for (const levels::Piece& p : record->pieces)
    w.create(piece_type(p.kind), levels::kColumnX[p.column], levels::kRowY[p.row]);
  // A record without one of these values leaves the global as the previous level left it.
  if (record->candy_num) g.candy_num = *record->candy_num;
  if (record->touch) g.touch = *record->touch;
}

}  // namespace

void level1_199(rt::World& w) {
  Globals& g = ctx(w).global;
  reset_counters(g, g.level_num > 1);
  lay(w, levels::level1_199_record(g.level_num));
  if (g.level_num != 1) w.create(gui_draw(), 0, 0);
}

void level200_400(rt::World& w) {
  Globals& g = ctx(w).global;
  reset_counters(g, true);
  lay(w, levels::level200_400_record(g.level_num));
  if (g.level_num != 1) w.create(gui_draw(), 0, 0);
}

void level401_600(rt::World& w) {
  Globals& g = ctx(w).global;
  reset_counters(g, true);
  lay(w, levels::level401_600_record(g.level_num));
  w.create(gui_draw(), 0, 0);
}

}  // namespace game
