#include "layouts/adjusted_unit.h"

#include "layouts/coord_mapping.h"
#include "platform/fail.h"
#include "platform/numbers.h"

using namespace tamrin::platform;

namespace tamrin::layouts {

namespace {

constexpr float LETTER_SLOT_WIDTH = 215.9f; // mm: printers centre narrow paper in this slot

void Apply_Bleed(bool bleedf, a_unit& u) {
    if (!bleedf) {
        u.bleed = {0.0f, 0.0f, 0.0f, 0.0f};
        return;
    }
    u.bbox.left -= u.bleed.left;
    u.bbox.top -= u.bleed.top;
    u.bbox.right += u.bleed.right;
    u.bbox.bottom += u.bleed.bottom;
    // The printed area reaches into the hub hole.
    if (Is_Disc_Kind(u.kind)) u.meas[0] -= u.bleed.top + u.bleed.bottom;
}

void Apply_Nudge(const a_shape_context& ctx, a_unit& u) {
    const float dh = float(ctx.nudge.h) / 10.0f, dv = float(ctx.nudge.v) / 10.0f;
    u.bbox.left += dh;
    u.bbox.right += dh;
    u.bbox.top += dv;
    u.bbox.bottom += dv;
    if (!(ctx.small_paper && ctx.laserjet_toggle && ctx.doc_template)) return;
    const float delta = (LETTER_SLOT_WIDTH - ctx.doc_template->papersize.x) / 2.0f;
    if (ctx.landscape) {
        u.bbox.top += delta;
        u.bbox.bottom += delta;
    } else {
        u.bbox.left += delta;
        u.bbox.right += delta;
    }
}

void Apply_Media_Size(const a_shape_context& ctx, a_adjustf adjustf, a_direct_print_kind dkind, a_unit& u) {
    const float cx = (u.bbox.left + u.bbox.right) / 2.0f, cy = (u.bbox.top + u.bbox.bottom) / 2.0f;
    float f[3];
    for (int i = 0; i < 3; ++i)
        f[i] = float(ctx.adj[i]) / 10.0f;
    if (adjustf == MAX_ADJUSTF) {
        if (dkind == CD_DIRECT) {
            f[OUTER_ADJ] = 126.0f;
        } else if (dkind == MINICD_DIRECT || dkind == HOCKEY_DIRECT) {
            f[OUTER_ADJ] = 120.0f;
            f[SIDE_ADJ] = 100.0f;
        }
    }
    const float w = f[OUTER_ADJ];
    const float h = (dkind == CD_DIRECT || dkind == MINICD_DIRECT) ? f[OUTER_ADJ] : f[SIDE_ADJ];
    u.bbox.left = cx - w / 2.0f;
    u.bbox.top = cy - h / 2.0f;
    u.bbox.right = u.bbox.left + w;
    u.bbox.bottom = u.bbox.top + h;
    u.meas[0] = f[INNER_ADJ]; // the hub hole the media really has
}

} // namespace

void Calc_Adjusted_Unit(const a_shape_context& ctx, bool bleedf, bool nudgef, a_adjustf adjustf,
                        a_direct_print_kind dkind, const a_unit& in, a_unit& out) {
    out = in;
    Apply_Bleed(bleedf, out);
    if (nudgef) Apply_Nudge(ctx, out);
    if (adjustf != NO_ADJUSTF && dkind != NOT_DIRECT) Apply_Media_Size(ctx, adjustf, dkind, out);
}

void Map_Unit(const a_unit& xunit, a_iunit& iunit) {
    iunit = {};
    const a_coord_mapping* m = Current_Mapping();
    if (!m) {
        Internal_Error("Map_Unit");
        return;
    }
    iunit.shape = Unit_Shape(xunit.kind);
    Map_FRect(xunit.bbox, iunit.bbox);
    const auto scale = [m](float mm) { return Clamp16(Round(double(mm * m->multx))); };
    for (int i = 0; i < 4; ++i)
        iunit.imeas[i] = scale(xunit.meas[i]);
    iunit.ibleed = {scale(xunit.bleed.top), scale(xunit.bleed.left), scale(xunit.bleed.bottom),
                    scale(xunit.bleed.right)};
}

} // namespace tamrin::layouts
