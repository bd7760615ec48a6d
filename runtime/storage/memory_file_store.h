#pragma once

#include <map>
#include <optional>
#include <string>

#include "runtime/storage/file_store.h"

namespace rt {

// Files held in memory, for tests and headless runs that must not touch the disk. It keeps the
// same limits as the disk store (an oversized file reads as missing) and can be told to fail
// its writes, so callers' handling of a lost write can be tested.
class MemoryFileStore final : public FileStore {
 public:
  std::optional<std::string> read(const std::string& name) override;
  bool write(const std::string& name, const std::string& contents) override;

  std::map<std::string, std::string> files;  // name -> contents; tests may set them directly
  int writes = 0;                            // successful writes
  bool fail_writes = false;                  // when true, every write fails and changes nothing
};

}  // namespace rt
