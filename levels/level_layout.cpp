/*
 * Gives each piece kind its name as text; a value outside the enumeration falls through to
 * "no_obj".
 */
#include "levels/level_layout.h"

namespace levels {

const char* kind_name(PieceKind kind) {
  switch (kind) {
    case PieceKind::no_obj: return "no_obj";
    case PieceKind::little_obj: return "little_obj";
    case PieceKind::medium_obj: return "medium_obj";
    case PieceKind::big_obj: return "big_obj";
    case PieceKind::verybig_obj: return "verybig_obj";
  }
  return "no_obj";
}

}  // namespace levels
