// The translation file: read at start-up, never written; any fault gives the default texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "headless/session.h"

namespace {

// Compared as a whole map, so a surplus key fails a test just as a wrong text does.
const std::map<std::string, std::string> kDefaults = {{"Credits", "Credits"},
                                                      {"Play", "Play"},
                                                      {"Mainmenu", "Main menu"},
                                                      {"Next", "Next Level"},
                                                      {"Text5", "default"}};

// Starts a session on a directory of its own and returns the texts it ended up with. A null
// file_text leaves the directory without a language file.
std::map<std::string, std::string> translations(const std::string* file_text,
                                                const std::string& language) {
  // The name comes from a hash of the input, so different cases normally get different
  // directories. The same case gets the same one again, which is why leftovers are removed first.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("toffelix-lang-" + std::to_string(std::hash<std::string>{}(
                                           file_text ? *file_text + language : language)));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the session starts. Binary mode keeps the bytes as given.
  if (file_text) std::ofstream(dir / "Languages.ini", std::ios::binary) << *file_text;
  headless::SessionOptions o;
  o.asset_dir = dir.string();
  o.language = language;
  headless::Session s(o);
  s.start();
  std::filesystem::remove_all(dir);
  return s.global().TRANS;
}

TEST(Translations, TheDevicesSectionGivesItsTexts) {
  const std::string file =
      "[hu]\nCredits=Készítők\nPlay=Játék\nMainmenu=Főmenü\nNext=Tovább\ntext5=öt\n"
      "[en]\nPlay=Go\n";
  auto t = translations(&file, "hu");
  EXPECT_EQ(t["Credits"], "Készítők");
  EXPECT_EQ(t["Next"], "Tovább");
  EXPECT_EQ(t["Text5"], "öt");  // read from the key "text5"
  EXPECT_EQ(translations(&file, "en")["Play"], "Go");
  EXPECT_EQ(translations(&file, "en")["Credits"], "Credits");  // a missing key: its default
}

TEST(Translations, AnyFaultGivesTheFiveDefaultTexts) {
  const std::string empty;
  // The length is given because the text starts with a zero byte, where a plain C string would
  // end.
  const std::string binary("\x00\xff\xfe[hu]\x01\x02=\x03\n\x00", 14);
  const std::string other_section = "[de]\nPlay=Spielen\n";
  // Holds a key before any section, a section header without its bracket, a line without '=' and a
  // '=' without a key.
  const std::string garbage = "Play=no section\n[hu\nCredits\n=x\n";
  struct Case {
    const char* what;
    const std::string* file;
  } cases[] = {{"missing", nullptr},
               {"empty", &empty},
               {"binary", &binary},
               {"no section of the device", &other_section},
               {"garbage", &garbage}};
  for (const Case& c : cases) EXPECT_EQ(translations(c.file, "hu"), kDefaults) << c.what;
}

TEST(Translations, TheShippedFileHasEnglishAndHungarian) {
  headless::SessionOptions o;
  o.asset_dir = TOFFELIX_SOURCE_ASSETS;
  for (const char* language : {"en", "hu"}) {
    o.language = language;
    headless::Session s(o);
    s.start();
    EXPECT_EQ(s.global().TRANS.size(), 5u);
    // The Hungarian text differs from the default, so it shows that the file was read. English
    // must equal kDefaults, so a change to a shipped English text needs the same change there.
    if (std::string(language) == "hu") {
      EXPECT_EQ(s.global().TRANS["Play"], "Játék");
    } else {
      EXPECT_EQ(s.global().TRANS, kDefaults);
    }
  }
}

}  // namespace
