/*
 * Forwards each write; the set insert succeeds once per name, so repeated failures stay silent.
 */
#include "headless/save_failures.h"

namespace headless {

bool SaveFailures::write(const std::string& name, const std::string& contents) {
  if (store_.write(name, contents)) return true;
  if (failed_.insert(name).second && report_) report_(name, store_.last_write_error());
  return false;
}

}  // namespace headless
