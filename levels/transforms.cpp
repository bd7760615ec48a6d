/*
 * Builds a new layout by passing each piece of an existing one through a function that changes one
 * coordinate; the source stays untouched.
 */
#include "levels/transforms.h"

namespace levels {

namespace {

template <typename MovePiece>
LevelLayout derived(const LevelLayout& source, int level_num, MovePiece move) {
  // Starts from a fresh layout instead of a copy, so only what is assigned below carries over.
  LevelLayout result;
  result.level_num = level_num;
  result.pieces.reserve(source.pieces.size());
  for (const Piece& p : source.pieces) result.pieces.push_back(move(p));
  result.candy_num = source.candy_num;
  result.touch = source.touch;
  return result;
}

}  // namespace

LevelLayout mirror_columns(const LevelLayout& source, int level_num) {
  return derived(source, level_num, [](const Piece& p) {
    return Piece{p.kind, mirrored_column(p.column), p.row};
  });
}

LevelLayout turn_rows(const LevelLayout& source, int level_num) {
  return derived(source, level_num, [](const Piece& p) {
    return Piece{p.kind, p.column, turned_row(p.row)};
  });
}

}  // namespace levels
