/*
 * Rasterises a laid-out text into an 8-bit coverage buffer over its box in target pixels and turns
 * that coverage into masked worlds. OM_Render sizes the buffer from the text's box, cropped to the
 * shown area grown by the effects' reach, draws regular glyphs and then underlines over them, and
 * finds the rectangle actually inked. That rectangle goes either to a flat fill of the body colour
 * or, when glow or outline is on, through the distance field; a shadow is then made from the
 * finished world. Cell values are scaled to target pixels by the mapping's multx and multy
 * throughout.
 */
#include "content/text_render.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "content/text_glow.h"
#include "content/text_shadow.h"
#include "platform/font_glyphs.h"
#include "platform/numbers.h"

using namespace tamrin::platform;

namespace tamrin::content {

namespace {

constexpr int32_t LETTER_MARGIN = 50; // cells around the box

// 8-bit letter coverage over a box of target pixels.
struct a_letters {
    Rect box{};
    int32_t width = 0, height = 0;
    std::vector<uint8_t> cov;
    // The pointer is biased by box.left so callers index it with absolute x; y must lie in
    // box.top..box.bottom-1.
    uint8_t* Row(int32_t y) { return &cov[size_t(y - box.top) * size_t(width)] - box.left; }
};

int32_t Effect_Reach(const a_om_content& om, const a_text_mapping& m) {
    // The starting 4 pixels are slack beyond the effects' own radii.
    int32_t reach = 4;
    if (om.glowf) reach += Round(om.glow_radius * m.multy);
    if (om.outlf) reach += Round(om.outl_radius * m.multy);
    if (om.shadf)
        reach += std::abs(Round(om.shad_dx * m.multx)) + std::abs(Round(om.shad_dy * m.multy)) +
                 Round(om.shad_radius * m.multy);
    return reach;
}

Rect Letter_Box(const a_om_content& om, const a_text_mapping& m, const Rect& limit) {
    Rect cells = om.bbox;
    // The margin leaves room for parts of glyphs that reach beyond the laid-out box.
    InsetRect(cells, -LETTER_MARGIN, -LETTER_MARGIN);
    Rect box = MakeRect(Round(cells.left * m.multx), Round(cells.top * m.multy), Round(cells.right * m.multx),
                        Round(cells.bottom * m.multy));
    if (!EmptyRect(limit)) {
        Rect reach = limit;
        const int32_t r = Effect_Reach(om, m);
        InsetRect(reach, -r, -r);
        // A box wholly outside the reach comes back empty, which OM_Render treats as nothing to
        // draw.
        if (!SectRect(box, reach, box)) return Rect{};
    }
    return box;
}

// Blends one glyph's coverage at density into the letters; later glyphs paint over earlier.
void Blend_Glyph(a_letters& L, const a_glyph_coverage& g, int32_t x, int32_t y, int32_t density) {
    // The glyph's rectangle, its top-left at origin plus g.left and g.top, is clipped to the
    // buffer.
    const int32_t x0 = std::max<int32_t>(x + g.left, L.box.left),
                  x1 = std::min<int32_t>(x + g.left + g.width, L.box.right);
    const int32_t y0 = std::max<int32_t>(y + g.top, L.box.top),
                  y1 = std::min<int32_t>(y + g.top + g.height, L.box.bottom);
    for (int32_t py = y0; py < y1; ++py) {
        // src is biased by the glyph's left edge so src[px] takes absolute x, as dst does.
        const uint8_t* src = g.bits + size_t(py - y - g.top) * size_t(g.pitch) - (x + g.left);
        uint8_t* dst = L.Row(py);
        for (int32_t px = x0; px < x1; ++px)
            if (src[px] != 0) dst[px] = uint8_t(dst[px] + (density - dst[px]) * src[px] / 255);
    }
}

// Blends the convex quadrilateral q (target pixels) at density, 4 × 4 samples a pixel.
void Blend_Quad(a_letters& L, const double (&q)[4][2], int32_t density) {
    double x0 = q[0][0], x1 = q[0][0], y0 = q[0][1], y1 = q[0][1];
    for (const auto& p : q) {
        x0 = std::min(x0, p[0]), x1 = std::max(x1, p[0]);
        y0 = std::min(y0, p[1]), y1 = std::max(y1, p[1]);
    }
    const int32_t l = std::max<int32_t>(int32_t(std::floor(x0)), L.box.left);
    const int32_t r = std::min<int32_t>(int32_t(std::ceil(x1)), L.box.right);
    const int32_t t = std::max<int32_t>(int32_t(std::floor(y0)), L.box.top);
    const int32_t b = std::min<int32_t>(int32_t(std::ceil(y1)), L.box.bottom);
    // A sample is inside when its cross products against the four edges never take opposite signs,
    // which holds for a convex quadrilateral of either winding; samples on an edge count as
    // inside.
    auto inside = [&q](double x, double y) {
        int32_t sign = 0;
        for (int k = 0; k < 4; ++k) {
            const auto& a = q[k];
            const auto& c = q[(k + 1) % 4];
            const double cross = (c[0] - a[0]) * (y - a[1]) - (c[1] - a[1]) * (x - a[0]);
            const int32_t s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
            if (s != 0 && sign != 0 && s != sign) return false;
            if (s != 0) sign = s;
        }
        return true;
    };
    for (int32_t y = t; y < b; ++y) {
        uint8_t* row = L.Row(y);
        for (int32_t x = l; x < r; ++x) {
            int32_t n = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    n += inside(x + (sx + 0.5) / 4.0, y + (sy + 0.5) / 4.0);
            // Sixteen samples map onto 0..255: 8 inside gives 8 × 255 / 16 = 127.
            const int32_t cov = n * 255 / 16;
            if (cov != 0) row[x] = uint8_t(row[x] + (density - row[x]) * cov / 255);
        }
    }
}

// The underline of one character: a bar a little below its baseline, along its advance.
void Draw_Underline(const a_net_char& n, const a_text_mapping& m, int32_t density, a_letters& L) {
    const double s = n.nn_font.size, w = n.nn_width * m.multx;
    // Angles are tenths of a degree, hence 1800; the sine is negated because target y grows
    // downward while angles turn counter-clockwise.
    const double a = n.nn_font.angle * 3.14159265358979323846 / 1800.0;
    const double ux = std::cos(a), uy = -std::sin(a); // along the baseline
    const double dx = -uy, dy = ux;                   // below it
    // Offset and thickness follow the font size, the bar being at least one pixel thick: size 20
    // gives an offset of 2.4 and a thickness of 1.2.
    const double off = 0.12 * s, thick = std::max(1.0, 0.06 * s);
    const double px = n.nn_x + dx * off, py = n.nn_y + dy * off;
    const double q[4][2] = {{px, py},
                            {px + ux * w, py + uy * w},
                            {px + ux * w + dx * thick, py + uy * w + dy * thick},
                            {px + dx * thick, py + dy * thick}};
    Blend_Quad(L, q, density);
}

void Draw_Letters(a_om_rec& om, const a_text_mapping& m, int32_t density, a_letters& L) {
    for (int32_t cx = 1; cx < om.nxyl; ++cx) {
        // Spaces, breaks, overflowed characters and the end marker draw no glyph.
        if (om.xyl[cx].mm_cat != CC_REGULAR) continue;
        a_net_char n = Calc_Net_Char(om, cx);
        Apply_Mapping_To_Char(n, m);
        // A glyph lies within about its size of its origin; far ones are not rasterised.
        const int32_t reach = 2 * n.nn_font.size + 2;
        if (n.nn_x + reach < L.box.left || n.nn_x - reach > L.box.right || n.nn_y + reach < L.box.top ||
            n.nn_y - reach > L.box.bottom)
            continue;
        a_glyph_coverage g;
        if (Font_Glyph(n.nn_font, n.nn_char, g)) Blend_Glyph(L, g, n.nn_x, n.nn_y, density);
    }
    // Underlines come in a second pass, over every glyph, and spaces take them too so the bar runs
    // unbroken between words.
    for (int32_t cx = 1; cx < om.nxyl; ++cx) {
        const a_xyl_char& c = om.xyl[cx];
        if ((c.mm_cat != CC_REGULAR && c.mm_cat != CC_SPACE) || !(om.undf || c.cc_undf)) continue;
        a_net_char n = Calc_Net_Char(om, cx);
        Apply_Mapping_To_Char(n, m);
        Draw_Underline(n, m, density, L);
    }
}

Rect Used_Box(a_letters& L) {
    // The bounds start inverted so the first inked row sets all four; with no ink l stays at or
    // past r and an empty rectangle is returned.
    int32_t l = L.box.right, t = L.box.bottom, r = L.box.left, b = L.box.top;
    auto ink = [](uint8_t v) { return v != 0; };
    for (int32_t y = L.box.top; y < L.box.bottom; ++y) {
        const uint8_t* row = L.Row(y) + L.box.left;
        const uint8_t* end = row + L.width;
        const uint8_t* first = std::find_if(row, end, ink);
        if (first == end) continue;
        const uint8_t* last =
            std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first), ink).base();
        l = std::min<int32_t>(l, L.box.left + int32_t(first - row));
        r = std::max<int32_t>(r, L.box.left + int32_t(last - row));
        t = std::min(t, y);
        // Rows are scanned downward, so the last inked row seen sets the bottom.
        b = y + 1;
    }
    return l < r ? MakeRect(l, t, r, b) : Rect{};
}

OSErr Flat_Text(a_letters& L, const Rect& used, a_win_pixel32 colour, a_masked_gworld_owner& text) {
    const OSErr err = New_MW(used, text);
    if (err != noErr) return err;
    for (int32_t y = used.top; y < used.bottom; ++y)
        std::copy(L.Row(y) + used.left, L.Row(y) + used.right, PixMap_Row(text->mask->pix, y));
    PixMap32_Fill(text->fore->pix, colour);
    return noErr;
}

OSErr Glowing_Text(const a_om_content& om, const a_text_mapping& m, a_letters& L, const Rect& used,
                   a_masked_gworld_owner& text) {
    a_glow_params p{om.base_color,
                    om.opacity,
                    bool(om.outlf),
                    Round(om.outl_radius * m.multy),
                    om.outl_color,
                    bool(om.glowf),
                    Round(om.glow_radius * m.multy),
                    om.glow_opacity,
                    om.glow_color};
    Rect box = used;
    // The box grows by both radii plus 4 so glow and outline fit beyond the ink, then is cropped
    // to the buffer, outside which there is no coverage.
    InsetRect(box, -(p.glow_radius + p.outl_radius + 4), -(p.glow_radius + p.outl_radius + 4));
    SectRect(box, L.box, box);
    a_distance_field field;
    field.width = Rect_Width(box);
    field.height = Rect_Height(box);
    // The field reads coverage in place from the letter buffer; its rows step the whole buffer
    // width.
    field.coverage = L.Row(box.top) + box.left;
    field.stride = L.width;
    field.limit = uint32_t(Make_Glow_Table(p).size()); // farther pixels take nothing
    Calc_Glow_Distance(field);
    const OSErr err = New_MW(box, text);
    if (err != noErr) return err;
    Distance_To_Glow(p, field, Rect_TopLeft(box), text.get(), text->bounds);
    return noErr;
}

} // namespace

void Apply_Mapping_To_Char(a_net_char& net, const a_text_mapping& mapping) {
    net.nn_x = Round(mapping.multx * net.nn_x);
    net.nn_y = Round(mapping.multy * net.nn_y);
    net.nn_font.size = Round(mapping.multy * net.nn_fontsizeR);
}

OSErr OM_Render(const a_text_mapping& mapping, a_om_rec& om, const Rect& limit, a_rendered_text& out) {
    out.Clear();
    // Sizes are measured in the unit the text was last laid out for.
    a_text_unit_scope scope(om.cache.unit);
    a_letters L;
    L.box = Letter_Box(om, mapping, limit);
    if (EmptyRect(L.box)) return noErr;
    L.width = Rect_Width(L.box);
    L.height = Rect_Height(L.box);
    L.cov.assign(size_t(L.width) * size_t(L.height), 0);
    // Opacity is a percentage turned into 0..255: 50 gives 127.
    const int32_t density = om.opacity * 255 / 100;
    Draw_Letters(om, mapping, density, L);
    const Rect used = Used_Box(L);
    if (EmptyRect(used)) return noErr;
    OSErr err = (om.glowf || om.outlf) ? Glowing_Text(om, mapping, L, used, out.text)
                                       : Flat_Text(L, used, om.base_color, out.text);
    // The shadow is made from the finished world, so it follows outline and glow as well as the
    // letters.
    if (err == noErr && om.shadf && !EmptyRect(out.text->bounds))
        err =
            Calc_Text_Shadow(Shadow_Params(density, mapping, om), out.text.get(), out.text->bounds, out.shad);
    // On any failure out is cleared, so no partial result is left.
    if (err != noErr) out.Clear();
    return err;
}

} // namespace tamrin::content
