/*
 * Turns the command-line words into an Options in one left-to-right pass, stopping at the first
 * bad one with its reason in `error`. Fields set before that point stay set, so `out` is complete
 * only when the parse returns true. Empty paths pass the parse and are found afterwards by a
 * separate check on the filled Options.
 */
#include "app/options.h"

#include <charconv>

namespace app {

const char* const kUsage =
    "usage: toffelix [--headless] [--script FILE] [--frames N] [--seed S] [--data-dir DIR]\n"
    "                [--system android|ios|desktop] [--network on|off] [--room NAME --level N]\n"
    "                [--screenshot FILE]\n";

namespace {

template <class T>
bool whole_number(const std::string& s, T& out) {
  // from_chars stops at the first character that doesn't fit, so the end pointer must be checked
  // too: "12x" reads 12 but is refused. Empty text and numbers too large for T fail through `ec`.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

bool parse_options(const std::vector<std::string>& args, Options& out, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves `i` on to the value, so the loop doesn't read it as an option; a value starting with
    // dashes is taken as it stands.
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    // emplace() engages the optional before the value is read, so an empty argument leaves it set
    // but empty.
    auto path = [&](std::optional<std::string>& p) { return value(p.emplace()); };
    std::string v;
    if (a == "--headless") {
      out.headless = true;
    } else if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--script") {
      if (!path(out.script_file)) return false;
    } else if (a == "--data-dir") {
      if (!path(out.data_dir)) return false;
    } else if (a == "--screenshot") {
      if (!path(out.screenshot)) return false;
    } else if (a == "--room") {
      if (!value(v)) return false;
      out.room = v;
    } else if (a == "--frames") {
      int n = 0;
      if (!value(v)) return false;
      if (!whole_number(v, n) || n < 0) {
        error = "--frames takes a whole number of frames";
        return false;
      }
      out.frames = n;
    } else if (a == "--level") {
      int n = 0;
      if (!value(v)) return false;
      if (!whole_number(v, n) || n < 1 || n > 601) {
        error = "--level takes a level number from 1 to 601";
        return false;
      }
      out.level = n;
    } else if (a == "--seed") {
      std::uint64_t s = 0;
      if (!value(v)) return false;
      // With an unsigned type from_chars accepts no minus sign, so "-1" is refused, not wrapped.
      if (!whole_number(v, s)) {
        error = "--seed takes a whole number";
        return false;
      }
      out.seed = s;
    } else if (a == "--system") {
      if (!value(v)) return false;
      if (!rt::parse_phone_system(v, out.system)) {
        error = "--system takes android, ios or desktop";
        return false;
      }
    } else if (a == "--network") {
      if (!value(v)) return false;
      if (v != "on" && v != "off") {
        error = "--network takes on or off";
        return false;
      }
      out.network = v == "on";
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  // Done after the loop so that --room and --level may come in either order.
  if (out.level && !out.room) out.room = "room0";
  return true;
}

const char* empty_path_option(const Options& options) {
  if (options.script_file && options.script_file->empty()) return "--script";
  if (options.data_dir && options.data_dir->empty()) return "--data-dir";
  if (options.screenshot && options.screenshot->empty()) return "--screenshot";
  return nullptr;
}

}  // namespace app
