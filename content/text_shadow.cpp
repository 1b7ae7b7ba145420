/*
 * Builds a text's shadow from the coverage mask of an already rendered text. Shadow_Params scales
 * the offset and radius to target pixels and turns the shadow opacity percentage into 0..255.
 * Calc_Text_Shadow copies the base mask, shifted by the offset, into a fresh world, rescales each
 * coverage from the letters' density to the shadow's, blurs it by the radius and fills one colour.
 */
#include "content/text_shadow.h"

#include <algorithm>

#include "effects/effects.h"
#include "platform/numbers.h"

using namespace tamrin::platform;

namespace tamrin::content {

a_shadow_params Shadow_Params(int32_t char_density, const a_text_mapping& mapping, const a_om_content& om) {
    a_shadow_params p;
    p.char_density = char_density;
    p.shad_density = om.shad_opacity * 255 / 100;
    p.dx = Round(om.shad_dx * mapping.multx);
    p.dy = Round(om.shad_dy * mapping.multy);
    p.radius = Round(om.shad_radius * mapping.multy);
    p.color = om.shad_color;
    return p;
}

OSErr Calc_Text_Shadow(const a_shadow_params& p, const a_masked_gworld& base, const Rect& base_used,
                       a_masked_gworld_owner& shad) {
    shad.reset();
    Rect out = base_used;
    // The box grows only on the side the offset points to, then by the radius on all sides for the
    // blur to spread into.
    if (p.dx > 0)
        out.right = Clamp16(out.right + p.dx);
    else
        out.left = Clamp16(out.left + p.dx);
    if (p.dy > 0)
        out.bottom = Clamp16(out.bottom + p.dy);
    else
        out.top = Clamp16(out.top + p.dy);
    InsetRect(out, -p.radius, -p.radius);
    const OSErr err = New_MW(out, shad);
    if (err != noErr) return err;
    PixMap& mask = shad->mask->pix;
    PixMap8_Fill(mask, 0);
    // Example: letters at 255 and a shadow at 127 turn a coverage of 200 into 200 × 127 / 255 =
    // 99.
    const bool remap = p.shad_density != p.char_density && p.char_density > 0;
    for (int32_t y = base_used.top; y < base_used.bottom; ++y) {
        const uint8_t* src = PixMap_Row(base.mask->pix, y) - base.mask->pix.bounds.left;
        // dst is biased by the mask's left edge and shifted by dx, so dst[x] is the pixel x + dx
        // on row y + dy.
        uint8_t* dst = PixMap_Row(mask, y + p.dy) - mask.bounds.left + p.dx;
        for (int32_t x = base_used.left; x < base_used.right; ++x) {
            const int32_t v = src[x];
            // A glow more opaque than the letters would pass 255 after the remap.
            dst[x] = uint8_t(remap ? std::min(v * p.shad_density / p.char_density, 255) : v);
        }
    }
    if (p.radius != 0) effects::Blur_PixMap8(mask, out, p.radius);
    PixMap32_Fill(shad->fore->pix, p.color);
    return noErr;
}

} // namespace tamrin::content
