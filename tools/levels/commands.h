#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace levels_tool {

// Exit statuses of every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;    // the command ran and found a fault (verify)
inline constexpr int kExitBadInput = 2;  // a malformed command line, grid, order or level number

using Args = std::span<const std::string_view>;
using CommandFn = int (*)(Args args, std::ostream& out, std::ostream& err);

// One subcommand: its name, the arguments it takes (for the usage text) and what it does.
struct Command {
  std::string_view name;
  std::string_view arguments;
  std::string_view summary;
  CommandFn run;
};

// The subcommands, each in its own file. A new one is a file with its function and one line in
// the table of commands.cpp.
int dump_command(Args args, std::ostream& out, std::ostream& err);
int show_command(Args args, std::ostream& out, std::ostream& err);
int verify_command(Args args, std::ostream& out, std::ostream& err);
int generate_command(Args args, std::ostream& out, std::ostream& err);

std::span<const Command> commands();

// Runs the tool on its arguments (without the program name) and gives the exit status.
int run_tool(Args args, std::ostream& out, std::ostream& err);

// Writes a one-line error "toffelix-levels: MESSAGE" and gives kExitBadInput.
int bad_input(std::ostream& err, std::string_view message);

}  // namespace levels_tool
