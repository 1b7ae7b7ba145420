// Outlines of whole units: edge, holes and fold lines.
#include "layouts/outline.h"

#include "layouts/adjusted_unit.h"
#include "layouts/unit_region.h"

namespace tamrin::layouts {

namespace {

struct a_pen_args {
    a_line_kind lk;
    int16_t thick, dashlen;
};

void Fold(const a_pen_args& p, const Rect& b, int32_t x) {
    Outline_Shape_Line(p.lk, p.thick, p.dashlen, x, b.top, x, b.bottom - 1);
}

void Outline_Outside(const a_pen_args& p, a_shape shape, a_bleed_display bleed_flag, const a_iunit& u) {
    const Point c = Rect_Centre(u.bbox);
    const int32_t width = Rect_Width(u.bbox), height = Rect_Height(u.bbox);
    switch (shape) {
    case SHAPE_RECT:
    case SHAPE_BOOKLET:
    case SHAPE_MULTIPART:
    case SHAPE_SLIMLINE:
    case SHAPE_JEWELBASE:
        Outline_Shape_Rect(p.lk, p.thick, p.dashlen, u.bbox);
        break;
    case SHAPE_ROUNDRECT:
        Outline_Shape_RoundRect(p.lk, p.thick, p.dashlen, u.bbox, u.imeas[0]);
        break;
    case SHAPE_CIRCLE:
        Outline_Shape_Circle(p.lk, p.thick, p.dashlen, c, width);
        break;
    case SHAPE_OVAL:
        Outline_Shape_Oval(p.lk, p.thick, u.bbox);
        break;
    case SHAPE_RING:
        Outline_Shape_Circle(p.lk, p.thick, p.dashlen, c, width);
        Outline_Shape_Circle(p.lk, p.thick, p.dashlen, c, u.imeas[0]);
        if (u.imeas[1] != 0) Outline_Shape_Circle(p.lk, p.thick, p.dashlen, c, u.imeas[1]);
        break;
    case SHAPE_AUDIOFACE: {
        int32_t holeh = u.imeas[2], holev = u.imeas[3];
        if (bleed_flag == INSIDE_BLEED) {
            holeh -= u.ibleed.left + u.ibleed.right;
            holev -= u.ibleed.top + u.ibleed.bottom;
        }
        Outline_Shape_Audio(p.lk, p.thick, p.dashlen, c, width, height, u.imeas[1] + u.ibleed.top, holeh,
                            holev);
        break;
    }
    case SHAPE_BIZHOCKEY:
        Outline_Shape_Hockey(p.lk, p.thick, p.dashlen, c, width / 2, height / 2);
        Outline_Shape_Circle(p.lk, p.thick, p.dashlen, c, u.imeas[0]);
        break;
    case SHAPE_BIZRECT:
        Outline_Shape_RoundRect(p.lk, p.thick, p.dashlen, u.bbox, u.imeas[1]);
        Outline_Shape_Circle(p.lk, p.thick, p.dashlen, c, u.imeas[0]);
        break;
    default:
        break;
    }
}

void Outline_Inside(const a_pen_args& p, bool is_test, const a_iunit& u) {
    const Rect& b = u.bbox;
    switch (u.shape) {
    case SHAPE_BOOKLET:
        if (u.imeas[0] == 0) {
            Fold(p, b, (int32_t(b.left) + b.right) / 2);
        } else {
            Fold(p, b, (int32_t(b.left) + b.right - u.imeas[0]) / 2);
            Fold(p, b, (int32_t(b.left) + b.right + u.imeas[0]) / 2);
        }
        break;
    case SHAPE_MULTIPART: {
        int32_t x = b.left + u.imeas[0];
        Fold(p, b, x);
        for (int i = 1; i < 4 && u.imeas[i] != 0; ++i) {
            x += u.imeas[i];
            Fold(p, b, x);
        }
        break;
    }
    case SHAPE_SLIMLINE:
        if (!is_test) Fold(p, b, b.left + u.imeas[0]);
        break;
    case SHAPE_JEWELBASE:
        if (!is_test) {
            Fold(p, b, b.left + u.imeas[0]);
            Fold(p, b, b.right - u.imeas[0]);
        }
        break;
    default:
        break;
    }
}

} // namespace

void Outline_Shape2(bool is_test, bool do_outside, bool do_inside, a_line_kind lk, int16_t thick,
                    int16_t dashlen, a_bleed_display bleed_flag, const a_iunit& iunit) {
    const a_pen_args p{lk, thick, dashlen};
    a_shape shape = iunit.shape;
    if (shape == SHAPE_ROUNDRECT && iunit.imeas[0] < 2) shape = SHAPE_RECT;
    if (do_outside) Outline_Outside(p, shape, bleed_flag, iunit);
    if (do_inside) Outline_Inside(p, is_test, iunit);
}

void Outline_Shape(const a_shape_context& ctx, uint32_t ux, bool is_test, a_line_kind lk, int16_t thick,
                   int16_t dashlen, bool crosshair, a_bleed_display bleed_flag, Rect& used_bbox) {
    used_bbox = {0, 0, 0, 0};
    if (!ctx.doc_template || ux < 1 || ux > ctx.doc_template->nunits || ux > MAXNUNITS) return;
    const a_unit& unit = ctx.doc_template->unit(ux);
    a_unit funit;
    Calc_Adjusted_Unit(ctx, bleed_flag == FULL_BLEED, true, YES_ADJUSTF, ctx.dkind, unit, funit);
    a_iunit iunit;
    Map_Unit(funit, iunit);
    Outline_Shape2(is_test, true, true, lk, thick, dashlen, bleed_flag, iunit);
    if (crosshair && Is_Disc_Kind(unit.kind)) {
        const Point c = Rect_Centre(iunit.bbox);
        Draw_Crosshair(c.h, c.v, 8);
    }
    used_bbox = iunit.bbox;
}

} // namespace tamrin::layouts
