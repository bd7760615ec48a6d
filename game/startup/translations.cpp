/*
 * Loads the few translated texts into a map of the globals. It reads `drawlang`, so the start-up
 * controller sets that first.
 */
#include "game/startup/translations.h"

#include "runtime/storage/file_store.h"
#include "runtime/storage/ini_document.h"

namespace game {

void init_language(Game& game) {
  // The two keys differ for one entry: the game looks up "Text5", the file spells it "text5".
  struct Text {
    const char* map_key;
    const char* file_key;
    const char* fallback;
  };
  static constexpr Text kTexts[] = {{"Credits", "Credits", "Credits"},
                                    {"Play", "Play", "Play"},
                                    {"Mainmenu", "Mainmenu", "Main menu"},
                                    {"Next", "Next", "Next Level"},
                                    {"Text5", "text5", "default"}};
  rt::IniDocument file;
  // Without a bundle or a readable file the document stays empty, and each text takes its
  // fallback.
  if (game.services.bundle) {
    if (auto text = game.services.bundle->read("Languages.ini"))
      file = rt::IniDocument::parse(*text);
  }
  game.global.TRANS.clear();
  for (const Text& t : kTexts)
    game.global.TRANS[t.map_key] =
        file.text(game.global.drawlang, t.file_key).value_or(t.fallback);
}

}  // namespace game
