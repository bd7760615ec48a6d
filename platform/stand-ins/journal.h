#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace standins {

// Every call the game made to a phone service, in order. On a desktop the journal is also
// appended to a JSON Lines file in the storage folder, so a tester can see what went out.
class Journal {
 public:
  struct Entry {
    std::string service;  // "ad_a", "ad_b", "analytics", "game_services", ...
    std::string call;     // "show_interstitial", "event", ...
    std::vector<std::string> args;
  };

  Journal() = default;
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  // Also append each entry to this file (JSON Lines). An empty path appends nowhere.
  void append_to(const std::string& path);
  void add(std::string service, std::string call, std::vector<std::string> args = {});

  const std::vector<Entry>& entries() const { return entries_; }
  // How many entries match; an empty call or a missing argument list matches any.
  int count(std::string_view service, std::string_view call = {}) const;
  int count(std::string_view service, std::string_view call,
            const std::vector<std::string>& args) const;
  std::vector<Entry> of(std::string_view service, std::string_view call = {}) const;
  void clear() { entries_.clear(); }

  static std::string to_json(const Entry& e);

 private:
  std::vector<Entry> entries_;
  std::FILE* file_ = nullptr;
};

}  // namespace standins
