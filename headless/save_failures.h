#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/storage/file_store.h"

namespace headless {

// The game's files as a session hands them to the game: every call goes on to `store`, and the
// first failed write of each file is remembered and told to `report` (with the file's name and
// the store's reason), so that a run can say which saved files it could not keep. The game
// itself goes on with its values in memory, as it does after any failed write.
class SaveFailures final : public rt::FileStore {
 public:
  using Report = std::function<void(const std::string& name, const std::string& why)>;
  SaveFailures(rt::FileStore& store, Report report) : store_(store), report_(std::move(report)) {}

  std::optional<std::string> read(const std::string& name) override { return store_.read(name); }
  bool write(const std::string& name, const std::string& contents) override;
  std::string last_write_error() const override { return store_.last_write_error(); }
  int remove_unfinished_writes(const std::vector<std::string>& names) override {
    return store_.remove_unfinished_writes(names);
  }

  // The files of which a write failed, by name.
  const std::set<std::string>& failed() const { return failed_; }

 private:
  rt::FileStore& store_;
  Report report_;
  std::set<std::string> failed_;
};

}  // namespace headless
