/*
 * Writes the two kinds of saved file through KeyValueFile and reads them back with Python's
 * configparser, so that the format is checked by a parser other than our own. The dump gives one
 * "section|key|value" line per entry, in file order, and is compared whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/storage/disk_file_store.h"
#include "runtime/storage/key_value_file.h"
#include "runtime/storage/number_list.h"
#include "tests/storage/temp_folder.h"
#include "tests/support/configparser_dump.h"

// The saved files are ordinary INI text: a person's tools must read them as we do.

namespace {

using testing_support::configparser_dump;
using testing_support::have_python;

TEST(ConfigParser, ReadsEverySectionAndKeyWeWrite) {
  if (!have_python()) GTEST_SKIP() << "python3 not found";
  storage_test::TempFolder temp;
  rt::DiskFileStore store(temp.path());

  const char* const keys[] = {"level",   "points", "combo",   "zene",  "muffin",
                              "biscuit", "pie",    "cookie",  "choco", "icecream",
                              "fails",   "wins",   "failrec", "winrec"};
  std::string expected_progress;
  {
    // Nothing calls close here: the file must be complete once f goes out of scope, before the
    // dump reads it.
    rt::KeyValueFile f(store, "toffelix_new.ini");
    std::int64_t value = 1;
    for (const char* key : keys) {
      f.write_number(key, key, value);
      expected_progress += std::string(key) + "|" + key + "|" + std::to_string(value) + "\n";
      // Gives every key its own value, 1, 10, 73 and so on; the fourteenth is 145333515610, which
      // needs more than 32 bits.
      value = value * 7 + 3;
    }
  }
  EXPECT_EQ(configparser_dump(temp.path() / "toffelix_new.ini"), expected_progress);

  std::vector<std::int64_t> stars(601);
  for (std::size_t i = 1; i < stars.size(); ++i) stars[i] = static_cast<std::int64_t>(i % 5);
  std::string list = rt::format_number_list(stars);
  {
    rt::KeyValueFile f(store, "tz_stars.ini");
    f.write_text("Lists", "0", list);
  }
  EXPECT_EQ(configparser_dump(temp.path() / "tz_stars.ini"), "Lists|0|" + list + "\n");
}

}  // namespace
