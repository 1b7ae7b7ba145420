#include "platform/color.h"

#include <algorithm>

namespace tamrin::platform {

a_win_pixel32 RGB24_To_RGB32(a_pixel24 c) {
    return Make_Pixel32(c.r, c.g, c.b, 0);
}

a_pixel24 RGB32_To_RGB24(a_win_pixel32 p) {
    return a_pixel24{p.r, p.g, p.b};
}

a_win_pixel32 RGB16_To_RGB32(uint16_t p) {
    auto widen = [](int c) { return uint8_t(c * 8 + c / 4); };
    return Make_Pixel32(widen((p >> 10) & 31), widen((p >> 5) & 31), widen(p & 31), 0);
}

uint16_t RGB32_To_RGB16(a_win_pixel32 p) {
    return uint16_t(((p.r / 8) << 10) | ((p.g / 8) << 5) | (p.b / 8));
}

RGBColor RGB32_To_RGB48(a_win_pixel32 p) {
    return RGBColor{uint16_t(p.r * 257), uint16_t(p.g * 257), uint16_t(p.b * 257)};
}

a_win_pixel32 RGB48_To_RGB32(RGBColor c) {
    return Make_Pixel32(uint8_t(c.red >> 8), uint8_t(c.green >> 8), uint8_t(c.blue >> 8), 0);
}

bool Equal_RGB24(a_pixel24 a, a_pixel24 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

a_win_pixel32 Color_To_Pixel32(a_win_color c) {
    return Make_Pixel32(c.r, c.g, c.b, c.a);
}

a_win_color Pixel32_To_Color(a_win_pixel32 p) {
    a_win_color c;
    c.r = p.r;
    c.g = p.g;
    c.b = p.b;
    c.a = p.a;
    return c;
}

void RGBA_To_Colortable(const a_8_to_32_mapping& map, ColorTable& table) {
    table.ctSeed = 0;
    table.ctFlags = 0;
    table.ctSize = 255;
    for (int i = 0; i < 256; ++i) {
        table.ctTable[i].value = int16_t(i);
        table.ctTable[i].rgb = RGB32_To_RGB48(map.c[i]);
    }
}

void CTabHandle_To_Map(CTabHandle table, a_8_to_32_mapping& map) {
    map = System_Palette();
    if (!table) return;
    int n = std::clamp<int>(table->ctSize + 1, 0, 256);
    for (int i = 0; i < n; ++i)
        map.c[i] = RGB48_To_RGB32(table->ctTable[i].rgb);
}

uint8_t Nearest_Index(CTabHandle table, a_win_pixel32 c) {
    a_8_to_32_mapping map;
    CTabHandle_To_Map(table, map);
    int n = table ? std::clamp<int>(table->ctSize + 1, 1, 256) : 256;
    int best = 0;
    int32_t best_d = INT32_MAX;
    for (int i = 0; i < n; ++i) {
        int32_t dr = map.c[i].r - c.r, dg = map.c[i].g - c.g, db = map.c[i].b - c.b;
        int32_t d = dr * dr + dg * dg + db * db;
        if (d < best_d) {
            best_d = d;
            best = i;
            if (d == 0) break;
        }
    }
    return uint8_t(best);
}

a_hsv_color RGB_To_HSV(a_win_pixel32 p) {
    int32_t r = p.r, g = p.g, b = p.b;
    int32_t mx = std::max({r, g, b}), mn = std::min({r, g, b});
    a_hsv_color out{0, 0, int16_t(mx)};
    out.s = int16_t(mx == 0 ? 0 : ((mx - mn) * 255) / mx);
    if (out.s == 0) return out;
    int32_t delta = mx - mn, h;
    if (r == mx)
        h = ((g - b) * 60) / delta;
    else if (g == mx)
        h = 120 + ((b - r) * 60) / delta;
    else
        h = 240 + ((r - g) * 60) / delta;
    if (h < 0) h += 360;
    out.h = int16_t(h);
    return out;
}

void HSV_To_RGB(a_hsv_color hsv, a_win_pixel32& p) {
    int32_t h = hsv.h % 360;
    if (h < 0) h += 360;
    int32_t s = std::clamp<int32_t>(hsv.s, 0, 255), v = std::clamp<int32_t>(hsv.v, 0, 255);
    if (s == 0) {
        p.r = p.g = p.b = uint8_t(v);
        return;
    }
    int32_t i = h / 60, f = h - 60 * i;
    int32_t pp = ((255 - s) * v) / 255;
    int32_t q = ((15045 - s * f) * v) / 15045;
    int32_t t = ((15045 - (59 - f) * s) * v) / 15045;
    int32_t r, g, b;
    switch (i) {
    case 0:
        r = v;
        g = t;
        b = pp;
        break;
    case 1:
        r = q;
        g = v;
        b = pp;
        break;
    case 2:
        r = pp;
        g = v;
        b = t;
        break;
    case 3:
        r = pp;
        g = q;
        b = v;
        break;
    case 4:
        r = t;
        g = pp;
        b = v;
        break;
    default:
        r = v;
        g = pp;
        b = q;
        break;
    }
    p.r = uint8_t(r);
    p.g = uint8_t(g);
    p.b = uint8_t(b);
}

} // namespace tamrin::platform
