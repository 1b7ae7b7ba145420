#pragma once
// Project files on the command line: recognising their names and reading one as the open
// project of a command.

#include <string>

namespace tamrin::app::cli {

// Whether name ends in ".CD4" (any case).
bool Is_Project_Name(const std::string& name);
// Reads path as the open project: CLI_OK, or the exit code after "cannot read PATH: why".
int Cli_Read_Project(const char* command, const std::string& path);

} // namespace tamrin::app::cli
