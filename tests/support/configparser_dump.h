#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// Python's configparser stands in for the INI tools a person might read the saved files with.
// Tests that use it are skipped where there is no python3.

namespace testing_support {

inline bool have_python() { return std::system("command -v python3 >/dev/null 2>&1") == 0; }

// Every section, key and value configparser reads, one "section|key|value" line each (or the
// error it gives).
inline std::string configparser_dump(const std::filesystem::path& file) {
  std::string command =
      "python3 -c 'import configparser, sys\n"
      "c = configparser.ConfigParser()\n"
      "c.read_file(open(sys.argv[1], encoding=\"utf-8\"))\n"
      "for s in c.sections():\n"
      "    for k, v in c.items(s):\n"
      "        print(s + \"|\" + k + \"|\" + v)' '" +
      file.string() + "' 2>&1";
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return "popen failed";
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  ::pclose(pipe);
  return out;
}

}  // namespace testing_support
