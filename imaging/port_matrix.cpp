#include "imaging/port_matrix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "imaging/bicubic_kernel.h"
#include "imaging/pix_rows.h"
#include "imaging/transfer_rows.h"

using namespace tamrin::platform;

namespace tamrin::imaging {

namespace {

struct a_matrix_job {
    const PixMap* src;
    PixMap* dst;
    Rect src_rect; // absolute source coordinates
    Rect readable; // src_rect ∩ the source map
    a_matrix inv;
    int channels;
};

// Channel c of source pixel (x, y), absolute coordinates inside readable.
int Channel_At(const a_matrix_job& j, int x, int y, int c) {
    uint32_t v = Row_Get(Pix_Row(*j.src, y - j.src->bounds.top), x - j.src->bounds.left, j.src->pixelSize);
    if (j.channels == 1) return static_cast<int>(v & 0xFF);
    if (j.src->pixelSize != 32) v = Raw_To_Color(v, j.src->pixelSize, nullptr);
    return static_cast<int>((v >> (8 * c)) & 0xFF);
}

void Draw_Pixel(const a_matrix_job& j, int x, int y) {
    double sx, sy;
    Matrix_Map_Point(j.inv, x + 0.5, y + 0.5, sx, sy);
    if (sx < j.src_rect.left || sx >= j.src_rect.right || sy < j.src_rect.top || sy >= j.src_rect.bottom)
        return;
    const double fx = sx - 0.5, fy = sy - 0.5;
    const int bx = static_cast<int>(std::floor(fx)) - 1, by = static_cast<int>(std::floor(fy)) - 1;
    double wx[4], wy[4];
    int ix[4], iy[4];
    for (int k = 0; k < 4; ++k) {
        wx[k] = Cubic_Weight(fx - (bx + k));
        wy[k] = Cubic_Weight(fy - (by + k));
        ix[k] = std::clamp(bx + k, static_cast<int>(j.readable.left), j.readable.right - 1);
        iy[k] = std::clamp(by + k, static_cast<int>(j.readable.top), j.readable.bottom - 1);
    }
    uint32_t out = 0;
    for (int c = 0; c < j.channels; ++c) {
        double sum = 0;
        for (int ky = 0; ky < 4; ++ky)
            for (int kx = 0; kx < 4; ++kx)
                sum += wx[kx] * wy[ky] * Channel_At(j, ix[kx], iy[ky], c);
        out |= static_cast<uint32_t>(std::clamp(static_cast<int>(std::lround(sum)), 0, 255)) << (8 * c);
    }
    uint8_t* row = Pix_Row(*j.dst, y - j.dst->bounds.top);
    const int depth = j.dst->pixelSize;
    Row_Put(row, x - j.dst->bounds.left, depth, j.channels == 1 ? out : Color_To_Raw(out, depth));
}

void Draw_Box(const a_matrix_job& j, const Rect& box) {
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            Draw_Pixel(j, x, y);
}

} // namespace

void Port_To_Port_Matrix(a_gworld_rec* src_w, a_gworld_rec* dst_w, const Rect& src_rect,
                         const a_matrix& matrix, RgnHandle clip) {
    if (!dst_w) dst_w = Current_Target();
    if (!src_w || !dst_w || !Pix_Has_Pixels(src_w->pix) || !Pix_Has_Pixels(dst_w->pix)) return;
    a_matrix_job j;
    j.src = &src_w->pix;
    j.dst = &dst_w->pix;
    j.src_rect = src_rect;
    if (!SectRect(src_rect, src_w->pix.bounds, j.readable) || !Matrix_Invert(matrix, j.inv)) return;
    if (j.src->pixelSize == 1 || j.dst->pixelSize == 1) return; // pictures and masks only
    j.channels = j.src->pixelSize == 8 && j.dst->pixelSize == 8 ? 1 : 4;
    Rect box;
    if (!SectRect(Matrix_Map_Rect(matrix, src_rect), dst_w->pix.bounds, box)) return;
    if (!clip) {
        Draw_Box(j, box);
        return;
    }
    Rgn_For_Each_Span(clip, [&](int32_t top, int32_t bottom, int32_t left, int32_t right) {
        Rect piece;
        if (SectRect(MakeRect(left, top, right, bottom), box, piece)) Draw_Box(j, piece);
    });
}

} // namespace tamrin::imaging
