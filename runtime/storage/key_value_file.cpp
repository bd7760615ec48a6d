/*
 * Holds one parsed copy of a file from opening to closing: the constructor fills it from the
 * store, reads and writes use the copy, and close() hands the whole text back. `changed_` links
 * the two halves, set by write_text() and cleared by close(). The store and the log are not owned
 * and must outlive the object, because its destructor may still use both.
 */
#include "runtime/storage/key_value_file.h"

#include <optional>
#include <utility>

#include "runtime/storage/whole_number.h"

namespace rt {

KeyValueFile::KeyValueFile(FileStore& store, std::string name, DebugLog* log)
    : store_(store), name_(std::move(name)), log_(log) {
  std::optional<std::string> contents = store_.read(name_);
  if (contents) doc_ = IniDocument::parse(*contents);
}

KeyValueFile::~KeyValueFile() { close(); }

std::int64_t KeyValueFile::read_number(std::string_view section, std::string_view key,
                                       std::int64_t fallback, std::int64_t min,
                                       std::int64_t max) const {
  std::optional<std::string> text = doc_.text(section, key);
  if (!text) return fallback;
  std::optional<std::int64_t> value = parse_whole_number(*text);
  // Both bounds are inclusive: with 0 to 3, "3" is returned and "4" is logged and replaced. The
  // fallback itself is not checked against them.
  if (value && *value >= min && *value <= max) return *value;
  note("[" + std::string(section) + "] " + std::string(key) + "=\"" + *text +
       "\" is not a whole number in range; using " + format_whole_number(fallback));
  return fallback;
}

std::string KeyValueFile::read_text(std::string_view section, std::string_view key,
                                    std::string_view fallback) const {
  std::optional<std::string> text = doc_.text(section, key);
  return text ? *text : std::string(fallback);
}

std::string KeyValueFile::read_joined_text(std::string_view section, std::string_view key,
                                           std::string_view fallback) const {
  std::optional<std::string> text = doc_.joined_text(section, key);
  return text ? *text : std::string(fallback);
}

bool KeyValueFile::has(std::string_view section, std::string_view key) const {
  return doc_.text(section, key).has_value();
}

void KeyValueFile::write_number(std::string_view section, std::string_view key,
                                std::int64_t value) {
  // The result is dropped, so a refused name shows only in the log.
  write_text(section, key, format_whole_number(value));
}

bool KeyValueFile::write_text(std::string_view section, std::string_view key,
                              std::string_view value) {
  if (!doc_.set(section, key, value)) {
    note("cannot store [" + std::string(section) + "] " + std::string(key));
    return false;
  }
  // Set even when the value equals the stored one, so close() writes then too.
  changed_ = true;
  return true;
}

bool KeyValueFile::close() {
  if (!changed_) return true;
  // Cleared before the attempt, so neither a later close() nor the destructor repeats a failed
  // write. The changes stay in memory and go out after the next write_text().
  changed_ = false;
  if (store_.write(name_, doc_.serialize())) return true;
  note("the file could not be written; it keeps its previous contents");
  return false;
}

void KeyValueFile::note(const std::string& what) const {
  if (log_ != nullptr) log_->line(name_ + ": " + what);
}

}  // namespace rt
