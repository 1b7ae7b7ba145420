#include "layouts/template.h"

#include <cmath>

#include "platform/fail.h"
#include "platform/numbers.h"

using namespace tamrin::platform;

namespace tamrin::layouts {

namespace {

struct a_fixed_canvas {
    uint8_t kind;
    int16_t width, height;
};

// Kinds whose canvas has a fixed size whatever the stock measures.
constexpr a_fixed_canvas fixed_canvases[] = {
    {UNIT_CD, 1200, 1200},          {UNIT_JEWEL_LID1, 1200, 1200},
    {UNIT_MINICD_RING, 800, 800},   {UNIT_MINICD_HOCKEY, 800, 590},
    {UNIT_MINICD_RECT, 850, 590},   {UNIT_JEWEL_BASE, 1540, 1200},
    {UNIT_JEWEL_LID2, 2400, 1200},  {UNIT_JEWEL_LID3, 3600, 1200},
    {UNIT_DVDBOX_WRAP, 2740, 1850}, {UNIT_DVDBOX_INSERT, 1250, 1850},
};

constexpr float MM_PER_DOT_300 = 0.0846667f; // one pixel at 300 pixels per inch

} // namespace

float Make_Nice_Number(float in) {
    if (in <= 320.0f) return 320.0f;
    if (in <= 640.0f) return 640.0f;
    if (in <= 1280.0f) return 1280.0f;
    return 2000.0f;
}

void Calc_Unit_Bounds(const a_unit& spec, Rect& bounds) {
    for (const a_fixed_canvas& f : fixed_canvases) {
        if (f.kind == spec.kind) {
            SetRect(bounds, 0, 0, f.width, f.height);
            return;
        }
    }
    const float width = spec.bbox.right - spec.bbox.left;
    const float height = spec.bbox.bottom - spec.bbox.top;
    if (spec.kind == UNIT_VIDEOTITLE) {
        SetRect(bounds, 0, 0, Round(width / MM_PER_DOT_300), Round(height / MM_PER_DOT_300));
        return;
    }
    float fh = (width + spec.bleed.left + spec.bleed.right) * 10.0f;
    float fv = (height + spec.bleed.top + spec.bleed.bottom) * 10.0f;
    if (!(std::isfinite(fh) && std::isfinite(fv) && fh > 0.0f && fv > 0.0f)) {
        SetRect(bounds, 0, 0, 0, 0);
        return;
    }
    if (fh > fv) {
        const float nice = Make_Nice_Number(fh);
        fv = fv * nice / fh;
        fh = nice;
    } else {
        const float nice = Make_Nice_Number(fv);
        fh = fh * nice / fv;
        fv = nice;
    }
    SetRect(bounds, 0, 0, Round(fh), Round(fv));
}

void Calc_Unit_Mapping(const a_unit& spec, const Rect& bounds, a_coord_mapping& mapping) {
    const float width = spec.bbox.right - spec.bbox.left;
    const float height = spec.bbox.bottom - spec.bbox.top;
    mapping.fdecx = spec.bbox.left;
    mapping.fdecy = spec.bbox.top;
    mapping.multx = width > 0.0f ? static_cast<float>(Rect_Width(bounds)) / width : 0.0f;
    mapping.multy = height > 0.0f ? static_cast<float>(Rect_Height(bounds)) / height : 0.0f;
    mapping.originx = bounds.left;
    mapping.originy = bounds.top;
    mapping.netbox = bounds;
}

a_direct_print_kind Calc_Direct_Print_KindT(const a_template& t) {
    if (!Has_Flag(t.tflags, IS_CDPRINTER) || t.nunits < 1) return NOT_DIRECT;
    switch (t.unit(1).kind) {
    case UNIT_CD:
        return CD_DIRECT;
    case UNIT_MINICD_RING:
        return MINICD_DIRECT;
    case UNIT_MINICD_HOCKEY:
        return HOCKEY_DIRECT;
    case UNIT_MINICD_RECT:
        return RECT_DIRECT;
    default:
        Internal_Error("Calc_Direct_Print_KindT");
        return NOT_DIRECT;
    }
}

} // namespace tamrin::layouts
