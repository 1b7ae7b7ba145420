#include <cstdint>

#include "imaging/pix_rows.h"
#include "imaging/transform.h"
#include "platform/color.h"
#include "platform/fail.h"

using namespace tamrin::platform;

namespace tamrin::imaging {

namespace {

a_win_pixel32 Shift_Hue(a_win_pixel32 p, int32_t shift) {
    a_hsv_color hsv = RGB_To_HSV(p);
    int32_t h = hsv.h + shift;
    if (h >= 360)
        h -= 360;
    else if (h < 0)
        h += 360;
    hsv.h = static_cast<int16_t>(h);
    HSV_To_RGB(hsv, p); // keeps the fourth byte; greys (s = 0) come back unchanged
    return p;
}

} // namespace

void PixMap_ColorShift(PixMap& pix, int32_t shift) {
    if (shift == 0 || !pix.baseAddr) return;
    const int depth = pix.pixelSize;
    if (depth != 16 && depth != 32) {
        Internal_Error("PixMap_ColorShift");
        return;
    }
    const int32_t w = Pix_Width(pix), h = Pix_Height(pix);
    bool cached = false;
    uint32_t last_in = 0, last_out = 0; // runs of equal pixels reuse the result
    for (int32_t y = 0; y < h; ++y) {
        uint8_t* row = Pix_Row(pix, y);
        for (int32_t x = 0; x < w; ++x) {
            uint32_t v = Row_Get(row, x, depth);
            if (!cached || v != last_in) {
                a_win_pixel32 p;
                p.raw = v;
                if (depth == 16) p = RGB16_To_RGB32(static_cast<uint16_t>(v));
                p = Shift_Hue(p, shift);
                last_out = depth == 16 ? RGB32_To_RGB16(p) : p.raw;
                last_in = v;
                cached = true;
            }
            Row_Put(row, x, depth, last_out);
        }
    }
}

} // namespace tamrin::imaging
