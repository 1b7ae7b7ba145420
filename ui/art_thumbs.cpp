#include "ui/art_thumbs.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "art/art_file.h"
#include "art/pixt_cache.h"
#include "imaging/transfer.h"

using namespace tamrin::art;
using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

using a_thumb_key = std::tuple<int16_t, int16_t, int16_t, int16_t, int32_t, int32_t>;
std::map<a_thumb_key, a_gworld_ptr> g_thumbs;

const uint8_t* Row(const PixMap& p, int32_t v) {
    return p.baseAddr + static_cast<intptr_t>(v) * (p.rowBytes & 0x3FFF);
}

// Each thumbnail pixel averages the coverage of the source pixels it stands for.
void Shrink_Coverage(const PixMap& src, PixMap& dst) {
    const int32_t sw = Rect_Width(src.bounds), sh = Rect_Height(src.bounds);
    const int32_t dw = Rect_Width(dst.bounds), dh = Rect_Height(dst.bounds);
    for (int32_t y = 0; y < dh; ++y) {
        const int32_t y0 = y * sh / dh, y1 = std::max(y0 + 1, (y + 1) * sh / dh);
        auto* out = reinterpret_cast<a_win_pixel32*>(dst.baseAddr +
                                                     static_cast<intptr_t>(y) * (dst.rowBytes & 0x3FFF));
        for (int32_t x = 0; x < dw; ++x) {
            const int32_t x0 = x * sw / dw, x1 = std::max(x0 + 1, (x + 1) * sw / dw);
            uint32_t sum = 0;
            for (int32_t v = y0; v < y1; ++v) {
                const uint8_t* in = Row(src, v);
                for (int32_t h = x0; h < x1; ++h)
                    sum += in[h];
            }
            const auto shade = static_cast<uint8_t>(255 - sum / static_cast<uint32_t>((y1 - y0) * (x1 - x0)));
            out[x] = Make_Pixel32(shade, shade, shade, 255);
        }
    }
}

a_gworld_ptr Make_Thumb(const a_keyset& key, int32_t width, int32_t height) {
    if (width <= 0 || height <= 0 || !OP_Exists(key)) return nullptr;
    a_pixt pixt;
    if (!KPixt_Load(key, pixt) || pixt.pixmap.pixelSize != 8 || !Pixt_Lock(pixt)) return nullptr;
    const int32_t w = Rect_Width(pixt.pixmap.bounds), h = Rect_Height(pixt.pixmap.bounds);
    a_gworld_ptr thumb;
    if (w > 0 && h > 0) {
        // Fitted, never enlarged.
        const double scale = std::min({1.0, double(width) / w, double(height) / h});
        const int32_t tw = std::max<int32_t>(1, int32_t(w * scale)),
                      th = std::max<int32_t>(1, int32_t(h * scale));
        if (New_GWorld(MakeRect(0, 0, tw, th), 32, nullptr, thumb) == noErr)
            Shrink_Coverage(pixt.pixmap, thumb->pix);
        else
            thumb.reset();
    }
    Pixt_Unlock(pixt);
    return thumb;
}

} // namespace

a_gworld_rec* Coverage_Thumb(const a_keyset& key, int32_t width, int32_t height) {
    const a_thumb_key k{key.a, key.b, key.c, key.d, width, height};
    if (auto it = g_thumbs.find(k); it != g_thumbs.end()) return it->second.get();
    if (g_thumbs.size() >= MAX_THUMBS) g_thumbs.clear();
    a_gworld_ptr thumb = Make_Thumb(key, width, height);
    if (!thumb) return nullptr;
    return (g_thumbs[k] = std::move(thumb)).get();
}

void Draw_Coverage_Thumb(const a_keyset& key, const Rect& box) {
    a_gworld_rec* thumb = Coverage_Thumb(key, Rect_Width(box), Rect_Height(box));
    if (!thumb || !Current_Target()) return;
    const Rect src = thumb->pix.bounds;
    const int32_t left = (box.left + box.right - Rect_Width(src)) / 2;
    const int32_t top = (box.top + box.bottom - Rect_Height(src)) / 2;
    imaging::Pix_To_Port(thumb->pix, nullptr, src,
                         MakeRect(left, top, left + Rect_Width(src), top + Rect_Height(src)),
                         imaging::srcCopy, nullptr);
}

void Thumbs_Reset() {
    g_thumbs.clear();
}

} // namespace tamrin::ui
