#include "decor/canvas_render.h"

#include <algorithm>

#include "effects/object_spec.h"
#include "art/pixt_cache.h"
#include "effects/render_cache.h"
#include "imaging/transfer.h"
#include "imaging/transform.h"
#include "platform/color.h"
#include "platform/draw.h"
#include "platform/fail.h"
#include "platform/numbers.h"
#include "platform/port_guard.h"

using namespace tamrin::platform;
using namespace tamrin::imaging;
using namespace tamrin::art;
using namespace tamrin::effects;

namespace tamrin::decor {

namespace {

struct a_canvas_part {
    int32_t w, h;
};

// The fixed part of a borrowed picture by the unit's family; false when the family has none
// (the cover rule is used then).
bool Fixed_Part(int32_t kind, int16_t family, const Rect& dest, a_canvas_part& part) {
    switch (family) {
    case 0:
    case 1:
        part = {640, 640};
        if ((kind == CANV_KIND_MINICD_HOCKEY || kind == CANV_KIND_MINICD_RECT) && Rect_Width(dest) > 0)
            part.h = Round(640.0 * Rect_Height(dest) / Rect_Width(dest));
        return true;
    case 2:
        part = {810, 640};
        return true;
    case 3:
        part = {1280, 640};
        return true;
    case 4:
        part = {584, 870};
        return true;
    case 5:
        part = {1280, 870};
        return true;
    default:
        return false;
    }
}

// The part of P that covers dest at one uniform scale.
a_canvas_part Cover_Part(const Rect& p, const Rect& dest) {
    const double pw = Rect_Width(p), ph = Rect_Height(p);
    const double dw = Rect_Width(dest), dh = Rect_Height(dest);
    if (pw <= 0 || ph <= 0 || dw <= 0 || dh <= 0) return {int32_t(pw), int32_t(ph)};
    const double k = std::max(dw / pw, dh / ph);
    return {Round(dw / k), Round(dh / k)};
}

} // namespace

Rect Canvas_Source_Rect(int32_t kind, int16_t full_family, int16_t own_family, const Rect& pbounds,
                        const Rect& dest) {
    const int16_t unit_family = Unit_To_Canv_Prefix(kind);
    a_canvas_part part;
    if (full_family == 1 || full_family == unit_family || Rect_Width(pbounds) == 1270 ||
        !Fixed_Part(kind, unit_family, dest, part))
        part = Cover_Part(pbounds, dest);
    const int32_t pw = Rect_Width(pbounds), ph = Rect_Height(pbounds);
    Rect src;
    if (part.w == pw && part.h == ph) {
        src = pbounds;
    } else if (own_family == 4) {
        const int32_t right = pbounds.right - 12;
        const int32_t top = pbounds.top + (ph - part.h) / 2;
        src = MakeRect(right - part.w, top, right, top + part.h);
    } else {
        const int32_t left = pbounds.left + (pw - part.w) / 2;
        const int32_t top = pbounds.top + (ph - part.h) / 2;
        src = MakeRect(left, top, left + part.w, top + part.h);
    }
    // A fixed part larger than the borrowed picture, or an inset past its left edge, would
    // read outside P: keep to P.
    Rect inside;
    SectRect(src, pbounds, inside);
    return inside;
}

void Render_Picture_Canvas(int32_t kind, const a_canvas_spec& cv, const Rect& dest) {
    a_keyset fullkey;
    if (!Find_Full_Canvas(cv.canvas_key, fullkey)) {
        Internal_Error("Render_Picture_Canvas: no picture for the canvas");
        SetBackColor(255, 255, 255);
        EraseRect(dest);
        return;
    }
    a_spec spec;
    Null_Spec(spec);
    spec.source.kind = SOURCE_DATABASE;
    spec.source.key = fullkey;
    spec.angle = int16_t(-900 * (cv.canvas_nrot % 4));
    spec.darkness = cv.canvas_darkness;
    spec.color_sat = cv.canvas_color_sat;
    spec.color_hue = cv.canvas_color_hue;
    spec.color_dist = cv.canvas_color_dist;
    spec.flipx = cv.canvas_flipx;
    spec.flipy = cv.canvas_flipy;
    spec.invert = cv.canvas_invert;
    spec.subset = Rect{0, 0, 0, 0};
    a_cache_result c;
    a_gworld_rec* p = Cache_Get(FOR_SCREEN, spec, c) ? Cache_Body(c).fore : nullptr;
    if (!p) { // a damaged picture (already reported): no stale pixels show through
        SetBackColor(255, 255, 255);
        EraseRect(dest);
        return;
    }
    const Rect src = Canvas_Source_Rect(kind, fullkey.b, cv.canvas_key.b, p->pix.bounds, dest);
    ForeColor(1);
    BackColor(0);
    Port_To_Port(p, nullptr, src, dest, srcCopy, nullptr);
}

a_win_pixel32 Solid_Canvas_Colour(const a_canvas_spec& cv) {
    a_win_pixel32 colour = Make_Pixel32(255, 255, 255);
    if (cv.canvas_color_sat != CANV_COLOR_SAT_DEFAULT || cv.canvas_color_hue != 0 ||
        cv.canvas_color_dist != 0) {
        const int32_t dist = std::clamp<int32_t>(cv.canvas_color_dist, 0, CANV_COLOR_DIST_MAX);
        HSV_To_RGB(a_hsv_color{cv.canvas_color_hue, int16_t(dist * 255 / CANV_COLOR_DIST_MAX), 255}, colour);
    }
    if (cv.canvas_darkness != CANV_DARKNESS_DEFAULT) {
        a_8_to_8_mapping map;
        Calc_Darkness_Map(std::clamp<int32_t>(cv.canvas_darkness, 0, 100), map);
        colour.r = map.m[colour.r];
        colour.g = map.m[colour.g];
        colour.b = map.m[colour.b];
    }
    return colour;
}

void Render_Solid_Canvas(const a_canvas_spec& cv, const Rect& dest) {
    const a_win_pixel32 c = Solid_Canvas_Colour(cv);
    SetForeColor(c.r, c.g, c.b);
    PaintRect(dest);
    ForeColor(1);
}

void Render_Canvas(bool cachef, int32_t kind, a_cached_canvas& canv, const Rect& s, const Rect& total) {
    if (Is_CanvKey_White(canv.cv.canvas_key)) {
        if (Is_Canvas_Uncolored(canv.cv)) {
            SetBackColor(255, 255, 255);
            EraseRect(s);
        } else {
            Render_Solid_Canvas(canv.cv, s);
        }
        Dispose_Cached_Canvas(canv);
        return;
    }
    if (EmptyRect(total)) return;
    if (!cachef) {
        Render_Picture_Canvas(kind, canv.cv, total);
        return;
    }
    if (!canv.cached_world || !EqualRect(canv.cached_bounds, total) || !Equal_CV(canv.cached_cv, canv.cv)) {
        Dispose_Cached_Canvas(canv);
        New_GWorldF("Render_Canvas", total, 32, nullptr, canv.cached_world);
        if (!canv.cached_world) return;
        {
            const a_port_guard port(canv.cached_world.get());
            if (!port.ok()) return;
            Render_Picture_Canvas(kind, canv.cv, total);
        }
        canv.cached_bounds = total;
        canv.cached_cv = canv.cv;
    }
    Port_To_Port(canv.cached_world.get(), nullptr, s, s, srcCopy, nullptr);
}

void Canvas_DrawElement(int32_t kind, int32_t canvx, const Rect& destrect) {
    SetBackColor(192, 192, 192);
    EraseRect(destrect);
    a_keyset key;
    if (!CanvX_To_Key(kind, canvx, key)) return;
    a_pixt pixt;
    if (!KPixt_Load(key, pixt)) return;
    if (Pixt_Lock(pixt)) {
        const Rect b = pixt.pixmap.bounds;
        const int32_t left = destrect.left + (Rect_Width(destrect) - Rect_Width(b)) / 2;
        const int32_t top = destrect.top + (Rect_Height(destrect) - Rect_Height(b)) / 2;
        ForeColor(1);
        SetBackColor(255, 255, 255);
        a_region cell;
        RectRgn(&cell, destrect);
        Pix_To_Port(pixt.pixmap, nullptr, b, MakeRect(left, top, left + Rect_Width(b), top + Rect_Height(b)),
                    srcCopy, &cell);
        Pixt_Unlock(pixt);
    }
    Null_Pixt(pixt);
}

} // namespace tamrin::decor
