#pragma once
// The commands of tamrin-cli: one row each in the command table (cli_command_table.cpp).

#include <cstdint>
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

// Errors, in one style for every command: "tamrin-cli NAME: WHAT" on standard error.
// Cli_Fail answers CLI_FAILED (the work could not be done); Cli_Usage_Error follows the line
// with the command's usage and answers CLI_USAGE (WHAT names the argument and what it allows).
int Cli_Fail(const char* name, const std::string& what);
int Cli_Usage_Error(const char* name, const std::string& what);

// The text in double quotes, as messages show arguments.
std::string Cli_Quoted(const std::string& s);

// A whole number lo..hi given for option; otherwise `error` says what the option wants.
bool Cli_Parse_Int(const std::string& option, const std::string& text, int32_t lo, int32_t hi, int32_t& out,
                   std::string& error);
// The value that follows option args[i] (i moves onto it); `wants` describes it for the error.
bool Cli_Take_Value(const std::vector<std::string>& args, size_t& i, const char* wants, std::string& value,
                    std::string& error);

// Why an export to path failed, from Export_World's result (errno still that of the failure):
// "cannot write PATH: No such file or directory", or what the encoder could not do.
std::string Cli_Write_Failure(const std::string& path, int32_t result);

// The installed art database: "Tamrin.ART4" beside tamrin-cli (or one folder up, where the
// build puts it).
std::string Cli_Default_Art_Path();
// Why the art database at path could not be opened (after OP_OpenFile failed).
std::string Cli_Art_Open_Failure(const std::string& path);

} // namespace tamrin::app::cli
