#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// A key-value text with sections, in the usual INI shape:
//
//   [section]
//   key=value
//
// Reading is lenient, because the text may come from anywhere (a damaged file, a hand edit):
// lines may end in LF, CRLF or CR; blanks around names and values are dropped; lines that are
// empty, start with ';' or '#', or are neither a section line nor a key line (stray lines) are
// skipped; keys before the first section, and keys under a section line that is not a valid
// name, belong to no section and are skipped; a name that the writer could not write back (see
// the valid_* rules) is skipped. A repeated section continues the first one; a repeated key
// keeps its first place and takes the last value. No byte sequence makes parsing fail.
//
// The stray lines after a key line, up to the next key or section line, are kept with that key
// for joined_text(): where a line break has been written into a long value (a damaged byte in a
// list), the rest of the value stands there. A reader that can tell its value's parts apart
// opts in; every other value reads as its own line, so a stray line of junk after it costs
// nothing. Stray lines are never written back, and equality compares what two documents write.
//
// Writing gives one "[section]" line and then "key=value" lines, sections in the order they
// first appeared, a blank line between sections. Everything the document holds obeys the
// valid_* rules, so the written text parses back to the same document and reads the same in
// other common INI readers (Python's configparser among them): '=' is the only separator, names
// never hold separators or brackets, and nothing starts with a blank or a comment mark. Names
// are compared exactly (case matters); readers that fold case see "Key" and "key" as one.
class IniDocument {
 public:
  static IniDocument parse(std::string_view text);

  std::optional<std::string> text(std::string_view section, std::string_view key) const;
  // The value and the stray lines that followed its key line, joined with one blank each, so
  // a line break that cut the value reads as a blank.
  std::optional<std::string> joined_text(std::string_view section, std::string_view key) const;
  // The value as a whole number (whole_number.h); `fallback` when missing or not one.
  std::int64_t number(std::string_view section, std::string_view key, std::int64_t fallback) const;

  // Sets a value, adding the section and key at the end when new. Returns false, and changes
  // nothing, when a name or the value breaks the valid_* rules.
  bool set(std::string_view section, std::string_view key, std::string_view value);

  std::string serialize() const;
  bool empty() const { return sections_.empty(); }

  // A section name: not empty, no leading or trailing blank, no '[', ']' or line break.
  static bool valid_section(std::string_view name);
  // A key: not empty, no leading or trailing blank, no '=', ':' or line break, and not starting
  // with '[', ';' or '#'.
  static bool valid_key(std::string_view key);
  // A value: no leading or trailing blank and no line break (the empty value is fine).
  static bool valid_value(std::string_view value);

  friend bool operator==(const IniDocument& a, const IniDocument& b);

 private:
  struct Entry {
    std::string key, value;
    std::string stray;  // the stray lines after the key line, joined with blanks
    friend bool operator==(const Entry& a, const Entry& b) {
      return a.key == b.key && a.value == b.value;
    }
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
    std::map<std::string, std::size_t, std::less<>> index;  // key -> place in entries
  };

  const Section* find(std::string_view section) const;
  const Entry* find(std::string_view section, std::string_view key) const;
  Section& section_named(std::string_view name);
  static Entry& put(Section& section, std::string_view key, std::string_view value);

  std::vector<Section> sections_;
  std::map<std::string, std::size_t, std::less<>> index_;  // name -> place in sections_
};

}  // namespace rt
