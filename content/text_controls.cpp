#include "content/text_controls.h"

#include <algorithm>
#include <cmath>

#include "content/selection.h"
#include "content/text_state.h"
#include "platform/numbers.h"

using namespace tamrin::platform;

namespace tamrin::content {

namespace {

// Parameters that only some layouts take from the controls.
bool Layout_Specific(int p) {
    return p == TP_LINEANGLE || p == TP_SPOKE_OUTERD || p == TP_SPOKE_THICKNESS || p == TP_SPOKE_TOTANGLE ||
           p == TP_SPOKE_TWIST;
}

bool Is_Spoke_Param(int p) {
    return p == TP_SPOKE_OUTERD || p == TP_SPOKE_THICKNESS || p == TP_SPOKE_TOTANGLE || p == TP_SPOKE_TWIST;
}

platform::a_win_pixel32* Colour_Field(a_om_rec& om, int bar) {
    platform::a_win_pixel32* fields[NCOLORBARS] = {&om.base_color, &om.glow_color, &om.shad_color,
                                                   &om.outl_color};
    return fields[bar];
}

a_win_pixel32 Palette_Colour(std::span<const a_win_pixel32> palette, int32_t x) {
    if (x < 0 || size_t(x) >= palette.size()) return a_win_pixel32{};
    return palette[size_t(x)];
}

void Justify_From_Controls(a_text_controls& c, uint8_t old_layout, a_om_rec& om) {
    switch (om.layout) {
    case LAYOUT_HORZ:
        om.lineangle = c.value[TP_LINEANGLE];
        om.justify = c.hjust;
        break;
    case LAYOUT_90:
    case LAYOUT_270:
        om.lineangle = om.layout == LAYOUT_90 ? 900 : 2700;
        om.justify = c.hjust;
        break;
    case LAYOUT_CIRC_CW:
    case LAYOUT_CIRC_CCW:
        if (!Is_Circular_Layout(old_layout)) c.hjust = JUST_CENTER;
        om.justify = c.hjust;
        break;
    case LAYOUT_CONTOUR:
        om.lineangle = 0;
        om.justify = c.cjust == 0 ? JUST_LEFT : JUST_RIGHT;
        break;
    case LAYOUT_VERT:
        om.lineangle = 0;
        om.justify = c.vjust;
        break;
    case LAYOUT_SPOKE:
        for (int p = 0; p < NTEXTPARAMS; ++p)
            if (Is_Spoke_Param(p)) om.*TEXT_PARAMS[p].field = c.value[p];
        break;
    default: // spirals are always laid out from their start
        break;
    }
}

} // namespace

a_text_controls Default_Text_Controls(int32_t fontx) {
    a_text_controls c;
    c.fontx = fontx;
    for (int p = 0; p < NTEXTPARAMS; ++p)
        c.value[p] = TEXT_PARAMS[p].def;
    c.size_max = TEXT_LAYOUT_SIZE_LIMITS[LAYOUT_HORZ];
    return c;
}

int32_t Find_In_Palette32(std::span<const a_win_pixel32> palette, a_win_pixel32 c) {
    int32_t best = 0;
    int64_t best_bad = -1;
    for (size_t i = 0; i < palette.size(); ++i) {
        const int64_t dr = palette[i].r - c.r, dg = palette[i].g - c.g, db = palette[i].b - c.b;
        const int64_t bad = dr * dr + dg * dg + db * db;
        if (bad == 0) return int32_t(i);
        if (best_bad < 0 || bad < best_bad) {
            best = int32_t(i);
            best_bad = bad;
        }
    }
    return best;
}

void Sliders_To_OM(a_text_controls& c, std::span<const a_win_pixel32> palette, a_colour_bar changed,
                   a_om_rec& om) {
    const uint8_t old_layout = om.layout;
    om.fontx = uint32_t(c.fontx);
    for (int p = 0; p < NTEXTPARAMS; ++p)
        if (!Layout_Specific(p)) om.*TEXT_PARAMS[p].field = c.value[p];
    om.boldf = c.bold;
    om.italf = c.ital;
    om.glowf = c.glow;
    om.shadf = c.shad;
    om.outlf = c.outl;
    om.layout = Valid_Layout(c.layout);
    Justify_From_Controls(c, old_layout, om);
    om.glow_style = -1;
    om.undf = false;
    om.targwidth = 0;
    for (int bar = 0; bar < NCOLORBARS; ++bar)
        if (changed == ALL_COLORBARS || changed == bar)
            *Colour_Field(om, bar) = Palette_Colour(palette, c.colorx[bar]);
    om.cache.progress = 0;
    if (om.size > TEXT_LAYOUT_SIZE_LIMITS[om.layout]) {
        om.size = TEXT_LAYOUT_SIZE_LIMITS[om.layout];
        c.value[TP_SIZE] = om.size;
    }
    if (g_text.hooks.hide_caret) g_text.hooks.hide_caret();
}

void OM_To_Sliders(a_om_rec& om, std::span<const a_win_pixel32> palette, a_text_controls& c) {
    c.fontx = int32_t(om.fontx);
    for (int p = 0; p < NTEXTPARAMS; ++p)
        c.value[p] = om.*TEXT_PARAMS[p].field;
    c.bold = om.boldf;
    c.ital = om.italf;
    c.outl = om.outlf;
    c.glow = om.glowf;
    c.shad = om.shadf;
    c.layout = om.layout;
    c.size_max = TEXT_LAYOUT_SIZE_LIMITS[Valid_Layout(om.layout)];
    if (om.layout == LAYOUT_VERT) {
        c.vjust = om.justify;
    } else if (om.layout == LAYOUT_CONTOUR) {
        if (om.justify != JUST_LEFT && om.justify != JUST_RIGHT) om.justify = JUST_LEFT;
        c.cjust = om.justify == JUST_RIGHT ? 1 : 0;
    } else if (!Is_Spiral_Layout(om.layout) && om.layout != LAYOUT_SPOKE) {
        c.hjust = om.justify;
    }
    const a_win_pixel32 colours[NCOLORBARS] = {om.base_color, om.glow_color, om.shad_color, om.outl_color};
    for (int bar = 0; bar < NCOLORBARS; ++bar)
        c.colorx[bar] = Find_In_Palette32(palette, colours[bar]);
}

void Effect_Slider_Moved(a_text_controls& c, a_text_param p) {
    if (p == TP_GLOW_OPACITY || p == TP_GLOW_RADIUS) c.glow = true;
    if (p == TP_SHAD_DX || p == TP_SHAD_DY || p == TP_SHAD_OPACITY || p == TP_SHAD_RADIUS) c.shad = true;
    if (p == TP_OUTL_RADIUS) c.outl = true;
}

void Text_Layout_Chosen(a_text_controls& c, uint8_t layout) {
    c.layout = Valid_Layout(layout);
    if (c.layout == LAYOUT_HORZ) c.value[TP_LINEANGLE] = 0;
    c.size_max = TEXT_LAYOUT_SIZE_LIMITS[c.layout];
    c.value[TP_SIZE] = std::min(c.value[TP_SIZE], c.size_max);
}

void Text_Size_Step(a_text_controls& c, int32_t delta) {
    c.value[TP_SIZE] =
        int16_t(std::clamp<int32_t>(c.value[TP_SIZE] + delta, Text_Param_Min(TP_SIZE), c.size_max));
}

void Set_Text_Block_HJust(uint8_t newjust, a_om_rec& om) {
    if (Is_Straight_Layout(om.layout) && (om.cache.progress & READY_COORD)) {
        auto f = [](uint8_t j) { return j == JUST_RIGHT ? 1.0 : j == JUST_CENTER ? 0.5 : 0.0; };
        const double delta = om.cache.tot_along * (f(newjust) - f(om.justify));
        const double a = -om.lineangle * 3.14159265358979323846 / 1800.0;
        om.anchor.h = Clamp16(om.anchor.h + Round(std::cos(a) * delta));
        om.anchor.v = Clamp16(om.anchor.v + Round(std::sin(a) * delta));
    }
    om.justify = newjust;
    om.cache.progress = 0;
}

bool Delta_Text_Major(a_oj_master& m, a_colour_bar changed) {
    int32_t omx = ENUM_INIT;
    if (!Obj_Enum(m, omx, Kind_Bit(TEXT_BLOCK), true, true) || !m.at(omx).om) return false;
    a_om_rec& om = *m.at(omx).om;
    Begin_Text_Change(om);
    Sliders_To_OM(g_text.controls, g_text.palette, changed, om);
    End_Text_Change(omx, om);
    return true;
}

} // namespace tamrin::content
