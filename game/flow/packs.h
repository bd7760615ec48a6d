#pragma once

namespace game {

// The level pack of a level number: 0 Muffin (below 101), 1 Biscuit (101-200), ... 5 Ice cream
// (501-600); -1 for 601 and above.
int pack_of_level(int level);
// The pack's name on screen, or an empty text for no pack.
const char* pack_name(int pack);

}  // namespace game
