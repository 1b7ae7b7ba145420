// Fuzzes template expansion, unit canvases and mappings with arbitrary catalog records, as a
// damaged project or a layout typed into the designer could give them.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "layouts/template.h"

using namespace tamrin;
using namespace tamrin::layouts;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    a_ctemplate rec{};
    std::memcpy(&rec, data, size < sizeof rec ? size : sizeof rec);
    static a_template t;
    if (Expand_Template(rec, t) != EXPAND_OK) return 0;
    for (uint32_t ux = 1; ux <= t.nunits; ++ux) {
        Rect bounds{};
        Calc_Unit_Bounds(t.unit(ux), bounds);
        a_coord_mapping m{};
        Calc_Unit_Mapping(t.unit(ux), bounds, m);
    }
    return 0;
}
