#pragma once

#include <string>

#include "game/globals.h"
#include "runtime/color.h"

namespace game {

// The level select's rules by page. Pages 2k and 2k + 1 belong to pack k (0 Muffin ... 5 Ice
// cream). Every pack after the Muffin pack has a select gate, the stars collected that its
// levels need to open from here, 250 more per pack (500 for the Biscuit pack up to 1500); its
// levels are shown silver below a tint threshold 250 lower than the gate. The Muffin pack has
// neither. This gate differs from the win screen's next-level gate, which is 250 lower.
inline constexpr int kLevelsPerPage = 50;
inline constexpr int kPageCount = 12;

int pack_of_page(int page);
// The stars a level of the page's pack needs to open; 0 for the Muffin pack.
int select_gate(int page);
// Below this many stars the page's reached levels are silver; 0 (never silver) for the Muffin
// pack.
int tint_threshold(int page);
// The text after the stars collected: "/250" on the Muffin pack's pages, else "/" and the gate.
std::string denominator(int page);

inline constexpr rt::Rgb kNotReached{64, 64, 64};
inline constexpr rt::Rgb kSilver{192, 192, 192};

// Whether the level button for `num` opens its level on the shown page.
bool level_opens(const Globals& global, int num);
// The level button's tint, by the first rule that applies: dark grey beyond the highest level
// reached, silver below the page's tint threshold, else untinted.
rt::Rgb level_tint(const Globals& global, int num);

}  // namespace game
