#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// The largest file the stores read or write. The game's files are a few kilobytes; a file
// beyond this is not one the game wrote (or is damaged), and reads as missing, so a reader
// falls back to its defaults instead of holding a huge text.
inline constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;  // 1 MiB

// Whole small files by name, in the app's storage. Names are the game's own fixed file names
// ("toffelix_new.ini"), never paths.
class FileStore {
 public:
  virtual ~FileStore() = default;
  // The file's bytes; nullopt when it is missing, unreadable or larger than kMaxFileBytes.
  virtual std::optional<std::string> read(const std::string& name) = 0;
  // Replaces the whole file at once: afterwards it holds either the old contents or the new,
  // never a mixture, even if the program is killed during the write. False when it could not
  // be written; the old file is then left as it was.
  virtual bool write(const std::string& name, const std::string& contents) = 0;
  // Why the last write that failed did, in a few words ("No space left on device"); empty when
  // the store cannot tell.
  virtual std::string last_write_error() const { return {}; }
  // Removes what writes of the files `names` cut short by a crash or a kill have left behind,
  // and nothing else; the number of files removed. Meant for the start of a run, before any
  // write. A store whose writes leave nothing behind has nothing to remove.
  virtual int remove_unfinished_writes(const std::vector<std::string>& names) {
    static_cast<void>(names);
    return 0;
  }
};

}  // namespace rt
