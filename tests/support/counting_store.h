#pragma once

#include <map>
#include <optional>
#include <string>

#include "runtime/storage/file_store.h"
#include "runtime/storage/ini_document.h"
#include "runtime/storage/memory_file_store.h"

namespace testing_support {

// Saved files in memory, with the number of writes of each file, so a test can tell which of
// the two files a step wrote.
class CountingStore final : public rt::FileStore {
 public:
  std::optional<std::string> read(const std::string& name) override { return files.read(name); }
  bool write(const std::string& name, const std::string& contents) override {
    ++writes[name];
    return files.write(name, contents);
  }
  int writes_of(const std::string& name) const {
    auto it = writes.find(name);
    return it == writes.end() ? 0 : it->second;
  }
  // The file as a document (empty when it does not exist).
  rt::IniDocument document(const std::string& name) {
    auto text = files.read(name);
    return text ? rt::IniDocument::parse(*text) : rt::IniDocument();
  }

  rt::MemoryFileStore files;
  std::map<std::string, int> writes;
};

inline constexpr const char* kProgressFile = "toffelix_new.ini";
inline constexpr const char* kStarsFile = "tz_stars.ini";

}  // namespace testing_support
