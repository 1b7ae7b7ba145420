#pragma once
// The commands of tamrin-cli: one row each in the command table (cli_command_table.cpp).

#include <string>
#include <vector>

namespace tamrin::app::cli {

// Exit codes shared by every command.
enum {
    CLI_OK = 0,
    CLI_FAILED = 1, // the work could not be done (a file that cannot be read, a missing layout)
    CLI_USAGE = 2   // unknown command or bad arguments; usage went to standard error
};

// A command gets its arguments without the program and command names, and answers an exit code.
// Results go to standard output; errors go to standard error as one line each.
using a_cli_handler = int (*)(const std::vector<std::string>& args);

struct a_cli_command {
    const char* name;
    const char* usage; // the arguments, as shown by "tamrin-cli help"
    a_cli_handler run;
};

// The table of every command, ended by a row whose name is null.
extern const a_cli_command g_cli_commands[];

// Writes "usage: tamrin-cli NAME USAGE" to standard error and answers CLI_USAGE.
int Cli_Usage(const char* name);

} // namespace tamrin::app::cli
