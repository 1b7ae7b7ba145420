#include "layouts/work_overlays.h"

#include "layouts/adjusted_unit.h"
#include "layouts/coord_mapping.h"
#include "layouts/outline.h"
#include "platform/draw.h"

using namespace tamrin::platform;

namespace tamrin::layouts {

void Draw_Cutlines2(const a_shape_context& ctx, uint32_t ux, a_win_pixel32 cutlines_color) {
    SetForeColor32(cutlines_color);
    BackColor(0);
    PenSize(1, 1);
    Rect used;
    Outline_Shape(ctx, ux, false, DASHED_LINE, 1, 5, true, INSIDE_BLEED, used);
}

void Draw_CutLines(const a_shape_context& ctx, uint32_t ux, const Rect& sbounds,
                   a_win_pixel32 cutlines_color) {
    if (!ctx.doc_template || ux < 1 || ux > ctx.doc_template->nunits || ux > MAXNUNITS) return;
    a_unit bled;
    Calc_Adjusted_Unit(ctx, true, true, YES_ADJUSTF, ctx.dkind, ctx.doc_template->unit(ux), bled);
    a_coord_mapping mapping;
    Calc_Unit_Mapping(bled, sbounds, mapping);
    if (!Push_Mapping(mapping)) return;
    Draw_Cutlines2(ctx, ux, cutlines_color);
    Pop_Mapping();
}

} // namespace tamrin::layouts
