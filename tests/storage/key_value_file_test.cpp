/*
 * Drives a key-value file over an in-memory store that counts its writes, and checks what reads
 * return, when changes reach the store and what gets logged. Tests seed the store's map by file
 * name, open the file on it, read or write by section and key, then inspect the store. Changes
 * stay pending in the object until close or the destructor writes them, so the inner braces
 * matter: they end the object's life before the store is checked.
 */
#include "runtime/storage/key_value_file.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "runtime/services/debug_log.h"
#include "runtime/storage/memory_file_store.h"

namespace {

constexpr const char* kFile = "toffelix_new.ini";
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

TEST(KeyValueFile, MissingFileReadsDefaultsAndIsNotCreatedByReading) {
  rt::MemoryFileStore store;
  {
    rt::KeyValueFile f(store, kFile);
    EXPECT_EQ(f.read_number("level", "level", 1), 1);
    EXPECT_EQ(f.read_text("de", "Play", "Play"), "Play");
    EXPECT_TRUE(f.close());
  }
  EXPECT_EQ(store.writes, 0);
  EXPECT_TRUE(store.files.empty());
}

// Whatever the file holds, the read of "level" (a whole number from 1 up) gives the stored
// number or the default 1.
TEST(KeyValueFile, AnyContentReadsAsValueOrDefault) {
  struct Case {
    const char* name;
    std::string contents;
    std::int64_t expected;
  };
  // Strings built with an explicit length keep the NUL bytes at which a plain literal would end.
  // The too large case holds a good 57, but its 17 leading bytes push it past kMaxFileBytes, so
  // the default comes back.
  const Case cases[] = {
      {"stored", "[level]\nlevel=57\n", 57},
      {"crlf", "[level]\r\nlevel=57\r\n", 57},
      {"missing section", "[points]\npoints=3\n", 1},
      {"missing key", "[level]\nlvl=3\n", 1},
      {"no number", "[level]\nlevel=abc\n", 1},
      {"trailing garbage", "[level]\nlevel=12abc\n", 1},
      {"negative", "[level]\nlevel=-5\n", 1},
      {"zero below range", "[level]\nlevel=0\n", 1},
      {"overflow", "[level]\nlevel=123456789012345678901234567890\n", 1},
      {"empty file", "", 1},
      {"binary", std::string("\0\xff\x80[level\0]\nlevel=\x01", 16), 1},
      {"binary then good", std::string("\0\xff\n[level]\nlevel=9\n", 20), 9},
      {"too large", "[level]\nlevel=57\n" + std::string(rt::kMaxFileBytes, '#'), 1},
  };
  for (const Case& c : cases) {
    rt::MemoryFileStore store;
    store.files[kFile] = c.contents;
    rt::KeyValueFile f(store, kFile);
    // The lower bound 1 is what turns the stored 0 and -5 into the default.
    EXPECT_EQ(f.read_number("level", "level", 1, 1, kMax), c.expected) << c.name;
  }
}

TEST(KeyValueFile, CloseWritesEverythingOnceAndKeepsOtherValues) {
  rt::MemoryFileStore store;
  store.files[kFile] = "[points]\npoints=340\n\n[zene]\nzene=1\n";
  {
    rt::KeyValueFile f(store, kFile);
    f.write_number("zene", "zene", 0);
    f.write_number("combo", "combo", 7);
    f.write_number("combo", "combo", 8);
    EXPECT_EQ(store.writes, 0) << "writes wait for close";
    EXPECT_EQ(f.read_number("combo", "combo", 0), 8) << "reads see the file's pending changes";
    EXPECT_TRUE(f.close());
    EXPECT_EQ(store.writes, 1);
    // The first close left nothing pending, so this one succeeds without touching the store.
    EXPECT_TRUE(f.close()) << "nothing new to write";
  }
  EXPECT_EQ(store.writes, 1) << "the destructor has nothing left to write";
  // The changed value stays in its old place, the untouched section keeps its text, and the new
  // section goes to the end after a blank line.
  EXPECT_EQ(store.files[kFile], "[points]\npoints=340\n\n[zene]\nzene=0\n\n[combo]\ncombo=8\n");
}

TEST(KeyValueFile, DestructorWritesPendingChanges) {
  // The temporary dies at the end of this statement, so its write is done before the count is
  // read.
  rt::MemoryFileStore store;
  { rt::KeyValueFile(store, kFile).write_number("level", "level", 3); }
  EXPECT_EQ(store.writes, 1);
  EXPECT_EQ(rt::KeyValueFile(store, kFile).read_number("level", "level", 1), 3);
}

TEST(KeyValueFile, TextAndNumbersReadBack) {
  rt::MemoryFileStore store;
  {
    rt::KeyValueFile f(store, "tz_stars.ini");
    EXPECT_TRUE(f.write_text("Lists", "0", "0,3,2,4"));
    f.write_number("n", "big", std::numeric_limits<std::int64_t>::min());
  }
  rt::KeyValueFile f(store, "tz_stars.ini");
  EXPECT_EQ(f.read_text("Lists", "0", ""), "0,3,2,4");
  // The default 0 differs from the stored value, so a silent fallback would show here.
  EXPECT_EQ(f.read_number("n", "big", 0), std::numeric_limits<std::int64_t>::min());
}

TEST(KeyValueFile, UnstorableTextIsRefusedAndNothingIsWritten) {
  rt::MemoryFileStore store;
  rt::RecordingDebugLog log;
  {
    rt::KeyValueFile f(store, kFile, &log);
    // A line break would end the value early, and in the next call the bracket would end the
    // section name early.
    EXPECT_FALSE(f.write_text("Lists", "0", "two\nlines"));
    EXPECT_FALSE(f.write_text("a]", "k", "v"));
  }
  EXPECT_EQ(store.writes, 0);
  // One line for each refusal; the destructor adds none because nothing was pending.
  EXPECT_EQ(log.lines.size(), 2u);
}

TEST(KeyValueFile, FailedWriteIsReportedAndLogged) {
  rt::MemoryFileStore store;
  store.files[kFile] = "[level]\nlevel=4\n";
  store.fail_writes = true;
  rt::RecordingDebugLog log;
  rt::KeyValueFile f(store, kFile, &log);
  f.write_number("level", "level", 5);
  EXPECT_FALSE(f.close());
  // A failed write leaves the old contents in place.
  EXPECT_EQ(store.files[kFile], "[level]\nlevel=4\n");
  ASSERT_EQ(log.lines.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this checks the prefix.
  EXPECT_EQ(log.lines[0].rfind("toffelix_new.ini: ", 0), 0u) << log.lines[0];
}

TEST(KeyValueFile, FallbackFromABadValueIsLoggedButAMissingKeyIsNot) {
  rt::MemoryFileStore store;
  store.files[kFile] = "[level]\nlevel=12abc\n";
  rt::RecordingDebugLog log;
  rt::KeyValueFile f(store, kFile, &log);
  // The missing key is read first, while the log is still empty, so the one line found later must
  // come from the bad value.
  EXPECT_EQ(f.read_number("points", "points", 0), 0);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(f.read_number("level", "level", 1), 1);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("12abc"), std::string::npos) << log.lines[0];
}

}  // namespace
