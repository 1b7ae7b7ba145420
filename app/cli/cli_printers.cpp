// tamrin-cli printers [--json]: the printers the system offers, the default one marked, so that a
// name can be given to tamrin-cli print --printer.
#include "app/cli/cli_command.h"
#include "app/cli/json_writer.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/qt/qt_page_device.h"

using namespace tamrin::platform::qt;

namespace tamrin::app::cli {

int Cli_Printers(const std::vector<std::string>& args);

int Cli_Printers(const std::vector<std::string>& args) {
    const bool json = args.size() == 1 && args[0] == "--json";
    if (!args.empty() && !json) return Cli_Usage("printers");
    Qt_Print_Support_Init();
    const std::vector<std::string> names = Qt_Printer_Names();
    const std::string def = Qt_Default_Printer();
    if (json) {
        a_json_writer w;
        w.Begin_Array();
        for (const std::string& n : names) {
            w.Begin_Object();
            w.Key("name");
            w.String(n);
            w.Key("default");
            w.Bool(n == def);
            w.End_Object();
        }
        w.End_Array();
        std::printf("%s\n", w.Text().c_str());
        return CLI_OK;
    }
    if (names.empty()) std::fprintf(stderr, "tamrin-cli printers: no printer is installed\n");
    for (const std::string& n : names)
        std::printf("%s%s\n", n.c_str(), n == def ? " (default)" : "");
    return CLI_OK;
}

} // namespace tamrin::app::cli
