/*
 * Draws a text into a unit's image. It lays the text out first, then renders it: into a fresh band
 * for print, or into the text's cache for the screen. It copies the shadow and then the letters
 * through their masks into the dirty part of the destination. While the text is being edited, the
 * selected characters' highlight is painted first, so it lies under both.
 */
#include "content/text_draw.h"

#include <cmath>

#include "content/text_layout.h"
#include "content/text_render.h"
#include "content/text_state.h"
#include "imaging/masked_copy.h"
#include "platform/draw.h"
#include "platform/numbers.h"
#include "platform/port_guard.h"
#include "platform/region.h"

using namespace tamrin::platform;

namespace tamrin::content {

namespace {

// Draws a rendered world through its mask where it meets dirty, shifted by origin.
void Draw_Part(const a_masked_gworld& mw, Point origin, const Rect& dirty, a_gworld_rec* dest) {
    // An absent world or mask, or an empty bounds, draws nothing.
    if (!mw.fore || !mw.mask || EmptyRect(mw.bounds)) return;
    Rect at = mw.bounds;
    OffsetRect(at, origin.h, origin.v);
    Rect r;
    if (!SectRect(at, dirty, r)) return;
    Rect src = r;
    // The source is the same clipped rectangle in the world's own coordinates. For example, origin
    // (10,20) and clip (15,25,…) read from (5,5,…).
    OffsetRect(src, -origin.h, -origin.v);
    imaging::Port_To_Port_Deep(mw.fore, mw.mask, dest, src, src, r, nullptr);
}

void Report(OSErr err) {
    // Only a failure reaches the hook; success is silent.
    if (err != noErr && g_text.hooks.render_failed) g_text.hooks.render_failed(err);
}

// One character's highlight: its box padded at inner ends, turned with the character.
void Draw_Character_Background(bool pad_left, bool pad_right, const a_om_rec& om, int32_t cx, float hs,
                               float vs, Point origin) {
    const a_net_char n = Calc_Net_Char(om, cx);
    const int32_t s = n.nn_font.size;
    // The box is measured from the baseline in fractions of the size. Size 20 gives ascent 17,
    // descent 6 and pad 3, all in cells before scaling.
    const int32_t ascent = s * 85 / 100, descent = s * 30 / 100, pad = s * 15 / 100;
    const double ox = n.nn_x * hs, oy = n.nn_y * vs;
    // Padding only the inner ends makes neighbouring highlights overlap without a gap, while the
    // range's outer edges stay tight.
    const double left = (n.nn_x - (pad_left ? pad : 0)) * hs,
                 right = (n.nn_x + n.nn_width + (pad_right ? pad : 0)) * hs;
    const double top = (n.nn_y - ascent) * vs, bottom = (n.nn_y + descent) * vs;
    // The angle is converted from tenths of a degree to radians. For example, 900 gives π/2.
    const double a = n.nn_font.angle * 3.14159265358979323846 / 1800.0;
    const double co = std::cos(a), si = std::sin(a);
    // Each corner turns about the character's scaled origin (ox, oy), so the highlight follows a
    // rotated character.
    auto turn = [&](double x, double y) {
        return MakePoint(origin.h + Round(ox + co * (x - ox) + si * (y - oy)),
                         origin.v + Round(oy + co * (y - oy) - si * (x - ox)));
    };
    const Point pts[4] = {turn(left, top), turn(right, top), turn(right, bottom), turn(left, bottom)};
    a_region rgn;
    if (PolygonRgn(&rgn, pts, 4) == noErr) PaintRgn(&rgn);
}

} // namespace

void Draw_Selected_Range(const a_om_rec& om, int32_t lo, int32_t hi, float hscale, float vscale,
                         a_gworld_rec* dest) {
    if (!dest || lo >= hi) return;
    const a_port_guard port(dest);
    if (!port.ok()) return;
    SetForeColor(255, 80, 80);
    const Point origin = Rect_TopLeft(dest->pix.bounds);
    // Index 0 is never a character, and the loop stops at nxyl whatever hi is.
    for (int32_t cx = std::max(lo, 1); cx < hi && cx <= om.nxyl; ++cx) {
        const uint8_t cat = om.xyl[cx].mm_cat;
        if (cat == CC_OVERFLOW || cat == CC_IGNORE) continue; // never placed
        // The first character gets no left pad, and the character at hi − 1 gets no right pad.
        Draw_Character_Background(cx > lo, cx < hi - 1, om, cx, hscale, vscale, origin);
    }
}

void Text_Merge(a_om_rec& om, a_draw_port port, float hscale, float vscale, const Rect& dirty,
                a_gworld_rec* dest) {
    if (!dest || hscale <= 0.0f || vscale <= 0.0f) return;
    // Layout must be current before either render path reads the character positions.
    OM_BringUpToDate(0, om);
    const a_text_mapping mapping{hscale, vscale};
    if (port == PRINTER_PORT) {
        // Only the band dest holds, measured from the picture's corner.
        const Point corner = Rect_TopLeft(dirty);
        Rect band = dest->pix.bounds, inside;
        if (!SectRect(band, dirty, inside)) return;
        // The band is expressed relative to the picture's corner, so only the strip dest holds is
        // rendered. The result is then shifted back by corner when it is drawn.
        OffsetRect(band, -corner.h, -corner.v);
        a_rendered_text fresh;
        Report(OM_Render(mapping, om, band, fresh));
        Draw_Part(fresh.shad.get(), corner, inside, dest);
        Draw_Part(fresh.text.get(), corner, inside, dest);
        return;
    }
    const Point origin = Rect_TopLeft(dest->pix.bounds);
    Rect limit = dest->pix.bounds;
    OffsetRect(limit, -origin.h, -origin.v);
    a_text_cache& c = om.cache;
    // The cache is rendered again when it is not ready or when the scale changed. The mapping is
    // recorded even on failure, but READY_BITS is set only on success, so a failed render is tried
    // again on the next merge.
    if (!(c.progress & READY_BITS) || !(c.mapping == mapping)) {
        const OSErr err = OM_Render(mapping, om, limit, c.rendered);
        Report(err);
        c.mapping = mapping;
        if (err == noErr) c.progress |= READY_BITS;
    }
    const a_text_selection& sel = g_text.selection;
    // The highlight is drawn before the shadow and text so that they paint over it.
    if (port == EDIT_PORT && sel.active && sel.lo != sel.hi)
        Draw_Selected_Range(om, sel.lo, sel.hi, hscale, vscale, dest);
    Draw_Part(c.rendered.shad.get(), origin, dirty, dest);
    Draw_Part(c.rendered.text.get(), origin, dirty, dest);
}

} // namespace tamrin::content
