// Opacity and the drop shadow: a combined world for opaque rectangular pictures (the shadow
// painted in four strips around the picture), a separate shadow world for masked objects.
#include <algorithm>

#include "effects/effect_worlds.h"
#include "effects/effects.h"

using namespace tamrin::platform;

namespace tamrin::effects {

void Apply_Opacity(int32_t opacity, const Rect& bounds, a_gworld_rec*& mask) {
    Force_Mask_To_Exist(bounds, mask);
    if (!mask) return;
    uint8_t table[256];
    for (int32_t i = 0; i < 256; ++i)
        table[i] = static_cast<uint8_t>(i * opacity / 100);
    Map8_Rect(mask->pix, mask->pix.bounds, table);
}

namespace {

struct a_shadow_job {
    int32_t dx, dy, radius;
    a_win_pixel32 color;
    uint8_t mapping[256];
};

Rect Shadow_Rect(const a_shadow_job& j, const Rect& r) {
    Rect s = r;
    OffsetRect(s, j.dx, j.dy);
    InsetRect(s, -j.radius, -j.radius);
    return s;
}

// One strip of the inline shadow's mask: the moved picture at the shadow's coverage,
// blurred over the strip extended towards the picture, then the strip's part kept.
void Shadow_Strip(const a_shadow_job& j, const Rect& in_bounds, const Rect& strip, const Rect& extended,
                  PixMap& mask) {
    if (EmptyRect(strip)) return;
    a_gworld_rec* frag = New_Mask_World("Apply_Inline_Shadow", extended);
    if (!frag) return;
    Rect moved = in_bounds;
    OffsetRect(moved, j.dx, j.dy);
    Fill8_Rect(frag->pix, moved, j.mapping[255]);
    if (j.radius != 0) Blur_PixMap8(frag->pix, extended, j.radius);
    Copy_Rect_Same(frag->pix, mask, strip);
    Dispose_GWorld(frag);
}

void Apply_Inline_Shadow(const a_shadow_job& j, a_masked_gworld& in, a_masked_gworld& body) {
    const Rect ib = in.bounds;
    Null_MW(body);
    UnionRect(ib, Shadow_Rect(j, ib), body.bounds);
    const Rect ob = body.bounds;
    if (!in.fore) {
        Dispose_MW(in);
        return;
    }
    const int32_t r = j.radius;
    const Rect strips[4] = {
        MakeRect(ob.left, ob.top, ob.right, ib.top), MakeRect(ob.left, ib.top, ib.left, ib.bottom),
        MakeRect(ib.right, ib.top, ob.right, ib.bottom), MakeRect(ob.left, ib.bottom, ob.right, ob.bottom)};
    const Rect extended[4] = {MakeRect(ob.left, ob.top, ob.right, ib.top + r),
                              MakeRect(ob.left, ib.top - r, ib.left + r, ib.bottom + r),
                              MakeRect(ib.right - r, ib.top - r, ob.right, ib.bottom + r),
                              MakeRect(ob.left, ib.bottom - r, ob.right, ob.bottom)};
    body.fore = New_Colour_World("Apply_Inline_Shadow", ob);
    if (body.fore) {
        for (const Rect& s : strips)
            Fill32_Rect(body.fore->pix, s, j.color);
        Copy_Rect_Same(in.fore->pix, body.fore->pix, ib);
    }
    body.mask = New_Mask_World("Apply_Inline_Shadow", ob);
    if (body.mask) {
        for (int k = 0; k < 4; ++k)
            Shadow_Strip(j, ib, strips[k], extended[k], body.mask->pix);
        Fill8_Rect(body.mask->pix, ib, MASK_FULL);
    }
    Dispose_MW(in);
}

void Apply_Complex_Shadow(const a_shadow_job& j, a_masked_gworld& in, a_masked_gworld& body,
                          a_masked_gworld& shad) {
    Null_MW(shad);
    shad.bounds = Shadow_Rect(j, in.bounds);
    shad.fore = New_Colour_World("Apply_Complex_Shadow", shad.bounds);
    if (shad.fore) PixMap32_Fill(shad.fore->pix, j.color);
    shad.mask = New_Mask_World("Apply_Complex_Shadow", shad.bounds);
    if (shad.mask && in.mask) {
        Rect moved = in.bounds;
        OffsetRect(moved, j.dx, j.dy);
        for (int32_t v = moved.top; v < moved.bottom; ++v) {
            const uint8_t* src = Effect_Row(in.mask->pix, v - j.dy);
            uint8_t* dst = Effect_Row(shad.mask->pix, v) + (moved.left - shad.bounds.left);
            for (int32_t x = 0; x < Rect_Width(moved); ++x)
                dst[x] = j.mapping[src[x]];
        }
        if (j.radius != 0) Blur_PixMap8(shad.mask->pix, shad.bounds, j.radius);
    }
    Move_MW(in, body);
}

} // namespace

void Apply_Shadow(int32_t shad_dx, int32_t shad_dy, int32_t shad_opacity, int32_t shad_radius,
                  a_win_pixel32 shad_color, a_masked_gworld& in, a_masked_gworld& body,
                  a_masked_gworld& shad) {
    a_shadow_job j{shad_dx, shad_dy, std::max(0, shad_radius), shad_color, {}};
    for (int32_t i = 0; i < 256; ++i)
        j.mapping[i] = static_cast<uint8_t>(i * shad_opacity / 100);
    Null_MW(shad);
    if (!in.mask)
        Apply_Inline_Shadow(j, in, body);
    else
        Apply_Complex_Shadow(j, in, body, shad);
}

} // namespace tamrin::effects
