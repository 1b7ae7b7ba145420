#include "layouts/catalog.h"

#include "platform/fail.h"

using namespace tamrin::platform;

namespace tamrin::layouts {

a_kind_set All_Unit_Kinds() {
    a_kind_set all;
    all.set();
    return all;
}

bool Get_CTemplate(uint32_t index, a_ctemplate& item) {
    if (index < 1 || index > NTEMPLATES) {
        item = a_ctemplate{};
        Internal_Error("Get_CTemplate");
        return false;
    }
    item = g_catalog_rows[index - 1];
    return true;
}

bool Is_Template_In_Cat(const a_ctemplate& ctemplate, const a_kind_set& enable) {
    if (!Has_Flag(ctemplate.platforms, PLATFORM_WIN)) return false;
    if (enable.none()) return true;
    const uint32_t n = ctemplate.nunits < MAXCUNITS ? ctemplate.nunits : MAXCUNITS;
    for (uint32_t g = 0; g < n; ++g) {
        const a_cunit& u = ctemplate.units[g];
        if (u.kind < NUNITKINDS && enable.test(u.kind) && !Has_Flag(u.uflags, UNIT_NOTINDEXED)) return true;
    }
    return false;
}

} // namespace tamrin::layouts
