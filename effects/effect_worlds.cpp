#include "effects/effect_worlds.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/fail.h"

using namespace tamrin::platform;

namespace tamrin::effects {

namespace {

a_gworld_ptr New_World_Or_Report(const char* label, const Rect& bounds, int16_t depth, CTabHandle ctab,
                                 int32_t fill) {
    if (EmptyRect(bounds)) return nullptr;
    a_gworld_ptr w;
    if (New_GWorld(bounds, depth, ctab, w, fill) != noErr) {
        const int64_t bytes =
            static_cast<int64_t>(Calc_RowBytes(Rect_Width(bounds), depth)) * Rect_Height(bounds);
        Out_Of_Memory(label, bytes);
        return nullptr;
    }
    return w;
}

bool Clip_To_Map(const PixMap& pix, const Rect& r, Rect& out) {
    return pix.baseAddr && SectRect(r, pix.bounds, out);
}

} // namespace

a_gworld_ptr New_Colour_World(const char* label, const Rect& bounds) {
    return New_World_Or_Report(label, bounds, 32, nullptr, 0xFF);
}

a_gworld_ptr New_Mask_World(const char* label, const Rect& bounds) {
    return New_World_Or_Report(label, bounds, 8, gray_ctable, 0);
}

a_gworld_ptr New_Unfilled_World(const char* label, const Rect& bounds, int16_t depth, CTabHandle ctab) {
    return New_World_Or_Report(label, bounds, depth, ctab, PIXMAP_UNFILLED);
}

a_gworld_ptr New_World_Like(const char* label, const Rect& bounds, const a_gworld_rec* in) {
    return New_World_Or_Report(label, bounds, in->pix.pixelSize, in->pix.pmTable,
                               in->pix.pixelSize > 8 ? 0xFF : 0);
}

void Force_Mask_To_Exist(a_masked_gworld_owner& mw) {
    if (mw->mask) return;
    a_gworld_ptr mask = New_Mask_World("Force_Mask_To_Exist", mw->bounds);
    if (mask) PixMap8_Fill(mask->pix, MASK_FULL);
    Set_MW_Mask(mw, std::move(mask));
}

void Fill8_Rect(PixMap& pix, const Rect& r, uint8_t value) {
    Rect c;
    if (!Clip_To_Map(pix, r, c)) return;
    for (int32_t v = c.top; v < c.bottom; ++v)
        std::memset(Effect_Row(pix, v) + (c.left - pix.bounds.left), value,
                    static_cast<size_t>(c.right - c.left));
}

void Fill32_Rect(PixMap& pix, const Rect& r, a_win_pixel32 value) {
    Rect c;
    if (!Clip_To_Map(pix, r, c)) return;
    for (int32_t v = c.top; v < c.bottom; ++v) {
        uint32_t* row = reinterpret_cast<uint32_t*>(Effect_Row(pix, v)) + (c.left - pix.bounds.left);
        std::fill(row, row + (c.right - c.left), value.raw);
    }
}

namespace {

template <typename Fill, typename Value>
void Frame_Rect(PixMap& pix, const Rect& r, int32_t w, Value value, Fill fill) {
    if (w <= 0 || EmptyRect(r)) return;
    const int32_t wh = std::min<int32_t>(w, Rect_Width(r)), wv = std::min<int32_t>(w, Rect_Height(r));
    fill(pix, MakeRect(r.left, r.top, r.right, r.top + wv), value);
    fill(pix, MakeRect(r.left, r.bottom - wv, r.right, r.bottom), value);
    fill(pix, MakeRect(r.left, r.top, r.left + wh, r.bottom), value);
    fill(pix, MakeRect(r.right - wh, r.top, r.right, r.bottom), value);
}

} // namespace

void Frame8_Rect(PixMap& pix, const Rect& r, int32_t w, uint8_t value) {
    Frame_Rect(pix, r, w, value, Fill8_Rect);
}

void Frame32_Rect(PixMap& pix, const Rect& r, int32_t w, a_win_pixel32 value) {
    Frame_Rect(pix, r, w, value, Fill32_Rect);
}

void Copy_Rect_Same(const PixMap& src, PixMap& dst, const Rect& r) {
    Rect c;
    if (!Clip_To_Map(src, r, c) || !Clip_To_Map(dst, c, c)) return;
    const int32_t bpp = src.pixelSize / 8;
    for (int32_t v = c.top; v < c.bottom; ++v)
        std::memcpy(Effect_Row(dst, v) + (c.left - dst.bounds.left) * bpp,
                    Effect_Row(src, v) + (c.left - src.bounds.left) * bpp,
                    static_cast<size_t>((c.right - c.left) * bpp));
}

void Map8_Rect(PixMap& pix, const Rect& r, const uint8_t table[256]) {
    Rect c;
    if (!Clip_To_Map(pix, r, c)) return;
    for (int32_t v = c.top; v < c.bottom; ++v) {
        uint8_t* p = Effect_Row(pix, v) + (c.left - pix.bounds.left);
        for (int32_t x = c.left; x < c.right; ++x, ++p)
            *p = table[*p];
    }
}

} // namespace tamrin::effects
