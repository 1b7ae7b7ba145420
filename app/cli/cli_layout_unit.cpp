#include "app/cli/cli_layout_unit.h"

#include <cstdint>
#include <cstdio>

#include "layouts/template_list.h"

using namespace tamrin::layouts;

namespace tamrin::app::cli {

uint32_t Cli_Find_Layout_Key(const std::string& key); // cli_layouts.cpp

bool Cli_Expand_Layout_Unit(const char* command, const std::string& key, int unit, a_template& t) {
    Build_Template_List();
    const uint32_t tx = Cli_Find_Layout_Key(key);
    if (tx == 0 || Expand_Template(Template_List_Get(tx), t) != EXPAND_OK) {
        std::fprintf(stderr, "tamrin-cli %s: no usable layout has the sort key or label \"%s\"\n", command,
                     key.c_str());
        return false;
    }
    if (unit < 1 || uint32_t(unit) > t.nunits) {
        std::fprintf(stderr, "tamrin-cli %s: the layout has %u units, not %d\n", command, t.nunits, unit);
        return false;
    }
    return true;
}

} // namespace tamrin::app::cli
