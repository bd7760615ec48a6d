/*
 * A map from name to contents serves as the whole store.
 */
#include "runtime/storage/memory_file_store.h"

namespace rt {

std::optional<std::string> MemoryFileStore::read(const std::string& name) {
  auto it = files.find(name);
  // Entries set directly in files bypass write()'s limit, so size is checked again.
  if (it == files.end() || it->second.size() > kMaxFileBytes) return std::nullopt;
  return it->second;
}

bool MemoryFileStore::write(const std::string& name, const std::string& contents) {
  if (fail_writes || contents.size() > kMaxFileBytes) return false;
  files[name] = contents;
  ++writes;
  return true;
}

}  // namespace rt
