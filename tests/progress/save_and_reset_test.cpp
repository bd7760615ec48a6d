// When the two files are written and what they hold: save in and out of the main menu, the
// stars file after every kind of win, the reset, and files other INI readers read as we do.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/progress/progress_files.h"
#include "game/progress/reset.h"
#include "game/rooms.h"
#include "game/services/settings.h"
#include "headless/session.h"
#include "runtime/storage/number_list.h"
#include "tests/progress/progress_format.h"
#include "tests/storage/temp_folder.h"
#include "tests/support/configparser_dump.h"
#include "tests/support/counting_store.h"
#include "tests/support/screens.h"

namespace {

using testing_support::kProgressFile;
using testing_support::kStarsFile;

// Every value but the sound flag differs from that key's fallback in keys(), so a value lost on
// the way reads as its fallback and fails the comparison. The flag's 1 is its fallback too, which
// is why the tests that watch it set it to 0.
const std::map<std::string, int> kProgress = {
    {"level", 40},   {"points", 12345}, {"combo", 9},   {"zene", 1},   {"muffin", 5000},
    {"biscuit", 10}, {"pie", 20},       {"cookie", 30}, {"choco", 40}, {"icecream", 50},
    {"fails", 2},    {"wins", 3},       {"failrec", 6}, {"winrec", 8}};

// Builds the stars file as the tests expect it: a single key "0" in the section "Lists", holding
// the whole list. The values go by index, level n at place n.
std::string stars_text(const std::vector<std::int64_t>& stars) {
  rt::IniDocument doc;
  doc.set("Lists", "0", rt::format_number_list(stars));
  return doc.serialize();
}

// Keeps only a pointer to the store, so the store must outlive the session. Two sessions over one
// store act as two launches on the same files. Desktop, the default, is the system on which a save
// posts no scores.
headless::SessionOptions over(rt::FileStore& files,
                              rt::PhoneSystem system = rt::PhoneSystem::desktop) {
  headless::SessionOptions o;
  o.files = &files;
  o.system = system;
  return o;
}

void save(headless::Session& s) {
  s.world().run([&] { game::save(s.world()); });
}

// Changes the level, the points and the sound flag in memory, then compares the whole file: only
// the flag may have moved. The posts take the level from memory, 55, and not the file's 40.
TEST(Save, InTheMainMenuItWritesTheSoundFlagAloneYetPostsEveryScore) {
  const auto& settings = game::build_settings();
  const struct {
    rt::PhoneSystem system;
    int scores;
    // A reference into the settings, which outlive the cases. The desktop row has to name some
    // board, but its count of 0 skips the check that reads it.
    const std::string& level_board;
  } cases[] = {{rt::PhoneSystem::android, 11, settings.android.lb_level},
               {rt::PhoneSystem::ios, 9, settings.ios.lb_level},
               {rt::PhoneSystem::desktop, 0, settings.android.lb_level}};
  for (const auto& c : cases) {
    rt::MemoryFileStore files;
    files.files[kProgressFile] = progress_test::progress_text(kProgress);
    headless::Session s(over(files, c.system));
    s.start();
    ASSERT_EQ(s.world().room_name(), game::kMainMenu);
    s.global().level_num = 55;
    s.global().allpoints = 99999;
    s.global().zene = 0;
    s.journal().clear();
    save(s);
    auto expected = kProgress;
    expected["zene"] = 0;
    EXPECT_EQ(files.files[kProgressFile], progress_test::progress_text(expected));
    EXPECT_EQ(s.global().levelsave, 40);
    EXPECT_EQ(s.journal().count("game_services", "post_score"), c.scores);
    if (c.scores > 0) {
      EXPECT_EQ(s.journal().count("game_services", "post_score", {c.level_board, "55"}), 1);
    }
  }
}

// Every board gets its own value, in the boards' order; iOS has no Choco and Ice cream boards.
TEST(Save, PostsEachBoardItsOwnValueInTheBoardsOrder) {
  const game::SystemSettings& a = game::build_settings().android;
  using Posts = std::vector<std::vector<std::string>>;
  const struct {
    rt::PhoneSystem system;
    Posts posts;
  } cases[] = {
      {rt::PhoneSystem::android,
       {{a.lb_level, "11"}, {a.lb_points, "22"}, {a.lb_failrecord, "33"},
        {a.lb_winrecord, "44"}, {a.lb_muffin, "55"}, {a.lb_biscuit, "66"}, {a.lb_pie, "77"},
        {a.lb_popcorn, "88"}, {a.lb_choco, "99"}, {a.lb_icecream, "111"}, {a.lb_combo, "122"}}},
      {rt::PhoneSystem::ios,
       {{"tz_level", "11"}, {"tz_score", "22"}, {"tz_fail", "33"}, {"tz_wins", "44"},
        {"tz_muffinpack", "55"}, {"tz_biscuit", "66"}, {"tz_pie", "77"}, {"tz_popcorn", "88"},
        {"tz_combo", "122"}}}};
  for (const auto& c : cases) {
    rt::MemoryFileStore files;
    headless::Session s(over(files, c.system));
    s.start();
    game::Globals& g = s.global();
    // All eleven values differ, so a total sent to a neighbour's board shows up as a mismatch.
    g.level_num = 11;
    g.allpoints = 22;
    g.failrecord = 33;
    g.winrecord = 44;
    g.muffin = 55;
    g.biscuit = 66;
    g.pie = 77;
    // The cookie total is what the popcorn boards receive: 88 on both systems.
    g.cookie = 88;
    g.choco = 99;
    g.icecream = 111;
    g.maxcombo = 122;
    s.journal().clear();
    save(s);
    // Comparing the whole list checks the board, the value, the order and the number of posts at
    // once, so an extra post on iOS fails as well.
    Posts posted;
    for (const auto& e : s.journal().of("game_services", "post_score")) posted.push_back(e.args);
    EXPECT_EQ(posted, c.posts) << static_cast<int>(c.system);
  }
}

TEST(Save, InTheMainMenuWithoutAFileItWritesOnlyTheSoundFlag) {
  rt::MemoryFileStore files;
  headless::Session s(over(files));
  s.start();
  s.global().zene = 0;
  save(s);
  // The exact text matters: one section and nothing else, so the thirteen other keys stay out of
  // the file instead of being written at their defaults.
  EXPECT_EQ(files.files[kProgressFile], "[zene]\nzene=0\n");
  // The next launch reads the flag and every other value at its default.
  headless::Session next(over(files));
  next.start();
  EXPECT_EQ(next.global().zene, 0);
  EXPECT_EQ(next.global().levelsave, 1);
}

// Files that INI readers other than ours refuse or misread. The main menu's save of the sound
// flag writes the file afresh: every value reads as it did, and every reader opens it.
TEST(Save, InTheMainMenuItRewritesAFileOtherReadersRefuseAndKeepsEveryValue) {
  const struct {
    const char* what;
    // A std::string and not a char pointer, because one case holds a NUL that would end a C string
    // early. That case passes its length, 45 bytes: 16 for the level section, 9 for the points
    // header, 10 for the line with the NUL and 10 for the last line.
    std::string text;
  } cases[] = {
      {"keys differing only in case", "[points]\npoints=50\nPoints=70\n[level]\nLEVEL=3\nlevel=9\n"},
      {"bytes that are no UTF-8", "[level]\nlevel=9\n[caf\xe9]\nx=\xff\xfe\n[points]\npoints=50\n"},
      {"a NUL in a key", std::string("[level]\nlevel=9\n[points]\npoi\0nts=7\npoints=50\n", 45)},
      {"a damaged value among good ones", "[level]\nlevel=9\n[points]\npoints=5x\n[wins]\nwins=4\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    storage_test::TempFolder temp;
    headless::SessionOptions o;
    o.data_dir = temp.path().string();
    std::filesystem::create_directories(temp.path());
    // Binary mode keeps the bytes as listed, and the unnamed stream closes at the end of this
    // statement, so the file is complete before the session opens it.
    std::ofstream(temp.path() / kProgressFile, std::ios::binary) << c.text;
    game::Globals read;
    {
      headless::Session s(o);
      s.start();
      ASSERT_EQ(s.world().room_name(), game::kMainMenu);
      read = s.global();
      s.global().zene = 0;
      s.global().allpoints += 1000;  // changed in memory only: the sound flag's save keeps the file's
      save(s);
    }
    std::ifstream in(temp.path() / kProgressFile, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (unsigned char byte : written)
      EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte < 0x7f)) << "byte " << int(byte);

    headless::Session next(o);
    next.start();
    std::string dump;
    for (const auto& k : progress_test::keys()) {
      EXPECT_EQ(next.global().*k.value, std::string(k.name) == "zene" ? 0 : read.*k.value) << k.name;
      // The file need not hold all the keys, so the expected dump lists only those found in it. A
      // key it lacks is still checked above, against the first launch.
      if (rt::IniDocument::parse(written).text(k.name, k.name))
        dump += std::string(k.name) + "|" + k.name + "|" + std::to_string(next.global().*k.value) + "\n";
    }
    if (testing_support::have_python()) {
      EXPECT_EQ(testing_support::configparser_dump(temp.path() / kProgressFile), dump);
    }
  }
}

// Saves killed before their rename leave temporary files in the storage folder; each start
// removes those of the two saved files before it reads them, and leaves everything else there
// alone: other programs' files, and a save just begun by another game on the same folder.
TEST(StartUp, RemovesTheTemporaryFilesOfUnfinishedSavesAndReadsTheFiles) {
  storage_test::TempFolder temp;
  const auto folder = temp.path();
  // Writes a file and, if asked, sets its time back five minutes. The stream is closed by then, so
  // no late write brings the time forward again.
  auto put = [&](const std::string& name, const std::string& text, bool old) {
    std::ofstream(folder / name, std::ios::binary) << text;
    if (old)
      std::filesystem::last_write_time(
          folder / name, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
  };
  put(kProgressFile, progress_test::progress_text(kProgress), true);
  put(".toffelix_new.ini.tmp-Qw3rT9", "[level]\nlevel=", true);
  put(".tz_stars.ini.tmp-000aaa", "", true);
  // Old, and it starts with a saved file's name, but it ends in seven characters where the two
  // removed names end in six.
  put(".toffelix_new.ini.tmp-notours", "kept", true);
  put(".notes.txt.tmp-abc123", "kept", true);
  // Shaped like the removed names; only its fresh time keeps it.
  put(".tz_stars.ini.tmp-Now123", "kept", false);
  put("services-journal.jsonl", "kept", true);
  headless::SessionOptions o;
  o.data_dir = folder.string();
  headless::Session s(o);
  s.start();
  EXPECT_EQ(s.global().levelsave, 40);
  EXPECT_EQ(s.global().allpoints, 12345);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{
                       ".notes.txt.tmp-abc123", ".toffelix_new.ini.tmp-notours",
                       ".tz_stars.ini.tmp-Now123", "services-journal.jsonl", kProgressFile}));
}

TEST(StarsFile, HoldsExactly601ValuesAfterEveryWin) {
  rt::MemoryFileStore files;
  headless::Session s(over(files));
  s.start();
  // One session plays all six, so the list is rewritten on top of the earlier wins. Levels 600,
  // 601 and 602 stand on both sides of the last place in the list.
  for (int level : {1, 100, 300, 600, 601, 602}) {
    SCOPED_TRACE(level);
    s.global().level_num = level;
    s.global().touch = 2;
    testing_support::enter(s, game::kWinRoom);
    auto text = rt::IniDocument::parse(files.files[kStarsFile]).text("Lists", "0");
    ASSERT_TRUE(text);
    auto list = rt::parse_number_list(*text);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 601u);
    // The places run from 0 to 600, so 601 and 602 have none and indexing with them would read
    // past the end.
    if (level <= 600) {
      EXPECT_EQ((*list)[level], 3);
    }
    EXPECT_EQ((*list)[0], 0);
  }
}

TEST(Reset, BackToLevelOneWithoutPointsOrStarsKeepingTheRest) {
  testing_support::CountingStore store;
  store.files.files[kProgressFile] = progress_test::progress_text(kProgress);
  // The three values add up to 9 while 5 stars count as collected below: 3 + 2, without the 4.
  std::vector<std::int64_t> stars(601, 0);
  stars[1] = 3;
  stars[2] = 4;
  stars[3] = 2;
  store.files.files[kStarsFile] = stars_text(stars);
  headless::Session s(over(store, rt::PhoneSystem::android));
  s.start();
  ASSERT_EQ(s.global().collectstars, 5);
  s.global().page = 7;  // turned by the level-select arrows
  testing_support::enter(s, game::kResetRoom);
  s.world().run([&] { s.world().create(game::obj_yes(), 240, 500); });
  s.journal().clear();
  s.tap(240, 500);

  const game::Globals& g = s.global();
  EXPECT_EQ(s.world().room_name(), game::kMainMenu);
  EXPECT_EQ(g.level_num, 1);
  EXPECT_EQ(g.levelsave, 1);
  EXPECT_EQ(g.allpoints, 0);
  EXPECT_EQ(g.collectstars, 0);
  EXPECT_EQ(g.page, 7);
  for (int star : g.stars) EXPECT_EQ(star, 0);
  // The file is compared whole: only level and points go back to their fallbacks, the other twelve
  // keys keep what was loaded.
  auto kept = kProgress;
  kept["level"] = 1;
  kept["points"] = 0;
  EXPECT_EQ(store.files.files[kProgressFile], progress_test::progress_text(kept));
  // The list keeps its length of 601 and is filled with zeros instead of being emptied or removed.
  EXPECT_EQ(store.files.files[kStarsFile], stars_text(std::vector<std::int64_t>(601, 0)));
  const auto& settings = game::build_settings();
  EXPECT_EQ(s.journal().count("game_services", "post_score", {settings.lb_star_total, "0"}), 1);
  EXPECT_EQ(s.journal().count("game_services", "post_score", {settings.android.lb_level, "1"}), 1);
  EXPECT_EQ(s.journal().count("game_services", "post_score", {settings.android.lb_points, "0"}), 1);

  headless::Session next(over(store));
  next.start();
  EXPECT_EQ(next.global().levelsave, 1);
  EXPECT_EQ(next.global().muffin, 5000);
  EXPECT_EQ(next.global().winrecord, 8);
  EXPECT_EQ(next.global().collectstars, 0);
}

TEST(SavedFiles, AreOrdinaryIniThatConfigparserReads) {
  if (!testing_support::have_python()) GTEST_SKIP() << "python3 not found";
  storage_test::TempFolder temp;
  headless::SessionOptions o;
  o.data_dir = temp.path().string();
  headless::Session s(o);
  s.start();
  // A live reference: the expected texts below are built from it after the win, so they include
  // what the win changed.
  game::Globals& g = s.global();
  g.allpoints = 480;
  g.maxcombo = 4;
  g.stars[4] = 4;
  g.level_num = 12;
  g.touch = 1;
  g.points = 130;
  testing_support::enter(s, game::kWinRoom);  // a first win beats the record: both files
  std::string progress;
  for (const auto& k : progress_test::keys())
    progress += std::string(k.name) + "|" + k.name + "|" + std::to_string(g.*k.value) + "\n";
  EXPECT_EQ(testing_support::configparser_dump(temp.path() / kProgressFile), progress);
  EXPECT_EQ(testing_support::configparser_dump(temp.path() / kStarsFile),
            "Lists|0|" +
                rt::format_number_list(std::vector<std::int64_t>(g.stars.begin(), g.stars.end())) +
                "\n");
  EXPECT_EQ(g.levelsave, 12);
}

}  // namespace
