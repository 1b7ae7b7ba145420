// Rotation of finished objects about their centres, and the half-covered edge ring that
// keeps a rotated opaque picture's outline smooth.
#include "effects/effect_worlds.h"
#include "effects/effect_resample.h"
#include "effects/effects.h"
#include "imaging/matrix.h"

#include <utility>

using namespace tamrin::platform;
using namespace tamrin::imaging;

namespace tamrin::effects {

a_gworld_ptr Rotation_Prep(a_cache_purpose purpose, const a_masked_gworld& in) {
    if (!in.fore || in.mask || (purpose != FOR_PRINTING && purpose != FOR_SCREEN)) return nullptr;
    a_gworld_ptr mask = New_Mask_World("Rotation_Prep", in.bounds);
    if (!mask) return nullptr;
    PixMap8_Fill(mask->pix, MASK_FULL);
    Frame8_Rect(mask->pix, in.bounds, 1, ROTATION_EDGE);
    return mask;
}

namespace {

// The matrix that turns src_rect by angle tenths of a degree about its centre and moves the
// result's bounding box to the origin; dst_rect is that box.
a_matrix Rotation_Matrix(int32_t angle, const Rect& src_rect, Rect& dst_rect) {
    a_matrix m;
    Matrix_Identity(m);
    const double cx = (src_rect.left + src_rect.right) / 2.0;
    const double cy = (src_rect.top + src_rect.bottom) / 2.0;
    Matrix_Translate(m, -cx, -cy);
    Matrix_Rotate(m, angle / 10.0);
    Matrix_Translate(m, cx, cy);
    const Rect b = Matrix_Map_Rect(m, src_rect);
    Matrix_Translate(m, -b.left, -b.top);
    dst_rect = MakeRect(0, 0, Rect_Width(b), Rect_Height(b));
    return m;
}

} // namespace

void Rotate_GWorld(int32_t angle, const Rect& src_rect, a_gworld_rec* src_w, Rect& dst_rect,
                   a_gworld_ptr& dst_w) {
    const a_matrix m = Rotation_Matrix(angle, src_rect, dst_rect);
    dst_w.reset();
    if (!src_w) return;
    dst_w = New_World_Like("Rotate_GWorld", dst_rect, src_w);
    Draw_Through_Matrix(src_w, dst_w.get(), src_rect, m);
}

// The colour and the mask turn through one matrix, sampled together.
void Apply_Rotation(a_cache_purpose purpose, int32_t angle, a_masked_gworld_owner& in_owner,
                    a_masked_gworld_owner& out) {
    a_masked_gworld_owner in = std::move(in_owner); // in's worlds go when this ends
    out.reset();
    if (a_gworld_ptr edge_mask = Rotation_Prep(purpose, *in)) Set_MW_Mask(in, std::move(edge_mask));
    const a_matrix m = Rotation_Matrix(angle, in->bounds, out->bounds);
    if (in->fore) Set_MW_Fore(out, New_World_Like("Rotate_GWorld", out->bounds, in->fore));
    if (in->mask) Set_MW_Mask(out, New_World_Like("Rotate_GWorld", out->bounds, in->mask));
    Draw_Masked_Through_Matrix(in->fore, in->mask, out->fore, out->mask, in->bounds, m);
}

} // namespace tamrin::effects
