#include "runtime/storage/disk_file_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/storage/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The order of a directory listing is unspecified; the callers here expect one name at most, so
// nothing is sorted.
std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

void put_file(const fs::path& path, const std::string& contents) {
  // The temporary stream closes at the end of this statement, so the contents are written out when
  // the function returns. Binary mode keeps the bytes as given.
  std::ofstream(path, std::ios::binary) << contents;
}

TEST(DiskFileStore, CreatesItsFolderAndReplacesFiles) {
  storage_test::TempFolder temp;
  fs::path folder = temp.path() / "a" / "b";
  rt::DiskFileStore store(folder);
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(store.read("toffelix_new.ini"), std::nullopt);

  ASSERT_TRUE(store.write("toffelix_new.ini", "[zene]\nzene=1\n"));
  ASSERT_TRUE(store.write("toffelix_new.ini", "[zene]\nzene=0\n"));
  EXPECT_EQ(store.read("toffelix_new.ini"), "[zene]\nzene=0\n");
  // Only the file itself: no temporary file is left after a write that went through.
  EXPECT_EQ(names_in(folder), std::vector<std::string>{"toffelix_new.ini"});
}

TEST(DiskFileStore, RecreatesAFolderRemovedSinceStart) {
  storage_test::TempFolder temp;
  rt::DiskFileStore store(temp.path() / "data");
  // The constructor has already made the folder, so the write below has to make it again.
  fs::remove_all(temp.path() / "data");
  EXPECT_TRUE(store.write("tz_stars.ini", "x"));
  EXPECT_EQ(store.read("tz_stars.ini"), "x");
}

TEST(DiskFileStore, RefusesNamesThatAreNotPlainFileNames) {
  storage_test::TempFolder temp;
  rt::DiskFileStore store(temp.path() / "data");
  // A real file stands where "../outside.ini" leads, so a nullopt for that name comes from the
  // refusal and not from a missing file.
  put_file(temp.path() / "outside.ini", "secret");
  const std::string refused[] = {"",
                                 "../outside.ini",
                                 "sub/file.ini",
                                 "..",
                                 ".",
                                 ".hidden",
                                 "a..b",
                                 "back\\slash",
                                 std::string("nul\0byte", 8)};
  for (const std::string& name : refused) {
    EXPECT_FALSE(rt::DiskFileStore::valid_name(name)) << name;
    EXPECT_EQ(store.read(name), std::nullopt) << name;
    EXPECT_FALSE(store.write(name, "x")) << name;
  }
  EXPECT_TRUE(names_in(temp.path() / "data").empty());
  // The name is a plain one, but it is looked up inside "data", where no such file exists.
  EXPECT_EQ(store.read("outside.ini"), std::nullopt);
  EXPECT_TRUE(rt::DiskFileStore::valid_name("Languages.ini"));
}

TEST(DiskFileStore, OversizedFilesReadAsMissingAndAreNotWritten) {
  storage_test::TempFolder temp;
  rt::DiskFileStore store(temp.path());
  std::string at_limit(rt::kMaxFileBytes, 'x');
  put_file(temp.path() / "limit.ini", at_limit);
  put_file(temp.path() / "big.ini", at_limit + "y");
  // The limit is inclusive: exactly kMaxFileBytes bytes are read, one more makes the file count as
  // missing.
  EXPECT_EQ(store.read("limit.ini"), at_limit);
  EXPECT_EQ(store.read("big.ini"), std::nullopt);

  EXPECT_TRUE(store.write("w.ini", "old"));
  EXPECT_FALSE(store.write("w.ini", at_limit + "y"));
  // The refused write must not have touched the file already there.
  EXPECT_EQ(store.read("w.ini"), "old");
}

TEST(DiskFileStore, ThingsThatAreNotFilesReadAsMissing) {
  storage_test::TempFolder temp;
  rt::DiskFileStore store(temp.path());
  fs::create_directory(temp.path() / "dir.ini");
  ASSERT_EQ(::mkfifo((temp.path() / "fifo.ini").c_str(), 0600), 0);
  EXPECT_EQ(store.read("dir.ini"), std::nullopt);
  EXPECT_EQ(store.read("fifo.ini"), std::nullopt);  // and does not wait for a writer
}

TEST(DiskFileStore, FailedWriteLeavesNoTemporaryFile) {
  storage_test::TempFolder temp;
  rt::DiskFileStore store(temp.path());
  // A folder in the file's place: the rename over it fails at the last step.
  fs::create_directory(temp.path() / "blocked.ini");
  EXPECT_FALSE(store.write("blocked.ini", "x"));
  EXPECT_EQ(store.last_write_error(), "Is a directory");
  EXPECT_EQ(names_in(temp.path()), std::vector<std::string>{"blocked.ini"});
}

TEST(DiskFileStore, FolderThatCannotBeMadeFailsQuietly) {
  storage_test::TempFolder temp;
  put_file(temp.path() / "plain", "a file, not a folder");
  rt::DiskFileStore store(temp.path() / "plain" / "data");
  EXPECT_FALSE(store.write("toffelix_new.ini", "x"));
  EXPECT_EQ(store.last_write_error(), "the folder cannot be made");
  EXPECT_EQ(store.read("toffelix_new.ini"), std::nullopt);
}

// Sets a file's last change `age` into the past, as a leftover of an earlier run would be.
void age_by(const fs::path& path, std::chrono::seconds age) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

constexpr std::chrono::seconds kOld =
    rt::DiskFileStore::kUnfinishedWriteAge + std::chrono::seconds(5);

// A write killed before its rename leaves its temporary file, and a check of the folder killed
// before its removal leaves its probe; the next start removes those of the names it is given,
// and nothing that is not one: no other name, no file of another program, nothing that is not
// a plain file, and none young enough to be a write under way in another running game.
TEST(DiskFileStore, RemovesTheTemporaryFilesOfUnfinishedWritesAndNothingElse) {
  storage_test::TempFolder temp;
  const fs::path folder = temp.path() / "data";
  rt::DiskFileStore store(folder);
  put_file(temp.path() / "outside", "kept");
  const std::vector<std::string> leftovers = {
      ".toffelix_new.ini.tmp-AbC123",
      ".tz_stars.ini.tmp-zzzzzz",
      ".toffelix_new.ini.tmp-000000",
      ".toffelix-probe-Qw3rT9",
  };
  const std::vector<std::string> kept_files = {
      "toffelix_new.ini",
      "tz_stars.ini",
      "toffelix_new.ini.tmp-AbC123",    // no leading dot
      ".toffelix_new.ini.tmp-AbC12",    // five letters
      ".toffelix_new.ini.tmp-AbC1234",  // seven
      ".toffelix_new.ini.tmp-AbC-12",   // not a letter or digit
      ".toffelix_new.ini.tmp-AbC 12",
      ".toffelix_new.ini.tmpxAbC123",
      ".toffelix_new.ini.TMP-AbC123",
      ".toffelix-probe-AbC12",
      ".toffelix-probe-AbC1234",
      "..tmp-AbC123",    // no file name
      "..x.tmp-AbC123",  // a name the writer refuses
      ".hidden",
      ".tmp-AbC123",
      "notes.txt",
      ".notes.txt.tmp-abc123",  // other programs' temporary files, of the same form
      ".photo.jpg.tmp-123456",
      ".services-journal.jsonl.tmp-AbC123",
  };
  const std::vector<std::string> young = {".toffelix_new.ini.tmp-Young1",
                                          ".tz_stars.ini.tmp-Young2", ".toffelix-probe-Young3"};
  for (const std::string& name : leftovers) put_file(folder / name, "[level]\nlev");
  for (const std::string& name : kept_files) put_file(folder / name, "kept");
  for (const std::string& name : young) put_file(folder / name, "[level]\nlev");
  for (const std::string& name : leftovers) age_by(folder / name, kOld);
  for (const std::string& name : kept_files) age_by(folder / name, kOld);
  age_by(folder / young[0], rt::DiskFileStore::kUnfinishedWriteAge - std::chrono::seconds(5));
  fs::create_directory(folder / ".tz_stars.ini.tmp-Folder");
  put_file(folder / ".tz_stars.ini.tmp-Folder" / "inside", "kept");
  age_by(folder / ".tz_stars.ini.tmp-Folder", kOld);
  fs::create_symlink(temp.path() / "outside", folder / ".tz_stars.ini.tmp-Linked");
  age_by(temp.path() / "outside", kOld);

  EXPECT_EQ(store.remove_unfinished_writes({"toffelix_new.ini", "tz_stars.ini"}),
            static_cast<int>(leftovers.size()));
  std::vector<std::string> expected = kept_files;
  expected.insert(expected.end(), young.begin(), young.end());
  expected.push_back(".tz_stars.ini.tmp-Folder");
  expected.push_back(".tz_stars.ini.tmp-Linked");
  std::vector<std::string> names = names_in(folder);
  std::sort(names.begin(), names.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  EXPECT_TRUE(fs::exists(folder / ".tz_stars.ini.tmp-Folder" / "inside"));
  EXPECT_TRUE(fs::exists(temp.path() / "outside"));
  EXPECT_EQ(store.remove_unfinished_writes({"toffelix_new.ini", "tz_stars.ini"}), 0);

  // Once old enough, the young ones go too; only the names given are looked for.
  for (const std::string& name : young) age_by(folder / name, kOld);
  EXPECT_EQ(store.remove_unfinished_writes({"tz_stars.ini"}), 2);
  EXPECT_TRUE(fs::exists(folder / young[0]));
}

// The check that a folder can hold files leaves nothing behind, and says why when it cannot.
TEST(DiskFileStore, ChecksThatAFolderCanHoldFiles) {
  storage_test::TempFolder temp;
  EXPECT_EQ(rt::DiskFileStore::cannot_make_files(temp.path()), "");
  EXPECT_EQ(names_in(temp.path()), std::vector<std::string>{});
  EXPECT_NE(rt::DiskFileStore::cannot_make_files(temp.path() / "missing"), "");
  EXPECT_NE(rt::DiskFileStore::cannot_make_files("/proc"), "");  // refuses root too
}

}  // namespace
