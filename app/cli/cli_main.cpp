// tamrin-cli: dispatches its first argument to a command of the command table.
#include "app/cli/cli_command.h"

#include <cstdio>
#include <cstring>

namespace tamrin::app::cli {

int Cli_Usage(const char* name) {
    for (const a_cli_command* c = g_cli_commands; c->name; ++c) {
        if (std::strcmp(c->name, name) == 0) {
            std::fprintf(stderr, "usage: tamrin-cli %s %s\n", c->name, c->usage);
            return CLI_USAGE;
        }
    }
    std::fprintf(stderr, "usage: tamrin-cli COMMAND [ARGUMENTS]\n");
    return CLI_USAGE;
}

static void Print_Commands(std::FILE* out) {
    std::fprintf(out, "usage: tamrin-cli COMMAND [ARGUMENTS]\ncommands:\n");
    for (const a_cli_command* c = g_cli_commands; c->name; ++c)
        std::fprintf(out, "  %s %s\n", c->name, c->usage);
}

} // namespace tamrin::app::cli

int main(int argc, char** argv) {
    using namespace tamrin::app::cli;
    if (argc < 2) {
        Print_Commands(stderr);
        return CLI_USAGE;
    }
    if (std::strcmp(argv[1], "help") == 0 || std::strcmp(argv[1], "--help") == 0) {
        Print_Commands(stdout);
        return CLI_OK;
    }
    for (const a_cli_command* c = g_cli_commands; c->name; ++c) {
        if (std::strcmp(c->name, argv[1]) == 0)
            return c->run(std::vector<std::string>(argv + 2, argv + argc));
    }
    std::fprintf(stderr, "tamrin-cli: unknown command \"%s\"\n", argv[1]);
    Print_Commands(stderr);
    return CLI_USAGE;
}
