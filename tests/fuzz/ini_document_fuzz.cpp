// Any bytes, read as a key-value file: parsing must not crash, and what a parsed document writes
// out must parse back to the same document and write out the same text again. The bytes are also
// read through the game's interface, as a damaged saved file would be.
// The written text must also hold only plain INI lines (plain_ini).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/storage/ini_document.h"
#include "runtime/storage/key_value_file.h"
#include "runtime/storage/memory_file_store.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// What the document writes holds only lines that other INI readers read as we do: blank lines
// between sections, "[name]" lines and "key=value" lines, each name and value obeying the
// document's valid_* rules, and LF line ends only.
bool plain_ini(std::string_view text) {
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    if (end == text.npos) return false;  // every line ends in a line break
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    if (line.empty()) continue;
    if (line.front() == '[') {
      if (line.back() != ']' || !rt::IniDocument::valid_section(line.substr(1, line.size() - 2)))
        return false;
      continue;
    }
    std::size_t equals = line.find('=');
    if (equals == line.npos || !rt::IniDocument::valid_key(line.substr(0, equals)) ||
        !rt::IniDocument::valid_value(line.substr(equals + 1)))
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);

  rt::IniDocument first = rt::IniDocument::parse(bytes);
  std::string written = first.serialize();
  rt::IniDocument second = rt::IniDocument::parse(written);
  FUZZ_CHECK(second == first);
  FUZZ_CHECK(second.serialize() == written);
  FUZZ_CHECK(plain_ini(written));

  // A value set by the game lands in a document built from anything and still round-trips.
  FUZZ_CHECK(second.set("level", "level", "57"));
  FUZZ_CHECK(rt::IniDocument::parse(second.serialize()) == second);
  FUZZ_CHECK(second.number("level", "level", 1) == 57);

  rt::MemoryFileStore store;
  store.files["toffelix_new.ini"] = std::string(bytes);
  rt::KeyValueFile file(store, "toffelix_new.ini");
  std::int64_t level = file.read_number("level", "level", 1, 1, 601);
  FUZZ_CHECK(level >= 1 && level <= 601);
  // The joined text is the value, then the stray lines after it.
  const std::string list = file.read_text("Lists", "0", "");
  FUZZ_CHECK(file.read_joined_text("Lists", "0", "").starts_with(list));
  file.write_number("zene", "zene", 0);
  FUZZ_CHECK(file.close());
  FUZZ_CHECK(rt::KeyValueFile(store, "toffelix_new.ini").read_number("zene", "zene", 1) == 0);
  return 0;
}
