#pragma once

#include <filesystem>
#include <optional>
#include <string>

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
// removes it.
//
// Names must be plain file names: not empty, no '/', '\\' or NUL, no "..", not starting with '.'
// (which keeps them apart from the temporary files). Any other name reads as missing and is
// never written.
class DiskFileStore final : public FileStore {
 public:
  explicit DiskFileStore(std::filesystem::path folder);

  std::optional<std::string> read(const std::string& name) override;
  bool write(const std::string& name, const std::string& contents) override;
  // Removes the plain files in the folder named as this store's temporary files are: "." and a
  // valid name, ".tmp-", then the six letters or digits the system put in place of "XXXXXX".
  // Any other name, a folder or a link is left alone.
  int remove_unfinished_writes() override;

  const std::filesystem::path& folder() const { return folder_; }
  static bool valid_name(const std::string& name);
  // Whether `file_name` is a name that a write of this store gives its temporary file.
  static bool temporary_name(const std::string& file_name);

 private:
  std::filesystem::path folder_;
};

}  // namespace rt
