#include "layouts/sheet_preview.h"

#include <cmath>

#include "layouts/adjusted_unit.h"
#include "layouts/coord_mapping.h"
#include "layouts/outline.h"
#include "platform/draw.h"
#include "platform/numbers.h"
#include "platform/port_guard.h"

using namespace tamrin::platform;

namespace tamrin::layouts {

void Calc_Paper_Rect(const a_template& t, a_frect& fbox) {
    fbox = {0.0f, 0.0f, t.papersize.x, t.papersize.y};
    if (Has_Flag(t.tflags, IS_LANDSCAPE)) SwapFRect(fbox);
}

bool Is_Skipping_Paper_Display(const a_template& t, bool is_thumb) {
    return Has_Flag(t.tflags, IS_SHOWNOPAPER) ||
           (is_thumb && t.nunits == 1 && Has_Flag(t.tflags, IS_CDPRINTER));
}

namespace {

void Calc_Preview_Mapping(const a_shape_context& ctx, const a_template& t, Rect avail, bool skipping,
                          bool bled, a_adjustf adjustf, a_coord_mapping& mapping, a_frect& fused) {
    if (skipping && t.nunits >= 1) {
        a_unit funit;
        Calc_Adjusted_Unit(ctx, bled, bled, adjustf, Calc_Direct_Print_KindT(t), t.unit(1), funit);
        InsetRect(avail, 2, 2);
        Calc_Fit_Mapping(funit.bbox, avail, mapping);
        fused = funit.bbox;
        return;
    }
    Calc_Paper_Rect(t, fused);
    Calc_Fit_Mapping(fused, avail, mapping);
}

} // namespace

void PaperEcho_Calc_Mapping(const a_shape_context& ctx, const a_template& t, const Rect& avail,
                            a_coord_mapping& mapping, a_frect& fused) {
    Calc_Preview_Mapping(ctx, t, avail, Is_Skipping_Paper_Display(t, true), false, NO_ADJUSTF, mapping,
                         fused);
}

void PrintPreview_Calc_Mapping(const a_shape_context& ctx, const a_template& t, const Rect& avail,
                               bool is_thumb, a_coord_mapping& mapping, a_frect& fused) {
    Calc_Preview_Mapping(ctx, t, avail, Is_Skipping_Paper_Display(t, is_thumb), !is_thumb,
                         is_thumb ? MAX_ADJUSTF : YES_ADJUSTF, mapping, fused);
}

int32_t Sheet_Preview_Height(const a_shape_context& ctx, const a_template& t, int32_t width, int32_t limit) {
    a_coord_mapping m;
    a_frect fused;
    PaperEcho_Calc_Mapping(ctx, t, MakeRect(0, 0, 100, 100), m, fused);
    const double fw = double(fused.right) - fused.left, fh = double(fused.bottom) - fused.top;
    if (!(fw > 0.0 && fh > 0.0 && std::isfinite(fw) && std::isfinite(fh))) return 0;
    const double h = double(width) * fh / fw;
    return h >= double(limit) ? limit : std::max(1, Round(h));
}

void Draw_Sheet_Preview(const a_shape_context& ctx, const a_template& t, a_gworld_rec* world) {
    if (!world) return;
    const a_port_guard port(world);
    if (!port.ok()) return;
    const Rect all = Get_GWorld_Bounds(world);
    PenNormal();
    SetForeColor(200, 200, 200);
    PaintRect(all);
    a_coord_mapping mapping;
    a_frect fused;
    PaperEcho_Calc_Mapping(ctx, t, all, mapping, fused);
    if (!Is_Empty_Mapping(mapping) && Push_Mapping(mapping)) {
        ForeColor(0);
        PaintRect(mapping.netbox);
        ForeColor(1);
        BackColor(0);
        a_shape_context unit_ctx = ctx;
        unit_ctx.doc_template = &t;
        for (uint32_t ux = 1; ux <= t.nunits && ux <= MAXNUNITS; ++ux) {
            Rect used;
            Outline_Shape(unit_ctx, ux, false, SOLID_LINE, 1, 5, true, SUPRESS_BLEED, used);
        }
        Pop_Mapping();
    }
    PenNormal();
}

} // namespace tamrin::layouts
