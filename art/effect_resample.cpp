// Drawing one world into another through a matrix: whole-pixel permutations copy, affine
// matrices resample bilinearly, anything else goes through the port transfer.
#include "art/effect_worlds.h"

#include <cmath>

#include "art/effect_resample.h"
#include "imaging/port_matrix.h"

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
void Copy_Permuted(const PixMap& s, PixMap& d, const Rect& box, const Rect& src_rect,
                   const a_matrix& inv, const int32_t step[4]) {
    for (int32_t y = box.top; y < box.bottom; ++y) {
        double fx, fy;
        Matrix_Map_Point(inv, box.left + 0.5, y + 0.5, fx, fy);
        int32_t sx = static_cast<int32_t>(std::floor(fx)), sy = static_cast<int32_t>(std::floor(fy));
        T* out = reinterpret_cast<T*>(Effect_Row(d, y)) + (box.left - d.bounds.left);
        for (int32_t x = box.left; x < box.right; ++x, ++out, sx += step[0], sy += step[2]) {
            if (sx < src_rect.left || sx >= src_rect.right || sy < src_rect.top ||
                sy >= src_rect.bottom)
                continue;
            *out = reinterpret_cast<const T*>(Effect_Row(s, sy))[sx - s.bounds.left];
        }
    }
}

bool Is_Affine(const a_matrix& m) {
    return std::fabs(m.m[2][0]) < 1e-12 && std::fabs(m.m[2][1]) < 1e-12 && std::fabs(m.m[2][2] - 1) < 1e-12;
}

} // namespace

void Draw_Through_Matrix(a_gworld_rec* src, a_gworld_rec* dst, const Rect& src_rect,
                         const a_matrix& m) {
    if (!src || !dst || !src->pix.baseAddr || !dst->pix.baseAddr) return;
    a_matrix inv;
    int32_t step[4];
    Rect readable, box;
    const bool same = src->pix.pixelSize == dst->pix.pixelSize &&
                      (src->pix.pixelSize == 8 || src->pix.pixelSize == 32);
    if (same && Matrix_Invert(m, inv) && Is_Pixel_Permutation(inv, step) &&
        SectRect(src_rect, src->pix.bounds, readable) &&
        SectRect(Matrix_Map_Rect(m, readable), dst->pix.bounds, box)) {
        if (src->pix.pixelSize == 8)
            Copy_Permuted<uint8_t>(src->pix, dst->pix, box, readable, inv, step);
        else
            Copy_Permuted<uint32_t>(src->pix, dst->pix, box, readable, inv, step);
        return;
    }
    if (same && Is_Affine(m) && Matrix_Invert(m, inv) &&
        SectRect(src_rect, src->pix.bounds, readable) &&
        SectRect(Matrix_Map_Rect(m, src_rect), dst->pix.bounds, box)) {
        const resample::a_bilinear_job j{&src->pix, &dst->pix, src_rect, readable, inv};
        if (inv.m[0][1] == 0.0 && inv.m[1][0] == 0.0) resample::Bilinear_Axis_Box(j, box);
        else resample::Bilinear_Turn_Box(j, box);
        return;
    }
    Port_To_Port_Matrix(src, dst, src_rect, m, nullptr);
}
