#include "imaging/pixel_shift.h"

#include <algorithm>
#include <cstring>

#include "imaging/pix_rows.h"

using namespace tamrin::platform;

namespace tamrin::imaging {

int32_t Warp_Amount(const PixMap& in, int32_t val) {
    int64_t side = std::max(Pix_Width(in), Pix_Height(in));
    return static_cast<int32_t>(side * val / 100);
}

OSErr Shift_Copy(const PixMap& in, PixMap& out, bool along_x, int32_t grow,
                 const std::vector<int32_t>& shifts) {
    const int32_t w = Pix_Width(in), h = Pix_Height(in);
    const int depth = in.pixelSize, bpp = depth / 8;
    Rect ob = along_x ? MakeRect(0, 0, w + grow, h) : MakeRect(0, 0, w, h + grow);
    OSErr err = New_PixMap(out, ob, in.pixelSize, in.pmTable);
    if (err != noErr || !out.baseAddr) return err;
    if (depth == 16) PixMap16_Fill(out, 0x7FFF);
    if (!in.baseAddr) return noErr;
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* irow = Pix_Row(in, y);
        if (along_x) {
            std::memcpy(Pix_Row(out, y) + static_cast<size_t>(shifts[y]) * bpp, irow,
                        static_cast<size_t>(w) * bpp);
            continue;
        }
        for (int32_t x = 0; x < w; ++x)
            std::memcpy(Pix_Row(out, y + shifts[x]) + static_cast<size_t>(x) * bpp,
                        irow + static_cast<size_t>(x) * bpp, bpp);
    }
    return noErr;
}

} // namespace tamrin::imaging
