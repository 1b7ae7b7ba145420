// The drawing state: colours, pen, patterns, clip, and the drawing layer's global record.

#include <algorithm>

#include "platform/color.h"
#include "platform/draw_internal.h"
#include "platform/fail.h"

namespace tamrin::platform {

const Pattern PAT_BLACK = {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
const Pattern PAT_WHITE = {{0, 0, 0, 0, 0, 0, 0, 0}};
const Pattern PAT_GRAY = {{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}};
const Pattern PAT_LTGRAY = {{0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22}};
const Pattern PAT_DKGRAY = {{0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD}};

namespace {
const a_win_pixel32* g_colors = nullptr;
int32_t g_ncolors = 0;

a_win_color Rgb(uint8_t r, uint8_t g, uint8_t b) {
    a_win_color c;
    c.r = r;
    c.g = g;
    c.b = b;
    c.a = 0;
    return c;
}

int16_t Target_Depth() {
    a_gworld_rec* w = Current_Target();
    return w ? w->pix.pixelSize : 0;
}

CTabHandle Target_Table() {
    a_gworld_rec* w = Current_Target();
    return w ? w->pix.pmTable : nullptr;
}

// The colour an index of the target's table shows.
a_win_color Index_Color(uint8_t index) {
    a_8_to_32_mapping map;
    CTabHandle_To_Map(Target_Table(), map);
    return Pixel32_To_Color(map.c[index]);
}

void Set_Color(bool fore, a_win_color c, uint8_t index) {
    a_shadow_rec* s = Current_Shadow();
    if (!s) return;
    (fore ? s->fore_color : s->back_color) = c;
    (fore ? s->fore_colorx : s->back_colorx) = index;
}

void Set_Rgb(bool fore, a_win_color c) {
    uint8_t index = Target_Depth() == 8 ? Nearest_Index(Target_Table(), Color_To_Pixel32(c)) : 0;
    Set_Color(fore, c, index);
}

void Set_Numbered(bool fore, int32_t color) {
    if (color == 0) {
        Set_Color(fore, Rgb(255, 255, 255), PALETTE_WHITE);
    } else if (color == 1) {
        Set_Color(fore, Rgb(0, 0, 0), PALETTE_BLACK);
    } else if (color >= 300 && color - 300 < g_ncolors && g_colors) {
        Set_Rgb(fore, Pixel32_To_Color(g_colors[color - 300]));
    } else {
        Internal_Error(fore ? "ForeColor: colour number" : "BackColor: colour number");
    }
}
} // namespace

void Draw_Set_Color_Table(const a_win_pixel32* colors, int32_t ncolors) {
    g_colors = colors;
    g_ncolors = colors ? std::max(ncolors, 0) : 0;
}

void Draw_Init(const a_draw_inputs& in) {
    Port_Reset();
    Draw_Set_Color_Table(in.colors, in.ncolors);
}

void Draw_Reset() {
    Draw_Init(a_draw_inputs{});
}

void Draw_Shutdown() {
    Draw_Reset();
}

void Shadow_Defaults(a_shadow_rec& s) {
    s = a_shadow_rec{};
    s.fore_color = Rgb(0, 0, 0);
    s.back_color = Rgb(255, 255, 255);
    s.fore_colorx = PALETTE_BLACK;
    s.back_colorx = PALETTE_WHITE;
    s.opacity = 255;
    s.pen_size = Point{1, 1};
    s.pen_mode = patCopy;
    s.pen_pat = PAT_BLACK;
    s.back_pat = PAT_WHITE;
}

uint32_t Color_Value(a_win_color c, uint8_t index8, int16_t depth) {
    switch (depth) {
    case 1:
        return (c.r + c.g + c.b) < 384 ? 1u : 0u; // dark colours are ink
    case 8:
        return index8;
    case 16:
        return RGB32_To_RGB16(Color_To_Pixel32(c));
    case 24:
        return uint32_t(c.b) | (uint32_t(c.g) << 8) | (uint32_t(c.r) << 16);
    default:
        return Color_To_Pixel32(c).raw;
    }
}

uint32_t Fore_Pixel_Value() {
    a_shadow_rec* s = Current_Shadow();
    return s ? Color_Value(s->fore_color, s->fore_colorx, Target_Depth()) : 0;
}

uint32_t Back_Pixel_Value() {
    a_shadow_rec* s = Current_Shadow();
    return s ? Color_Value(s->back_color, s->back_colorx, Target_Depth()) : 0;
}

void ForeColor(int32_t color) {
    Set_Numbered(true, color);
}
void BackColor(int32_t color) {
    Set_Numbered(false, color);
}
void SetForeColor(uint8_t r, uint8_t g, uint8_t b) {
    Set_Rgb(true, Rgb(r, g, b));
}
void SetBackColor(uint8_t r, uint8_t g, uint8_t b) {
    Set_Rgb(false, Rgb(r, g, b));
}
void SetForeColor24(a_pixel24 c) {
    SetForeColor(c.r, c.g, c.b);
}
void SetBackColor24(a_pixel24 c) {
    SetBackColor(c.r, c.g, c.b);
}
void SetForeColor32(a_win_pixel32 p) {
    Set_Rgb(true, Pixel32_To_Color(p));
}
void SetBackColor32(a_win_pixel32 p) {
    Set_Rgb(false, Pixel32_To_Color(p));
}

void SetForeColor8(uint8_t colorx) {
    uint8_t index = uint8_t(255 - colorx);
    Set_Color(true, Index_Color(index), index);
}

void SetForeOpacity(int32_t opacity) {
    uint8_t index = uint8_t(255 * std::clamp(opacity, 0, 100) / 100);
    Set_Color(true, Index_Color(index), index);
}

void PenSize(int32_t width, int32_t height) {
    if (a_shadow_rec* s = Current_Shadow()) s->pen_size = MakePoint(width, height);
}

bool PenMode(int32_t mode) {
    a_shadow_rec* s = Current_Shadow();
    if (mode >= 0 && mode <= 6 && mode != 3) mode += 8; // source forms name the pattern forms
    bool ok = mode == patCopy || mode == patOr || mode == patXor || mode == notPatCopy || mode == notPatOr ||
              mode == notPatXor;
    if (!ok) {
        Internal_Error("PenMode: mode");
        return false;
    }
    if (s) s->pen_mode = int16_t(mode);
    return true;
}

void PenPat(const Pattern& pat) {
    if (a_shadow_rec* s = Current_Shadow()) s->pen_pat = pat;
}

void BackPat(const Pattern& pat) {
    if (a_shadow_rec* s = Current_Shadow()) s->back_pat = pat;
}

void PenNormal() {
    if (a_shadow_rec* s = Current_Shadow()) {
        s->pen_size = Point{1, 1};
        s->pen_mode = patCopy;
        s->pen_pat = PAT_BLACK;
    }
}

void HidePen() {
    if (a_shadow_rec* s = Current_Shadow()) ++s->pen_hidden;
}

void ShowPen() {
    if (a_shadow_rec* s = Current_Shadow()) --s->pen_hidden;
}

Point GetPen() {
    a_shadow_rec* s = Current_Shadow();
    return s ? s->pen_loc : Point{0, 0};
}

void ClipRect(const Rect& r) {
    a_shadow_rec* s = Current_Shadow();
    if (!s) return;
    if (!s->clip) s->clip = Make_Region();
    RectRgn(s->clip.get(), r);
}

void SetClip(RgnHandle rgn) {
    a_shadow_rec* s = Current_Shadow();
    if (!s) return;
    if (!rgn) {
        s->clip.reset();
        return;
    }
    if (!s->clip) s->clip = Make_Region();
    CopyRgn(rgn, s->clip.get());
}

void GetClip(RgnHandle rgn) {
    a_shadow_rec* s = Current_Shadow();
    a_gworld_rec* w = Current_Target();
    if (s && s->clip)
        CopyRgn(s->clip.get(), rgn);
    else
        RectRgn(rgn, w ? w->pix.bounds : Rect{0, 0, 0, 0});
}

} // namespace tamrin::platform
