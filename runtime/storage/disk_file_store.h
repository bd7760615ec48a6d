#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "runtime/storage/file_store.h"

namespace rt {

// Files in one folder on disk (the app's storage folder). The folder is created, with its
// parents, when the store is made and again before a write if it has gone.
//
// A write goes to a new temporary file beside the target (".NAME.tmp-XXXXXX"), is flushed to
// the disk (fsync), and is then renamed over the target, after which the folder is flushed so
// the rename itself survives a power cut. A rename within a folder is atomic, so a reader, or
// the next launch after a crash, sees the old file or the new one whole. A write killed before
// its rename leaves its temporary file behind; it is never read, and remove_unfinished_writes()
// removes it. So does a check of a folder (cannot_make_files) killed before it removed its file.
//
// Names must be plain file names: not empty, no '/', '\\' or NUL, no "..", not starting with '.'
// (which keeps them apart from the temporary files). Any other name reads as missing and is
// never written.
class DiskFileStore final : public FileStore {
 public:
  explicit DiskFileStore(std::filesystem::path folder);

  std::optional<std::string> read(const std::string& name) override;
  bool write(const std::string& name, const std::string& contents) override;
  std::string last_write_error() const override { return last_write_error_; }
  // Removes the plain files in the folder named as this store's temporary files of `names`
  // are (".NAME.tmp-", then the six letters or digits the system put in place of "XXXXXX"),
  // and those of cannot_make_files (".toffelix-probe-XXXXXX"), that were last changed at least
  // kUnfinishedWriteAge ago: a younger one may be a write under way in another game running on
  // the same folder. Any other name, a folder or a link is left alone.
  int remove_unfinished_writes(const std::vector<std::string>& names) override;
  static constexpr std::chrono::seconds kUnfinishedWriteAge{60};

  // Whether files can be made in `folder`: it makes one there and removes it again, because
  // the permission bits do not tell (root writes past them, while a read-only mount or /proc
  // refuses even root). Empty when they can, else the system's reason.
  static std::string cannot_make_files(const std::filesystem::path& folder);

  const std::filesystem::path& folder() const { return folder_; }
  static bool valid_name(const std::string& name);
  // Whether `file_name` is a name that a write of `name` gives its temporary file.
  static bool temporary_name_of(const std::string& file_name, const std::string& name);

 private:
  bool fail(const char* why);
  bool fail_with_errno();

  std::filesystem::path folder_;
  std::string last_write_error_;
};

}  // namespace rt
