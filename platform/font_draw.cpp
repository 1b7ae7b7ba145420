#include "platform/font_draw.h"

#include <algorithm>
#include <string>

#include "platform/font_list.h"
#include "platform/gworld.h"
#include "platform/region.h"

namespace tamrin::platform {

namespace {

constexpr int32_t INTERFACE_TEXT_PIXELS = 14;

// Where drawing may land: the target's bounds cut to the clip's bounding box.
Rect Draw_Limits(a_gworld_rec* world) {
    Rect r = world->pix.bounds;
    const a_shadow_rec* sh = Current_Shadow();
    if (sh && sh->clip && !SectRect(r, GetRegionBounds(sh->clip.get()), r)) return Rect{};
    return r;
}

uint8_t Mix(uint8_t d, uint8_t s, uint32_t cov) {
    return uint8_t(d + (int32_t(s) - int32_t(d)) * int32_t(cov) / 255);
}

void Blend_Glyph(a_gworld_rec* world, const Rect& limits, const a_glyph_coverage& g, int32_t h, int32_t v) {
    const a_shadow_rec* sh = Current_Shadow();
    const int16_t depth = world->pix.pixelSize;
    const a_win_color fore = sh ? sh->fore_color : a_win_color{{0, 0, 0, 255}};
    const uint8_t forex = sh ? sh->fore_colorx : 255;
    const int32_t x0 = std::max<int32_t>(h + g.left, limits.left);
    const int32_t x1 = std::min<int32_t>(h + g.left + g.width, limits.right);
    const int32_t y0 = std::max<int32_t>(v + g.top, limits.top);
    const int32_t y1 = std::min<int32_t>(v + g.top + g.height, limits.bottom);
    for (int32_t y = y0; y < y1; ++y) {
        const uint8_t* src = g.bits + size_t(y - v - g.top) * size_t(g.pitch) - (h + g.left);
        uint8_t* row = PixMap_Row(world->pix, y);
        for (int32_t x = x0; x < x1; ++x) {
            const uint32_t cov = src[x];
            if (cov == 0) continue;
            const int32_t col = x - world->pix.bounds.left;
            if (depth == 32) {
                auto* p = reinterpret_cast<a_win_pixel32*>(row) + col;
                p->r = Mix(p->r, fore.r, cov);
                p->g = Mix(p->g, fore.g, cov);
                p->b = Mix(p->b, fore.b, cov);
            } else if (depth == 8) {
                row[col] = Mix(row[col], forex, cov);
            }
        }
    }
}

a_fontspec Interface_Spec() {
    a_fontspec s;
    s.fontID = Default_FontX();
    s.size = INTERFACE_TEXT_PIXELS;
    return s;
}

} // namespace

int32_t Font_Text_Width(const a_fontspec& spec, std::u16string_view text) {
    int32_t w = 0;
    for (char16_t c : text)
        w += Font_Char_Width(spec, c);
    return w;
}

void Font_Draw_Text(const a_fontspec& spec, std::u16string_view text, int32_t h, int32_t v) {
    a_gworld_rec* world = Current_Target();
    if (!world || !world->pix.baseAddr) return;
    const Rect limits = Draw_Limits(world);
    if (EmptyRect(limits)) return;
    a_fontspec upright = spec;
    upright.angle = 0;
    for (char16_t c : text) {
        a_glyph_coverage g;
        if (Font_Glyph(upright, c, g)) Blend_Glyph(world, limits, g, h, v);
        h += Font_Char_Width(upright, c);
    }
}

int32_t Interface_Text_Width(const char* text) {
    const std::string_view s(text);
    return Font_Text_Width(Interface_Spec(), std::u16string(s.begin(), s.end()));
}

void Interface_Draw_Text(const char* text, int32_t h, int32_t v) {
    const std::string_view s(text);
    Font_Draw_Text(Interface_Spec(), std::u16string(s.begin(), s.end()), h, v);
}

} // namespace tamrin::platform
