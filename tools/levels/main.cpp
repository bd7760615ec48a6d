/*
 * Passes the command line, without the program name, to run_tool and returns its status.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "tools/levels/commands.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return levels_tool::run_tool(args, std::cout, std::cerr);
}
