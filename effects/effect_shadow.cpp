// Opacity and the drop shadow: a combined world for opaque rectangular pictures (the shadow
// painted in four strips around the picture), a separate shadow world for masked objects.
#include <algorithm>
#include <utility>

#include "effects/effect_worlds.h"
#include "effects/effects.h"

using namespace tamrin::platform;

namespace tamrin::effects {

void Apply_Opacity(int32_t opacity, a_masked_gworld_owner& mw) {
    Force_Mask_To_Exist(mw);
    a_gworld_rec* mask = mw->mask;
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
    const a_gworld_ptr frag = New_Mask_World("Apply_Inline_Shadow", extended);
    if (!frag) return;
    Rect moved = in_bounds;
    OffsetRect(moved, j.dx, j.dy);
    Fill8_Rect(frag->pix, moved, j.mapping[255]);
    if (j.radius != 0) Blur_PixMap8(frag->pix, extended, j.radius);
    Copy_Rect_Same(frag->pix, mask, strip);
}

void Apply_Inline_Shadow(const a_shadow_job& j, a_masked_gworld_owner& in_owner,
                         a_masked_gworld_owner& body) {
    const a_masked_gworld_owner taken = std::move(in_owner); // in's worlds go when this ends
    const a_masked_gworld& in = *taken;
    const Rect ib = in.bounds;
    body.reset();
    UnionRect(ib, Shadow_Rect(j, ib), body->bounds);
    const Rect ob = body->bounds;
    if (!in.fore) return;
    const int32_t r = j.radius;
    const Rect strips[4] = {
        MakeRect(ob.left, ob.top, ob.right, ib.top), MakeRect(ob.left, ib.top, ib.left, ib.bottom),
        MakeRect(ib.right, ib.top, ob.right, ib.bottom), MakeRect(ob.left, ib.bottom, ob.right, ob.bottom)};
    const Rect extended[4] = {MakeRect(ob.left, ob.top, ob.right, ib.top + r),
                              MakeRect(ob.left, ib.top - r, ib.left + r, ib.bottom + r),
                              MakeRect(ib.right - r, ib.top - r, ob.right, ib.bottom + r),
                              MakeRect(ob.left, ib.bottom - r, ob.right, ob.bottom)};
    Set_MW_Fore(body, New_Colour_World("Apply_Inline_Shadow", ob));
    if (body->fore) {
        for (const Rect& s : strips)
            Fill32_Rect(body->fore->pix, s, j.color);
        Copy_Rect_Same(in.fore->pix, body->fore->pix, ib);
    }
    Set_MW_Mask(body, New_Mask_World("Apply_Inline_Shadow", ob));
    if (body->mask) {
        for (int k = 0; k < 4; ++k)
            Shadow_Strip(j, ib, strips[k], extended[k], body->mask->pix);
        Fill8_Rect(body->mask->pix, ib, MASK_FULL);
    }
}

void Apply_Complex_Shadow(const a_shadow_job& j, a_masked_gworld_owner& in_owner, a_masked_gworld_owner& body,
                          a_masked_gworld_owner& shad_owner) {
    const a_masked_gworld& in = *in_owner;
    shad_owner.reset();
    a_masked_gworld& shad = *shad_owner;
    shad.bounds = Shadow_Rect(j, in.bounds);
    Set_MW_Fore(shad_owner, New_Colour_World("Apply_Complex_Shadow", shad.bounds));
    if (shad.fore) PixMap32_Fill(shad.fore->pix, j.color);
    Set_MW_Mask(shad_owner, New_Mask_World("Apply_Complex_Shadow", shad.bounds));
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
    body = std::move(in_owner);
}

} // namespace

void Apply_Shadow(int32_t shad_dx, int32_t shad_dy, int32_t shad_opacity, int32_t shad_radius,
                  a_win_pixel32 shad_color, a_masked_gworld_owner& in, a_masked_gworld_owner& body,
                  a_masked_gworld_owner& shad) {
    a_shadow_job j{shad_dx, shad_dy, std::max(0, shad_radius), shad_color, {}};
    for (int32_t i = 0; i < 256; ++i)
        j.mapping[i] = static_cast<uint8_t>(i * shad_opacity / 100);
    shad.reset();
    if (!in->mask)
        Apply_Inline_Shadow(j, in, body);
    else
        Apply_Complex_Shadow(j, in, body, shad);
}

} // namespace tamrin::effects
