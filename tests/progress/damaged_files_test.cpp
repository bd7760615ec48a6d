// Whatever the saved files hold, the start-up reads each value as its default when it is
// missing or damaged, and the next save and starsave leave the files valid and complete.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/progress/progress_files.h"
#include "game/rooms.h"
#include "headless/session.h"
#include "runtime/storage/number_list.h"
#include "tests/progress/progress_format.h"
#include "tests/support/counting_store.h"

namespace {

using progress_test::keys;
using testing_support::kProgressFile;
using testing_support::kStarsFile;

// A launch over the given files, in the game room at level 1 (where `save` writes the full set).
struct Launch {
  // The options are built by a static function because they are needed to construct the session,
  // before any member exists. Only a pointer to the store is passed on, so the store must outlive
  // the Launch.
  explicit Launch(rt::FileStore& files) : session(options(files)) { session.start(); }
  static headless::SessionOptions options(rt::FileStore& files) {
    headless::SessionOptions o;
    o.files = &files;
    o.start_room = game::kGameRoom;
    return o;
  }
  // Both saves run in the game room, not the main menu, where save would write the sound flag
  // alone and the full-file comparisons would fail.
  void save_both() {
    session.world().run([&] {
      game::save(session.world());
      game::starsave(session.world());
    });
  }
  headless::Session session;
};

// One byte over the size limit by itself, so any text put in front keeps the file too large. The
// rows using it begin with a good value, which must be ignored: the file is refused as a whole.
const std::string kHuge(rt::kMaxFileBytes + 1, 'x');

// A text with NUL bytes in it, whole.
template <std::size_t N>
std::string bytes(const char (&text)[N]) {
  // The explicit length keeps NUL bytes, where the plain constructor would stop at the first one;
  // N - 1 leaves out the literal's own terminator. In the rows, a hex escape swallows every hex
  // digit after it, so the character following one must not be such a digit.
  return std::string(text, N - 1);
}

TEST(DamagedProgressFile, EachValueReadsAsItsDefaultAndTheNextSaveRepairsTheFile) {
  const struct {
    const char* what;
    std::string text;
    std::map<std::string, int> read;  // values read; the rest at their defaults
  } cases[] = {
      {"no file", "", {}},
      {"only the sound flag", "[zene]\nzene=0\n", {{"zene", 0}}},
      {"a section without its key", "[points]\nother=5\n[level]\n", {}},
      {"a key in another section", "[level]\npoints=50\n[combo]\nlevel=9\n", {}},
      {"no number", "[points]\npoints=abc\n[level]\nlevel=\n", {}},
      {"negative", "[points]\npoints=-5\n[level]\nlevel=-3\n[wins]\nwins=-1\n", {}},
      {"level 0", "[level]\nlevel=0\n", {}},
      {"trailing garbage", "[points]\npoints=12abc\n[level]\nlevel=5 6\n[pie]\npie=7.5\n", {}},
      {"past 64 bits and past the cap",
       "[points]\npoints=99999999999999999999\n[combo]\ncombo=2147483648\n",
       {{"combo", 1000000000}}},
      {"at and beyond the cap",
       "[muffin]\nmuffin=1000000001\n[wins]\nwins=1000000000\n",
       {{"muffin", 1000000000}, {"wins", 1000000000}}},
      {"a sound flag not 0 or 1", "[zene]\nzene=2\n", {}},
      {"a level past the end of content",
       "[level]\nlevel=602\n[combo]\ncombo=8\n",
       {{"level", 601}, {"combo", 8}}},
      {"the end of content", "[level]\nlevel=601\n", {{"level", 601}}},
      {"signs and blanks", "[points]\n points = +250 \n[fails]\nfails=-0\n", {{"points", 250}}},
      {"CRLF line ends",
       "[level]\r\nlevel=40\r\n[zene]\r\nzene=0\r\n",
       {{"level", 40}, {"zene", 0}}},
      {"binary bytes",
       bytes("\xff\xfe\x00[level]\nlevel=\x01\x02\n[points]\npoints=77\n"),
       {{"points", 77}}},
      {"junk around good values",
       std::string(500000, '#') + "\n[level]\nlevel=57\n[noise]\n=\n[[x]]\n[winrec]\nwinrec=3\n",
       {{"level", 57}, {"winrec", 3}}},
      {"a file too large to be ours", "[points]\npoints=5\n;" + kHuge, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    rt::MemoryFileStore files;
    if (!c.text.empty()) files.files[kProgressFile] = c.text;
    Launch launch(files);
    const game::Globals& g = launch.session.global();
    for (const auto& k : keys()) {
      auto it = c.read.find(k.name);
      EXPECT_EQ(g.*k.value, it == c.read.end() ? k.fallback : it->second) << k.name;
    }
    launch.save_both();
    EXPECT_EQ(files.files[kProgressFile], progress_test::progress_text(c.read));
  }
}

TEST(DamagedProgressFile, ASaveLowersNoValidStoredLevelAndRaisesItWhenTheLevelIsHigher) {
  // The level written is the higher of the stored and the current one: 40 with 10 stays 40, and 40
  // with 41 becomes 41.
  const struct {
    int stored, level_num, written;
  } cases[] = {{40, 10, 40}, {40, 40, 40}, {40, 41, 41}};
  for (const auto& c : cases) {
    rt::MemoryFileStore files;
    files.files[kProgressFile] = progress_test::progress_text({{"level", c.stored}});
    Launch launch(files);
    launch.session.global().level_num = c.level_num;
    launch.save_both();
    EXPECT_EQ(launch.session.global().levelsave, c.written);
    // The fallback of 0 is no valid level, so a missing or unreadable key cannot pass for a
    // written one.
    EXPECT_EQ(rt::IniDocument::parse(files.files[kProgressFile]).number("level", "level", 0),
              c.written);
  }
}

TEST(DamagedStarsFile, EachEntryReadsOnItsOwnAndTheNextStarsaveWritesAll601) {
  // The comma goes before every value but the first, so 0, 3, 2 becomes "0,3,2" with no empty
  // entry at the end.
  auto list = [](std::initializer_list<int> values) {
    std::string text;
    for (int v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
  };
  // 700 entries, more than the 601 that are kept: a leading 0 and 699 ones. Levels 1 to 600 take
  // their 1 and the surplus is dropped, which gives the 600 collected stars of that row.
  std::string long_list = "0";
  for (int i = 1; i < 700; ++i) long_list += ",1";
  // A damaged entry reads as 0 but keeps its place: in 0,3,x,2,2abc,1 the 2 still belongs to level
  // 3 and the 1 to level 5, and 3 + 2 + 1 gives 6. The value 4 marks a skipped level and adds
  // nothing to the sum, so 0,3,4,2 collects 5. A value at index 0 is discarded.
  const struct {
    const char* what;
    std::string file;          // empty: no file
    std::map<int, int> stars;  // level -> star value; the rest 0
    int collected;
    int others = 0;  // the star value of every other level
  } cases[] = {
      {"no file", "", {}, 0},
      {"no key", "[Lists]\n1=0,3\n", {}, 0},
      {"an empty text", "[Lists]\n0=\n", {}, 0},
      {"another section's name", "[lists]\n0=0,3\n", {}, 0},
      {"a short list", "[Lists]\n0=" + list({0, 3, 2}) + "\n", {{1, 3}, {2, 2}}, 5},
      {"a skipped level", "[Lists]\n0=" + list({0, 3, 4, 2}) + "\n", {{1, 3}, {2, 4}, {3, 2}}, 5},
      {"a long list", "[Lists]\n0=" + long_list + "\n", {}, 600, 1},
      {"no list at all", "[Lists]\n0=hello\n", {}, 0},
      {"values outside 0-4", "[Lists]\n0=0,5,-1,3,99999999999999999999,2\n", {{3, 3}, {5, 2}}, 5},
      {"a star value at index 0", "[Lists]\n0=3,3\n", {{1, 3}}, 3},
      {"one damaged entry", "[Lists]\n0=0,3,x,2,2abc,1\n", {{1, 3}, {3, 2}, {5, 1}}, 6},
      {"empty entries", "[Lists]\n0=0,3,,2,\n", {{1, 3}, {3, 2}}, 5},
      {"blanks around entries", "[Lists]\n0=0, 3 ,\t2\n", {{1, 3}, {2, 2}}, 5},
      {"binary bytes", bytes("[Lists]\n0=0,3\x00,2\xff,1\n"), {{3, 1}}, 1},
      {"a file too large to be ours", "[Lists]\n0=0,3\n;" + kHuge, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    rt::MemoryFileStore files;
    if (!c.file.empty()) files.files[kStarsFile] = c.file;
    Launch launch(files);
    const game::Globals& g = launch.session.global();
    for (int level = 0; level <= 600; ++level) {
      // Index 0 belongs to no level, so it is expected to be 0 even in the row that gives every
      // other level a star.
      const int expected = c.stars.count(level) ? c.stars.at(level) : level > 0 ? c.others : 0;
      EXPECT_EQ(g.stars[level], expected) << "level " << level;
    }
    EXPECT_EQ(g.collectstars, c.collected);
    launch.save_both();
    rt::IniDocument expected;
    // The expected file is built from the values in memory, already checked above, so each damaged
    // entry must be written back as the 0 it was read as.
    expected.set("Lists", "0",
                 rt::format_number_list(std::vector<std::int64_t>(g.stars.begin(), g.stars.end())));
    EXPECT_EQ(files.files[kStarsFile], expected.serialize());
    EXPECT_EQ(rt::parse_number_list(*expected.text("Lists", "0"))->size(), 601u);
  }
}

// One line break written into the stars list, in place of a byte or between two, as a bad
// sector or an editor might leave it. It costs at most the entry it falls in: every other level
// keeps its star value at its own index.
TEST(DamagedStarsFile, ALineBreakInTheListCostsAtMostTheEntryItFallsIn) {
  std::vector<std::int64_t> stars(601, 0);
  for (int level = 1; level <= 600; ++level) stars[level] = 1 + level % 3;
  const std::string head = "[Lists]\n0=";
  const std::string file = head + rt::format_number_list(stars) + "\n";
  // Every entry is one digit, so entry n stands at 2n in the list and its comma at 2n + 1.
  auto entry = [&](int n) { return head.size() + 2 * static_cast<std::size_t>(n); };
  auto comma = [&](int n) { return entry(n) + 1; };
  const struct {
    const char* what;
    std::size_t at;
    bool replaces;  // the byte at `at` is lost; else the break goes in before it
    const char* line_break;
    int kept;  // levels 1-600 that keep their star value
  } cases[] = {
      {"LF for entry 0", entry(0), true, "\n", 600},
      {"LF for entry 1", entry(1), true, "\n", 599},
      {"LF for entry 200", entry(200), true, "\n", 599},
      {"LF for the comma after 200", comma(200), true, "\n", 600},
      {"LF before entry 300", entry(300), false, "\n", 600},
      {"LF after entry 300", comma(300), false, "\n", 600},
      {"CR for entry 350", entry(350), true, "\r", 599},
      {"CR for the comma after 599", comma(599), true, "\r", 600},
      {"CR after entry 2", comma(2), false, "\r", 600},
      {"CR for the last line end", comma(600), true, "\r", 600},
      {"CRLF for entry 600", entry(600), true, "\r\n", 599},
      {"CRLF for the comma after 100", comma(100), true, "\r\n", 600},
      {"CRLF before entry 150", entry(150), false, "\r\n", 600},
      {"CRLF after entry 1", comma(1), false, "\r\n", 600},
      {"LF CR for the comma after 450", comma(450), true, "\n\r", 600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    rt::MemoryFileStore files;
    files.files[kStarsFile] = file.substr(0, c.at) + c.line_break + file.substr(c.at + c.replaces);
    Launch launch(files);
    const game::Globals& g = launch.session.global();
    int kept = 0;
    for (int level = 1; level <= 600; ++level) kept += g.stars[level] == stars[level];
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(g.stars[0], 0);
  }
}

}  // namespace
