#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "runtime/services/debug_log.h"
#include "runtime/storage/file_store.h"
#include "runtime/storage/ini_document.h"

namespace rt {

// One key-value file with sections, used the way the game's scripts use their saved files:
//
//   KeyValueFile f(store, "toffelix_new.ini");   // open: reads the file now
//   std::int64_t points = f.read_number("points", "points", 0);
//   f.write_number("zene", "zene", 1);
//   f.close();                                   // writes the whole file once, atomically
//
// Opening reads the whole file into memory; a missing, unreadable or oversized file opens
// empty. Reads never fail: a missing section or key, or a value of the wrong form, gives the
// caller's default. Writes change the copy in memory only; close() writes the whole file, with
// what it held before and the changes, in one atomic store write, and only when something was
// written. The destructor closes a file that still has unwritten changes, so none are lost.
//
// With a debug log, every fallback to a default that had a value in the file, and every failed
// write, is logged with the file's name, so a damaged file can be found.
class KeyValueFile {
 public:
  KeyValueFile(FileStore& store, std::string name, DebugLog* log = nullptr);
  ~KeyValueFile();
  KeyValueFile(const KeyValueFile&) = delete;
  KeyValueFile& operator=(const KeyValueFile&) = delete;

  // The stored whole number (whole_number.h), or `fallback` when it is missing, is no whole
  // number, or lies outside [min, max].
  std::int64_t read_number(std::string_view section, std::string_view key, std::int64_t fallback,
                           std::int64_t min = std::numeric_limits<std::int64_t>::min(),
                           std::int64_t max = std::numeric_limits<std::int64_t>::max()) const;
  std::string read_text(std::string_view section, std::string_view key,
                        std::string_view fallback) const;
  // The text with the stray lines that follow its key line (IniDocument::joined_text), for a
  // long value that a line break may have cut.
  std::string read_joined_text(std::string_view section, std::string_view key,
                               std::string_view fallback) const;
  // Whether the file holds the key, whatever its value.
  bool has(std::string_view section, std::string_view key) const;

  // Stores the number in decimal.
  void write_number(std::string_view section, std::string_view key, std::int64_t value);
  // False, and nothing changes, when the names or text cannot be stored (IniDocument::set).
  bool write_text(std::string_view section, std::string_view key, std::string_view value);

  // Writes the file if anything was written since opening (or since the last close). True when
  // there was nothing to write or the write succeeded. The object stays usable.
  bool close();

 private:
  void note(const std::string& what) const;

  FileStore& store_;
  std::string name_;
  DebugLog* log_;
  IniDocument doc_;
  bool changed_ = false;
};

}  // namespace rt
