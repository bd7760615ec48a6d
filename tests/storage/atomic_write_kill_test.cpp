#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "runtime/storage/disk_file_store.h"
#include "runtime/storage/ini_document.h"
#include "runtime/storage/key_value_file.h"
#include "runtime/storage/number_list.h"
#include "tests/storage/temp_folder.h"

// A writer is killed at random moments while it saves over and over; after every kill the file
// must hold one whole set of values, never a mixture of two sets or a cut-off text. Each set is
// the progress file's fourteen numbers and a 601-entry list, all carrying the same generation
// number, so a torn file shows as differing numbers, missing keys or a short list.

namespace {

const char* const kKeys[] = {"level",   "points", "combo",   "zene",  "muffin",
                             "biscuit", "pie",    "cookie",  "choco", "icecream",
                             "fails",   "wins",   "failrec", "winrec"};
constexpr const char* kFile = "toffelix_new.ini";
constexpr std::size_t kListLength = 601;

void save_generation(rt::FileStore& store, std::int64_t n) {
  rt::KeyValueFile f(store, kFile);
  for (const char* key : kKeys) f.write_number(key, key, n);
  f.write_text("Lists", "0", rt::format_number_list(std::vector<std::int64_t>(kListLength, n)));
  f.close();
}

// The generation the file holds, or nullopt when it is not one whole set.
std::optional<std::int64_t> whole_generation(const std::string& text) {
  rt::IniDocument doc = rt::IniDocument::parse(text);
  std::optional<std::string> level = doc.text("level", "level");
  if (!level) return std::nullopt;
  std::int64_t n = doc.number("level", "level", -1);
  for (const char* key : kKeys) {
    if (doc.number(key, key, -1) != n) return std::nullopt;
  }
  std::optional<std::vector<std::int64_t>> list =
      rt::parse_number_list(doc.text("Lists", "0").value_or("x"));
  if (!list || *list != std::vector<std::int64_t>(kListLength, n)) return std::nullopt;
  return n;
}

// Tells the test through `ready` when it starts saving, so the time to the kill is spent saving
// and not starting up.
[[noreturn]] void save_until_killed(const std::filesystem::path& folder, std::int64_t first,
                                    int ready) {
  // Dies with the test if the test dies first, and stops by itself in any case.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  rt::DiskFileStore store(folder);
  char go = 1;
  if (::write(ready, &go, 1) != 1) ::_exit(1);
  for (std::int64_t n = first; std::chrono::steady_clock::now() < give_up; ++n) {
    save_generation(store, n);
  }
  ::_exit(0);
}

TEST(AtomicWrite, KilledWriterLeavesOldOrNewFileWhole) {
  storage_test::TempFolder temp;
  rt::DiskFileStore store(temp.path());
  save_generation(store, 0);

  std::mt19937 random(20240601);
  std::int64_t last = 0;
  int advanced = 0;
  const int kKills = 200;
  for (int kill = 0; kill < kKills; ++kill) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) save_until_killed(temp.path(), last + 1, ready[1]);
    char go = 0;
    ASSERT_EQ(::read(ready[0], &go, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    // Mostly short lives, so the kill often lands inside a write; now and then a longer one,
    // so the writer gets through several writes even on a slow disk.
    unsigned life_us = kill % 10 == 9 ? 20000 : static_cast<unsigned>(random() % 4000);
    ::usleep(life_us);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";

    std::optional<std::string> text = store.read(kFile);
    ASSERT_TRUE(text) << "file missing after kill " << kill;
    std::optional<std::int64_t> n = whole_generation(*text);
    ASSERT_TRUE(n) << "torn file after kill " << kill << ":\n" << text->substr(0, 400);
    ASSERT_GE(*n, last) << "an older generation came back after kill " << kill;
    if (*n > last) ++advanced;
    last = *n;
  }
  // The test only proves something if the writer did get writes done between kills.
  EXPECT_GE(advanced, kKills / 10);

  // The kills leave the temporary files of the writes they cut short; the next start's clean-up
  // removes every one of them, whatever name the writer gave it, and keeps the file. Just made,
  // they could be a write under way in another running game: they stay until they are old.
  int left = 0;
  for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
    if (entry.path().filename() == kFile) continue;
    ++left;
    std::filesystem::last_write_time(entry.path(), std::filesystem::file_time_type::clock::now() -
                                                       2 * rt::DiskFileStore::kUnfinishedWriteAge);
  }
  RecordProperty("temporary_files_left", left);
  EXPECT_EQ(store.remove_unfinished_writes({kFile}), left);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{kFile});
  EXPECT_TRUE(whole_generation(store.read(kFile).value_or("")));
}

}  // namespace
