// White knock-out: near-white pixels become transparent, and the pixels touching a
// transparent area horizontally or vertically are softened to KNOCKOUT_EDGE.
#include <cstddef>
#include <vector>

#include "effects/effect_worlds.h"
#include "effects/effects.h"

using namespace tamrin::platform;

namespace tamrin::effects {

void Apply_Knockout_W(int32_t tolerance, a_gworld_rec* srcw, a_gworld_rec* mskw) {
    if (srcw && mskw) Apply_Knockout(tolerance, srcw->pix, mskw->pix);
}

namespace {

uint8_t Category(uint8_t v) {
    return v == 0 ? 0 : v == 255 ? 255 : 128;
}

// One line of the edge pass: n values of the copy `cat` at stride cs, written into the mask
// at stride ms.
void Edge_Line(const uint8_t* cat, int32_t cs, uint8_t* mask, int32_t ms, int32_t n) {
    uint8_t prev = 128;
    for (int32_t i = 0; i < n; ++i) {
        const uint8_t c = cat[i * cs];
        if (prev == 255 && c == 0) mask[(i - 1) * ms] = KNOCKOUT_EDGE;
        if (prev == 0 && c == 255) mask[i * ms] = KNOCKOUT_EDGE;
        prev = c;
    }
}

} // namespace

void Apply_Knockout(int32_t tolerance, const PixMap& src, PixMap& msk) {
    if (!src.baseAddr || !msk.baseAddr || src.pixelSize != 32 || msk.pixelSize != 8) return;
    const int32_t w = PixMap_Width(msk), h = PixMap_Height(msk);
    if (PixMap_Width(src) != w || PixMap_Height(src) != h) return;
    const int32_t tol2 = tolerance * tolerance;
    for (int32_t y = 0; y < h; ++y) {
        const a_win_pixel32* p = reinterpret_cast<const a_win_pixel32*>(Effect_Row(src, src.bounds.top + y));
        uint8_t* m = Effect_Row(msk, msk.bounds.top + y);
        for (int32_t x = 0; x < w; ++x) {
            const int32_t dr = 255 - p[x].r, dg = 255 - p[x].g, db = 255 - p[x].b;
            if (dr * dr + dg * dg + db * db <= tol2) m[x] = 0;
        }
    }
    std::vector<uint8_t> cat(static_cast<size_t>(w) * h);
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* m = Effect_Row(msk, msk.bounds.top + y);
        for (int32_t x = 0; x < w; ++x)
            cat[static_cast<size_t>(y) * w + x] = Category(m[x]);
    }
    const int32_t rb = PixMap_RowBytes(msk);
    for (int32_t y = 0; y < h; ++y)
        Edge_Line(&cat[static_cast<size_t>(y) * w], 1, Effect_Row(msk, msk.bounds.top + y), 1, w);
    for (int32_t x = 0; x < w; ++x)
        Edge_Line(&cat[x], w, Effect_Row(msk, msk.bounds.top) + x, rb, h);
}

} // namespace tamrin::effects
