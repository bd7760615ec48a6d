#pragma once

#include "runtime/world.h"

namespace game {

// The four candy holders, sizes 1 (little) to 4 (verybig), and the empty board piece. A holder
// never changes its kind in place: one size smaller is a new instance of the next kind at the
// same place, and the smallest bursts when it is destroyed.
const rt::ObjectType& little_obj();
const rt::ObjectType& medium_obj();
const rt::ObjectType& big_obj();
const rt::ObjectType& verybig_obj();
const rt::ObjectType& no_obj();

// Size 1-4 of a holder type, 0 for anything else.
int holder_size(const rt::ObjectType& type);
const rt::ObjectType& holder_of_size(int size);

// A flying candy touched the holder: one size smaller, 15 points, and the combo rule.
void take_hit(rt::World& world, rt::Instance& holder);

// The contact box of every holder size and of the candy (see the README's table): a candy meets
// a holder when |dx| < kHolderHalf + kCandyHalf and |dy| < kHolderHalf + kCandyHalf.
inline constexpr double kHolderHalf = 30;
inline constexpr double kCandyHalf = 10;
// The tap area of a holder: its whole 88 x 88 picture.
inline constexpr double kHolderTapHalf = 44;

}  // namespace game
