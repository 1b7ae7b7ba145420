// Drawing one world into another through a matrix: whole-pixel permutations copy, affine
// matrices resample bilinearly, anything else goes through the port transfer.
#include "effects/effect_worlds.h"

#include <cmath>

#include "effects/effect_resample.h"
#include "imaging/port_matrix.h"

using namespace tamrin::platform;
using namespace tamrin::imaging;

namespace tamrin::effects {

namespace {

bool Near_Int(double v, int32_t& out) {
    const double r = std::round(v);
    if (std::fabs(v - r) > 1e-9 || std::fabs(r) > 1e6) return false;
    out = static_cast<int32_t>(r);
    return true;
}

// A mirror or quarter turn at unit scale with a whole-pixel translation: the inverse maps
// each destination pixel centre onto a source pixel centre.
bool Is_Pixel_Permutation(const a_matrix& inv, int32_t step[4]) {
    if (std::fabs(inv.m[2][0]) > 1e-12 || std::fabs(inv.m[2][1]) > 1e-12) return false;
    for (int k = 0; k < 4; ++k)
        if (!Near_Int(inv.m[k / 2][k % 2], step[k]) || step[k] < -1 || step[k] > 1) return false;
    return std::abs(step[0]) + std::abs(step[1]) == 1 && std::abs(step[2]) + std::abs(step[3]) == 1;
}

template <typename T>
void Copy_Permuted(const PixMap& s, PixMap& d, const Rect& box, const Rect& src_rect, const a_matrix& inv,
                   const int32_t step[4]) {
    for (int32_t y = box.top; y < box.bottom; ++y) {
        double fx, fy;
        Matrix_Map_Point(inv, box.left + 0.5, y + 0.5, fx, fy);
        int32_t sx = static_cast<int32_t>(std::floor(fx)), sy = static_cast<int32_t>(std::floor(fy));
        T* out = reinterpret_cast<T*>(Effect_Row(d, y)) + (box.left - d.bounds.left);
        for (int32_t x = box.left; x < box.right; ++x, ++out, sx += step[0], sy += step[2]) {
            if (sx < src_rect.left || sx >= src_rect.right || sy < src_rect.top || sy >= src_rect.bottom)
                continue;
            *out = reinterpret_cast<const T*>(Effect_Row(s, sy))[sx - s.bounds.left];
        }
    }
}

bool Is_Affine(const a_matrix& m) {
    return std::fabs(m.m[2][0]) < 1e-12 && std::fabs(m.m[2][1]) < 1e-12 && std::fabs(m.m[2][2] - 1) < 1e-12;
}

enum class a_draw_path : uint8_t { PERMUTE, AXIS, TURN, PORT };

// How one world is drawn into another, and what the chosen path reads and writes.
struct a_draw_plan {
    a_draw_path path = a_draw_path::PORT;
    a_matrix inv{};
    int32_t step[4] = {};
    Rect readable{}, box{};
};

a_draw_plan Plan_Draw(const PixMap& s, const PixMap& d, const Rect& src_rect, const a_matrix& m) {
    a_draw_plan p;
    const bool same = s.pixelSize == d.pixelSize && (s.pixelSize == 8 || s.pixelSize == 32);
    if (same && Matrix_Invert(m, p.inv) && Is_Pixel_Permutation(p.inv, p.step) &&
        SectRect(src_rect, s.bounds, p.readable) &&
        SectRect(Matrix_Map_Rect(m, p.readable), d.bounds, p.box)) {
        p.path = a_draw_path::PERMUTE;
    } else if (same && Is_Affine(m) && Matrix_Invert(m, p.inv) && SectRect(src_rect, s.bounds, p.readable) &&
               SectRect(Matrix_Map_Rect(m, src_rect), d.bounds, p.box)) {
        p.path = p.inv.m[0][1] == 0.0 && p.inv.m[1][0] == 0.0 ? a_draw_path::AXIS : a_draw_path::TURN;
    }
    return p;
}

bool Drawable(const a_gworld_rec* w) {
    return w && w->pix.baseAddr;
}

} // namespace

void Draw_Through_Matrix(a_gworld_rec* src, a_gworld_rec* dst, const Rect& src_rect, const a_matrix& m) {
    if (!Drawable(src) || !Drawable(dst)) return;
    const a_draw_plan p = Plan_Draw(src->pix, dst->pix, src_rect, m);
    const resample::a_bilinear_job j{&src->pix, &dst->pix, src_rect, p.readable, p.inv};
    switch (p.path) {
    case a_draw_path::PERMUTE:
        if (src->pix.pixelSize == 8)
            Copy_Permuted<uint8_t>(src->pix, dst->pix, p.box, p.readable, p.inv, p.step);
        else
            Copy_Permuted<uint32_t>(src->pix, dst->pix, p.box, p.readable, p.inv, p.step);
        return;
    case a_draw_path::AXIS:
        resample::Bilinear_Axis_Box(j, p.box);
        return;
    case a_draw_path::TURN:
        resample::Bilinear_Turn_Box(j, p.box);
        return;
    case a_draw_path::PORT:
        Port_To_Port_Matrix(src, dst, src_rect, m, nullptr);
        return;
    }
}

void Draw_Masked_Through_Matrix(a_gworld_rec* src_colour, a_gworld_rec* src_mask, a_gworld_rec* dst_colour,
                                a_gworld_rec* dst_mask, const Rect& src_rect, const a_matrix& m) {
    if (Drawable(src_colour) && Drawable(dst_colour) && Drawable(src_mask) && Drawable(dst_mask) &&
        src_colour->pix.pixelSize == 32 && src_mask->pix.pixelSize == 8) {
        const a_draw_plan c = Plan_Draw(src_colour->pix, dst_colour->pix, src_rect, m);
        const a_draw_plan k = Plan_Draw(src_mask->pix, dst_mask->pix, src_rect, m);
        // Both worlds sample the same positions when they read the same rectangle into the same box.
        if (c.path == a_draw_path::TURN && k.path == a_draw_path::TURN && EqualRect(c.readable, k.readable) &&
            EqualRect(c.box, k.box)) {
            const resample::a_turn_job j{&src_colour->pix, &dst_colour->pix, &src_mask->pix, &dst_mask->pix,
                                         src_rect,         c.readable,       c.inv};
            resample::Bilinear_Turn(j, c.box, resample::Best_Turn_Kernel());
            return;
        }
    }
    Draw_Through_Matrix(src_colour, dst_colour, src_rect, m);
    Draw_Through_Matrix(src_mask, dst_mask, src_rect, m);
}

} // namespace tamrin::effects
