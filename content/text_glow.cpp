/*
 * Paints text body, outline and glow from a distance field. Make_Glow_Table turns the effect
 * settings into one colour per distance index, 12 indices per pixel: body first, then outline,
 * then a band blending outline into glow, then the glow fading out. Distance_To_Glow looks each
 * field pixel's distance up in that table, writes the colour into the fore pixmap and its alpha
 * into the mask, and records the box it wrote. Opacities in percent are scaled to 0..255.
 */
#include "content/text_glow.h"

#include <algorithm>
#include <climits>

#include "platform/numbers.h"

using namespace tamrin::platform;

namespace tamrin::content {

namespace {

a_win_pixel32 With_Alpha(a_win_pixel32 c, int32_t alpha) {
    c.a = uint8_t(std::clamp(alpha, 0, 255));
    return c;
}

} // namespace

a_win_pixel32 Blend_Pixels(int32_t propA, a_win_pixel32 a, a_win_pixel32 b) {
    // Integer division truncates, so propA 255 gives a and propA 0 gives b exactly.
    auto mix = [propA](uint8_t x, uint8_t y) { return uint8_t((x * propA + y * (255 - propA)) / 255); };
    a_win_pixel32 n;
    n.b = mix(a.b, b.b);
    n.g = mix(a.g, b.g);
    n.r = mix(a.r, b.r);
    n.a = mix(a.a, b.a);
    return n;
}

std::vector<a_win_pixel32> Make_Glow_Table(const a_glow_params& p) {
    const int32_t base_end = 12;
    // Each outline radius pixel past the first adds 6 entries after the body's 12: radius 3 ends
    // the outline at 24.
    const int32_t outline_end = p.outlf ? (p.outl_radius - 1) * 12 / 2 + 12 : 12;
    // The glow starts 6 entries (half a pixel) past the outline, leaving room for the blend band.
    const int32_t glow_start = p.outlf ? outline_end + 6 : 12;
    // glow_radius 4 after an outline ending at 24 gives 48; without glow the end equals the start
    // and is not used.
    const int32_t glow_end = p.glowf ? p.glow_radius * 12 / 2 + outline_end : glow_start;
    // 100 percent maps to 255 and 50 to 127.
    const int32_t base_alpha = p.base_opacity * 255 / 100, glow_alpha = p.glow_opacity * 255 / 100;
    std::vector<a_win_pixel32> t;
    for (int32_t i = 0; i < base_end; ++i)
        t.push_back(With_Alpha(p.base_color, base_alpha));
    if (p.outlf) {
        for (int32_t i = base_end; i < outline_end; ++i)
            t.push_back(With_Alpha(p.outl_color, base_alpha));
        if (p.glowf) {
            for (int32_t i = outline_end; i < glow_start; ++i) {
                // The proportion of outline colour is what Interpolate gives for i between
                // base_alpha at outline_end and 0 at glow_start; coverage stays at base_alpha
                // across the band.
                const int32_t a = Interpolate(i, outline_end, glow_start, base_alpha, 0);
                t.push_back(With_Alpha(Blend_Pixels(a, p.outl_color, p.glow_color), base_alpha));
            }
            for (int32_t i = glow_start; i < glow_end; ++i)
                t.push_back(With_Alpha(p.glow_color, Interpolate(i, outline_end, glow_end, glow_alpha, 0)));
        } else {
            // Without glow, the outline fades out over one more pixel (12 entries).
            for (int32_t i = outline_end; i < outline_end + 12; ++i)
                t.push_back(
                    With_Alpha(p.outl_color, Interpolate(i, outline_end, outline_end + 12, base_alpha, 0)));
        }
    } else if (p.glowf) {
        for (int32_t i = base_end; i < glow_end; ++i)
            t.push_back(With_Alpha(p.glow_color, Interpolate(i, 12, glow_end, glow_alpha, 0)));
    }
    return t;
}

void Distance_To_Glow(const a_glow_params& p, const a_distance_field& field, Point origin,
                      a_masked_gworld& dest, Rect& used) {
    const std::vector<a_win_pixel32> table = Make_Glow_Table(p);
    // The table always holds the 12 body entries, so last is at least 11; larger distances lie
    // past every effect and are skipped.
    const uint32_t last = uint32_t(table.size()) - 1;
    int32_t l = INT32_MAX, t = 0, r = INT32_MIN, b = 0;
    for (int32_t y = 0; y < field.height; ++y) {
        const uint16_t* d = &field.dist[size_t(y) * size_t(field.width)];
        const int32_t py = origin.v + y;
        // Each row pointer is shifted by its pixmap's left bound so it can be indexed with
        // absolute h.
        auto* fore =
            reinterpret_cast<a_win_pixel32*>(PixMap_Row(dest.fore->pix, py)) - dest.fore->pix.bounds.left;
        uint8_t* mask = PixMap_Row(dest.mask->pix, py) - dest.mask->pix.bounds.left;
        int32_t first = -1, final = -1;
        for (const a_span& s : field.spans[size_t(y)])
            for (int32_t x = s.a; x < s.b; ++x) {
                if (d[x] > last) continue;
                fore[origin.h + x] = table[d[x]];
                mask[origin.h + x] = table[d[x]].a;
                if (first < 0) first = x;
                final = x;
            }
        if (first < 0) continue;
        // r < l holds only until the first row that writes anything, so t records that row.
        if (r < l) t = py;
        l = std::min(l, origin.h + first);
        // r and b are one past the last column and row written.
        r = std::max(r, origin.h + final + 1);
        b = py + 1;
    }
    used = l < r ? MakeRect(l, t, r, b) : Rect{};
}

} // namespace tamrin::content
