#include "game/startup/translations.h"

namespace game {

void init_language(Game& game) {
  game.global.TRANS = {{"Credits", "Credits"},
                       {"Play", "Play"},
                       {"Mainmenu", "Main menu"},
                       {"Next", "Next Level"},
                       {"Text5", "default"}};
}

}  // namespace game
