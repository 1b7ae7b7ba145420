// Symbol colouring and the sizing stage: size, mirror and (when it can be folded in) rotation
// in one resampling of the source rectangle.
#include <algorithm>

#include "effects/effect_resample.h"
#include "effects/effect_resample_axis.h"
#include "effects/effect_worlds.h"
#include "effects/effects.h"
#include "imaging/matrix.h"

using namespace tamrin::platform;
using namespace tamrin::imaging;

namespace tamrin::effects {

void Colorize_Symbol(a_win_pixel32 symbol_color, const a_masked_gworld& in,
                     a_masked_gworld_owner& out_owner) {
    out_owner.reset();
    a_masked_gworld& out = *out_owner;
    out.bounds = in.bounds;
    if (!in.fore) return;
    Set_MW_Fore(out_owner, New_Colour_World("Colorize_Symbol", in.bounds));
    if (out.fore) PixMap32_Fill(out.fore->pix, symbol_color);
    // The symbol picture is an 8-bit coverage picture: it becomes the mask as it is.
    if (in.fore->pix.pixelSize == 8) {
        Set_MW_Mask(out_owner, New_Mask_World("Colorize_Symbol", in.bounds));
        if (out.mask) Copy_Rect_Same(in.fore->pix, out.mask->pix, in.bounds);
    } else if (in.fore->pix.pixelSize == 32) {
        // A colour picture used as a symbol: dark pixels cover.
        Set_MW_Mask(out_owner, New_Mask_World("Colorize_Symbol", in.bounds));
        if (!out.mask) return;
        for (int32_t v = in.bounds.top; v < in.bounds.bottom; ++v) {
            const a_win_pixel32* p = reinterpret_cast<const a_win_pixel32*>(Effect_Row(in.fore->pix, v));
            uint8_t* q = Effect_Row(out.mask->pix, v);
            for (int32_t x = 0; x < Rect_Width(in.bounds); ++x)
                q[x] = static_cast<uint8_t>(255 - (p[x].r + p[x].g + p[x].b) / 3);
        }
    }
}

namespace {

a_matrix Basic_Matrix(const a_spec& spec, bool rotate, int32_t sh, int32_t sv) {
    a_matrix m;
    Matrix_Identity(m);
    Matrix_Scale(m, sh / 1000.0, sv / 1000.0);
    if (spec.flipx) Matrix_Scale(m, -1, 1);
    if (spec.flipy) Matrix_Scale(m, 1, -1);
    if (rotate) Matrix_Rotate(m, spec.angle / 10.0);
    return m;
}

Rect Source_Rect(const a_spec& spec, const Rect& in_bounds) {
    return EmptyRect(spec.subset) ? in_bounds : spec.subset;
}

// One step of the size clamp; true when a scaling changed. A shrink lowers each scaling only
// while it stays at or above SCALING_FLOOR, so a picture is never mirrored by shrinking.
bool Size_Clamp_Step(int32_t w, int32_t h, int32_t& sh, int32_t& sv) {
    bool again = false;
    if (w < SIZE_MIN_PIXELS && sh < SCALING_RAISE_LIMIT) sh += SCALING_STEP, again = true;
    if (h < SIZE_MIN_PIXELS && sv < SCALING_RAISE_LIMIT) sv += SCALING_STEP, again = true;
    if ((w > SIZE_MAX_PIXELS || h > SIZE_MAX_PIXELS) && sh > SCALING_SHRINK_LIMIT) {
        sh = std::max(sh - SCALING_STEP, std::min(sh, SCALING_FLOOR));
        sv = std::max(sv - SCALING_STEP, std::min(sv, SCALING_FLOOR));
        again = true;
    }
    return again;
}

// A new world over bounds of src's depth, made without a fill, with src_rect of src drawn
// through m, a scale or mirror off unit scale without a turn: the sampler writes every pixel,
// fill where nothing is sampled.
a_gworld_ptr Draw_Unfilled(a_gworld_rec* src, uint32_t fill, const Rect& src_rect, const a_matrix& m,
                           const Rect& bounds) {
    const int16_t depth = src->pix.pixelSize;
    a_gworld_ptr w = New_Unfilled_World("Apply_Basic", bounds, depth, depth == 8 ? gray_ctable : nullptr);
    if (w) resample::Draw_Axis_Unfilled(src->pix, w->pix, src_rect, m, fill);
    return w;
}

} // namespace

void Calc_Basic_Scaling(const a_spec& spec, bool do_rotation, const Rect& src_rect, int32_t& sh, int32_t& sv,
                        Rect& out_bounds) {
    const bool rotate = do_rotation && spec.angle != 0;
    for (int guard = 0; guard < 4000; ++guard) {
        const Rect b = Matrix_Map_Rect(Basic_Matrix(spec, rotate, sh, sv), src_rect);
        out_bounds = MakeRect(0, 0, Rect_Width(b), Rect_Height(b));
        if (!Size_Clamp_Step(Rect_Width(b), Rect_Height(b), sh, sv)) return;
    }
}

void Apply_Basic(a_cache_purpose purpose, const a_spec& spec, bool do_rotation, const a_masked_gworld& in,
                 a_masked_gworld_owner& out_owner) {
    out_owner.reset();
    a_masked_gworld& out = *out_owner;
    const Rect src_rect = Source_Rect(spec, in.bounds);
    int32_t sh = spec.scalingh, sv = spec.scalingv;
    Calc_Basic_Scaling(spec, do_rotation, src_rect, sh, sv, out.bounds);
    const bool rotate = do_rotation && spec.angle != 0;
    a_matrix m = Basic_Matrix(spec, rotate, sh, sv);
    const Rect b = Matrix_Map_Rect(m, src_rect);
    Matrix_Translate(m, -b.left, -b.top);
    const a_gworld_ptr edge_mask = rotate ? Rotation_Prep(purpose, in) : nullptr;
    a_gworld_rec* in_mask = edge_mask ? edge_mask.get() : in.mask;
    // Without a turn, and off unit scale, the sampler writes every pixel of a world of the
    // source's depth, so those worlds skip their fill. Others are drawn into filled worlds,
    // colour and mask together (a turn samples both at once).
    const bool resampled = !rotate && (sh != 1000 || sv != 1000) && sh != 0 && sv != 0;
    auto unfilled = [&](const a_gworld_rec* w, int16_t depth) {
        return resampled && w->pix.pixelSize == depth && w->pix.baseAddr;
    };
    a_gworld_rec* draw_fore = nullptr;
    a_gworld_rec* draw_mask = nullptr;
    if (in.fore && unfilled(in.fore, 32)) {
        Set_MW_Fore(out_owner, Draw_Unfilled(in.fore, 0xFFFFFFFFu, src_rect, m, out.bounds));
    } else if (in.fore) {
        Set_MW_Fore(out_owner, New_Colour_World("Apply_Basic", out.bounds));
        draw_fore = out.fore;
    }
    if (in_mask && unfilled(in_mask, 8)) {
        Set_MW_Mask(out_owner, Draw_Unfilled(in_mask, 0, src_rect, m, out.bounds));
    } else if (in_mask) {
        Set_MW_Mask(out_owner, New_Mask_World("Apply_Basic", out.bounds));
        draw_mask = out.mask;
    }
    Draw_Masked_Through_Matrix(draw_fore ? in.fore : nullptr, draw_mask ? in_mask : nullptr, draw_fore,
                               draw_mask, src_rect, m);
}

} // namespace tamrin::effects
