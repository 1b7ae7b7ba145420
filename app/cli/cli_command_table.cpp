#include "app/cli/cli_command.h"

// Each subsystem's commands are declared in its own cli_*.cpp file.

const a_cli_command g_cli_commands[] = {
    {nullptr, nullptr, nullptr},
};
