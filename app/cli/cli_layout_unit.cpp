#include "app/cli/cli_layout_unit.h"

#include <cstdint>
#include <string>

#include "app/cli/cli_command.h"
#include "layouts/template_list.h"

using namespace tamrin::layouts;

namespace tamrin::app::cli {

uint32_t Cli_Find_Layout_Key(const std::string& key); // cli_layouts.cpp

bool Cli_Expand_Layout_Unit(const char* command, const std::string& key, int unit, a_template& t) {
    const uint32_t tx = Cli_Find_Layout_Key(key);
    if (tx == 0) {
        Cli_Fail(command, "no layout has the sort key, label or name " + Cli_Quoted(key) +
                              " (tamrin-cli layouts lists them)");
        return false;
    }
    if (Expand_Template(Template_List_Get(tx), t) != EXPAND_OK) {
        Cli_Fail(command, "the layout " + Cli_Quoted(key) + " cannot be used: its units cannot be laid out");
        return false;
    }
    if (unit < 1 || uint32_t(unit) > t.nunits) {
        Cli_Fail(command, "the layout " + Cli_Quoted(key) + " has " + std::to_string(t.nunits) +
                              (t.nunits == 1 ? " unit, not " : " units, not ") + std::to_string(unit));
        return false;
    }
    return true;
}

} // namespace tamrin::app::cli
