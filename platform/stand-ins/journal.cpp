/*
 * Keeps service calls in memory in call order and, once append_to() has opened a file, writes each
 * new one there as a line of JSON. The searches scan the memory only, so they work without a file.
 */
#include "platform/stand-ins/journal.h"

namespace standins {

namespace {

// Escaping newlines keeps each entry on a single line of the file.
std::string json_string(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        // Where char is signed, UTF-8 bytes would be negative and pass this test; the cast lets
        // them through unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

}  // namespace

Journal::~Journal() {
  if (file_) std::fclose(file_);
}

void Journal::append_to(const std::string& path) {
  if (file_) std::fclose(file_);
  // Append mode keeps earlier runs. If opening fails, file_ is null and add() records in memory
  // only.
  file_ = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Journal::add(std::string service, std::string call, std::vector<std::string> args) {
  entries_.push_back({std::move(service), std::move(call), std::move(args)});
  if (file_) {
    // The arguments have been moved from, so the line is built from the stored entry.
    std::string line = to_json(entries_.back()) + "\n";
    std::fwrite(line.data(), 1, line.size(), file_);
    // Flushing each line keeps it even if the program later crashes.
    std::fflush(file_);
  }
}

int Journal::count(std::string_view service, std::string_view call) const {
  int n = 0;
  for (const auto& e : entries_)
    if (e.service == service && (call.empty() || e.call == call)) ++n;
  return n;
}

int Journal::count(std::string_view service, std::string_view call,
                   const std::vector<std::string>& args) const {
  int n = 0;
  for (const auto& e : entries_)
    if (e.service == service && e.call == call && e.args == args) ++n;
  return n;
}

std::vector<Journal::Entry> Journal::of(std::string_view service, std::string_view call) const {
  std::vector<Entry> out;
  for (const auto& e : entries_)
    if (e.service == service && (call.empty() || e.call == call)) out.push_back(e);
  return out;
}

std::string Journal::to_json(const Entry& e) {
  std::string out = "{\"service\":" + json_string(e.service) + ",\"call\":" + json_string(e.call) +
                    ",\"args\":[";
  for (std::size_t i = 0; i < e.args.size(); ++i) {
    if (i) out += ",";
    out += json_string(e.args[i]);
  }
  return out + "]}";
}

}  // namespace standins
