// The 3 × 3 blur of coverage maps (1 2 1 / 2 4 2 / 1 2 1, rounded). Rows are buffered at the
// subset's own width, so any width the map can hold is blurred.
#include <algorithm>
#include <cstring>
#include <vector>

#include "effects/effect_worlds.h"
#include "effects/effects.h"

using namespace tamrin::platform;

namespace tamrin::effects {

namespace {

// Horizontal 1 2 1 sums of one row of n values; the value left of the row counts as 0 and
// the last column gets no sum (it is never written).
void Row_Sums(const uint8_t* row, int32_t n, uint16_t* sums) {
    for (int32_t x = 0; x + 1 < n; ++x)
        sums[x] = static_cast<uint16_t>((x > 0 ? row[x - 1] : 0) + 2 * row[x] + row[x + 1]);
}

void Blur_Pass(PixMap& pix, const Rect& s) {
    const int32_t w = Rect_Width(s), h = Rect_Height(s);
    std::vector<uint16_t> above(static_cast<size_t>(w), 0), here(static_cast<size_t>(w)),
        below(static_cast<size_t>(w));
    Row_Sums(Effect_Row(pix, s.top) + (s.left - pix.bounds.left), w, here.data());
    for (int32_t y = 0; y + 1 < h; ++y) {
        uint8_t* row = Effect_Row(pix, s.top + y) + (s.left - pix.bounds.left);
        Row_Sums(Effect_Row(pix, s.top + y + 1) + (s.left - pix.bounds.left), w, below.data());
        for (int32_t x = 0; x + 1 < w; ++x)
            row[x] = static_cast<uint8_t>((above[x] + 2 * here[x] + below[x] + 8) / 16);
        std::swap(above, here);
        std::swap(here, below);
    }
}

} // namespace

void Blur_PixMap8(PixMap& pix, const Rect& subset, int32_t radius) {
    Rect s;
    if (!pix.baseAddr || pix.pixelSize != 8 || !SectRect(subset, pix.bounds, s)) return;
    if (Rect_Width(s) < 2 || Rect_Height(s) < 2) return;
    for (int32_t pass = 0; pass < radius; ++pass)
        Blur_Pass(pix, s);
}

} // namespace tamrin::effects
