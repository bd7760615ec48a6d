/*
 * Turns INI text into ordered sections and entries, answers lookups by name, and writes the text
 * again. Both parse() and set() store through section_named() and put(), which keep each vector in
 * step with its map from name to place. Lookups go through the maps, while serialize() and the
 * comparison walk the vectors, so order of first appearance is what counts there. The maps hold
 * indices, not pointers, so they stay right when a vector grows, and nothing is erased.
 */
#include "runtime/storage/ini_document.h"

#include "runtime/storage/text_trim.h"
#include "runtime/storage/whole_number.h"

namespace rt {

namespace {

bool has_line_break(std::string_view s) { return s.find_first_of("\r\n") != s.npos; }

bool trimmed(std::string_view s) { return trim_blanks(s).size() == s.size(); }

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool IniDocument::valid_section(std::string_view name) {
  return !name.empty() && trimmed(name) && name.find_first_of("[]\r\n") == name.npos;
}

// A ':' is refused although parse() splits only at '=', so the line "a:b=1" stores nothing.
bool IniDocument::valid_key(std::string_view key) {
  return !key.empty() && trimmed(key) && key.find_first_of("=:\r\n") == key.npos &&
         key.front() != '[' && key.front() != ';' && key.front() != '#';
}

bool IniDocument::valid_value(std::string_view value) {
  return trimmed(value) && !has_line_break(value);
}

IniDocument IniDocument::parse(std::string_view text) {
  IniDocument doc;
  // Editors on some systems start a UTF-8 file with a byte order mark; without this the first
  // section line would not be recognised.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  // Both pointers aim into vectors that may move when they grow. Sections are added only by
  // section_named(), whose result replaces `current` at once, and entries only by put(), before
  // which `last` is cleared, so neither is used after it went stale.
  Section* current = nullptr;
  // The entry of the last key line in `current`, whose stray lines follow it.
  Entry* last = nullptr;
  while (!text.empty()) {
    std::size_t end = text.find_first_of("\r\n");
    std::string_view line = trim_blanks(text.substr(0, end));
    // Takes off one break character, so CRLF leaves an empty line that the next check skips.
    // Without a break, the line was all the remaining text, and emptying it ends the loop.
    text.remove_prefix(end == text.npos ? text.size() : end + 1);

    // `last` is kept here, so a stray line still joins its key across an empty line or a comment.
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      std::string_view name = line.back() == ']' && line.size() >= 2
                                  ? trim_blanks(line.substr(1, line.size() - 2))
                                  : std::string_view();
      // A malformed line such as "[points" gives an empty name, which is refused. The keys below
      // it are then dropped instead of landing in the section before.
      current = valid_section(name) ? &doc.section_named(name) : nullptr;
      last = nullptr;
      continue;
    }
    // The first '=' splits the line, so "a=b=c" is key "a" with value "b=c".
    std::size_t equals = line.find('=');
    if (equals == line.npos) {
      if (last != nullptr) {
        if (!last->stray.empty()) last->stray += ' ';
        last->stray += line;
      }
      continue;
    }
    // Cleared even when this key is then refused, so the stray lines after it are not added to an
    // earlier key.
    last = nullptr;
    if (current == nullptr) continue;
    std::string_view key = trim_blanks(line.substr(0, equals));
    std::string_view value = trim_blanks(line.substr(equals + 1));
    if (valid_key(key)) last = &put(*current, key, value);
  }
  return doc;
}

const IniDocument::Section* IniDocument::find(std::string_view section) const {
  auto it = index_.find(section);
  return it == index_.end() ? nullptr : &sections_[it->second];
}

IniDocument::Section& IniDocument::section_named(std::string_view name) {
  auto it = index_.find(name);
  if (it != index_.end()) return sections_[it->second];
  // The size before push_back is the new section's index, so the map must be filled first.
  index_.emplace(std::string(name), sections_.size());
  sections_.push_back(Section{std::string(name), {}, {}});
  return sections_.back();
}

IniDocument::Entry& IniDocument::put(Section& section, std::string_view key,
                                     std::string_view value) {
  auto it = section.index.find(key);
  if (it != section.index.end()) {
    Entry& entry = section.entries[it->second];
    entry.value = std::string(value);
    // The stray lines belonged to the value being replaced and would otherwise be joined to the
    // new one.
    entry.stray.clear();
    return entry;
  }
  section.index.emplace(std::string(key), section.entries.size());
  section.entries.push_back(Entry{std::string(key), std::string(value), {}});
  return section.entries.back();
}

const IniDocument::Entry* IniDocument::find(std::string_view section, std::string_view key) const {
  const Section* s = find(section);
  if (s == nullptr) return nullptr;
  auto it = s->index.find(key);
  return it == s->index.end() ? nullptr : &s->entries[it->second];
}

std::optional<std::string> IniDocument::text(std::string_view section, std::string_view key) const {
  const Entry* e = find(section, key);
  if (e == nullptr) return std::nullopt;
  return e->value;
}

std::optional<std::string> IniDocument::joined_text(std::string_view section,
                                                    std::string_view key) const {
  const Entry* e = find(section, key);
  if (e == nullptr) return std::nullopt;
  // With either part empty no blank is added: "list=" followed by "1,2" reads as "1,2".
  if (e->value.empty() || e->stray.empty()) return e->value + e->stray;
  return e->value + ' ' + e->stray;
}

std::int64_t IniDocument::number(std::string_view section, std::string_view key,
                                 std::int64_t fallback) const {
  std::optional<std::string> t = text(section, key);
  if (!t) return fallback;
  return parse_whole_number(*t).value_or(fallback);
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
  // All three are checked before section_named() runs, since it would add an empty section even
  // for a refused key.
  if (!valid_section(section) || !valid_key(key) || !valid_value(value)) return false;
  put(section_named(section), key, value);
  return true;
}

std::string IniDocument::serialize() const {
  std::string out;
  for (const Section& s : sections_) {
    if (!out.empty()) out += '\n';
    out += '[';
    out += s.name;
    out += "]\n";
    for (const Entry& e : s.entries) {
      out += e.key;
      out += '=';
      out += e.value;
      out += '\n';
    }
  }
  return out;
}

// The maps are left out because they follow from the vectors. The same keys in another order
// compare unequal.
bool operator==(const IniDocument& a, const IniDocument& b) {
  if (a.sections_.size() != b.sections_.size()) return false;
  for (std::size_t i = 0; i < a.sections_.size(); ++i) {
    if (a.sections_[i].name != b.sections_[i].name ||
        a.sections_[i].entries != b.sections_[i].entries)
      return false;
  }
  return true;
}

}  // namespace rt
