// tamrin-cli: dispatches its first argument to a command of the command table.
#include "app/cli/cli_command.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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
    std::fprintf(out,
                 "usage: tamrin-cli COMMAND [ARGUMENTS]   (tamrin-cli COMMAND --help, tamrin-cli --version)\n"
                 "commands:\n");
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
    const std::string first = argv[1];
    if (first == "help" || first == "--help" || first == "-h") {
        Print_Commands(stdout);
        return CLI_OK;
    }
    if (first == "--version") {
        std::printf("tamrin-cli %s\n", TAMRIN_VERSION);
        return CLI_OK;
    }
    for (const a_cli_command* c = g_cli_commands; c->name; ++c) {
        if (first != c->name) continue;
        const std::vector<std::string> args(argv + 2, argv + argc);
        if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
            std::printf("usage: tamrin-cli %s %s\n", c->name, c->usage);
            return CLI_OK;
        }
        return c->run(args);
    }
    std::fprintf(stderr, "tamrin-cli: unknown command %s\n", ("\"" + first + "\"").c_str());
    Print_Commands(stderr);
    return CLI_USAGE;
}
