#include "imaging/extract_channel.h"

#include <algorithm>

#include "imaging/pix_rows.h"
#include "platform/fail.h"

using namespace tamrin::platform;

namespace tamrin::imaging {

void Extract_Channel(a_channel channel, a_gworld_rec* src_world, a_gworld_rec* dst_world, const Rect& box,
                     Rect& used) {
    used = MakeRect(0, 0, 0, 0);
    if (!src_world || !dst_world) return;
    const PixMap& src = src_world->pix;
    PixMap& dst = dst_world->pix;
    if (src.pixelSize != 32 || dst.pixelSize != 8 || channel > A_CHANNEL) {
        Internal_Error("Extract_Channel");
        return;
    }
    Rect r;
    if (!SectRect(box, src.bounds, r) || !SectRect(r, dst.bounds, r) || !src.baseAddr || !dst.baseAddr)
        return;
    // Byte offset inside b, g, r, a.
    static constexpr int kOffset[4] = {2, 1, 0, 3};
    const int off = kOffset[channel];
    int top = r.bottom, left = r.right, bottom = r.top, right = r.left;
    for (int y = r.top; y < r.bottom; ++y) {
        const uint8_t* s = Pix_Row(src, y - src.bounds.top) + 4 * (r.left - src.bounds.left) + off;
        uint8_t* d = Pix_Row(dst, y - dst.bounds.top) + (r.left - dst.bounds.left);
        for (int x = r.left; x < r.right; ++x, s += 4, ++d) {
            *d = *s;
            if (!*s) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
            left = std::min(left, x);
            right = std::max(right, x + 1);
        }
    }
    if (bottom > top) used = MakeRect(left, top, right, bottom);
}

} // namespace tamrin::imaging
