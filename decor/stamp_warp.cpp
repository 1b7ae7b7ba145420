// Warping a stamp and its mask within a memory limit.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "decor/stamp.h"
#include "imaging/scale_bicubic.h"
#include "imaging/transform.h"
#include "platform/fail.h"
#include "platform/numbers.h"
#include "platform/pixmap_owner.h"

using namespace tamrin::platform;
using namespace tamrin::imaging;

namespace tamrin::decor {

namespace {

constexpr int32_t MAX_SIDE32 = 4095;   // the widest 32-bit map the row rule allows
constexpr int64_t BYTES_PER_PIXEL = 5; // a 32-bit picture plus its 8-bit mask

struct a_limit {
    int64_t bytes;
    bool Exceeds(int64_t w, int64_t h) const {
        return w > MAX_SIDE32 || h > MAX_SIDE32 || w * h * BYTES_PER_PIXEL > bytes;
    }
};

using a_map_op = OSErr (*)(int32_t, PixMap&, PixMap&);

// Runs an 8/16-bit transform on each byte plane of a 32-bit map, replacing pix.
bool Per_Channel(a_map_op op, int32_t val, a_pixmap_owner& pix) {
    // Each of the four byte planes of the 32-bit map is copied into its own 8-bit map, and the op
    // runs on that plane. The results are then interleaved into a new 32-bit map. The loop stops
    // at the first failure.
    const Rect b = pix->bounds;
    const int32_t w = Rect_Width(b), h = Rect_Height(b);
    a_pixmap_owner planes[4];
    bool ok = true;
    for (int32_t c = 0; c < 4 && ok; ++c) {
        a_pixmap_owner in;
        ok = New_PixMap(in, b, 8, nullptr) == noErr;
        for (int32_t y = 0; ok && y < h; ++y) {
            const uint8_t* s = PixMap_Row(*pix, b.top + y);
            uint8_t* d = PixMap_Row(*in, b.top + y);
            for (int32_t x = 0; x < w; ++x)
                d[x] = s[4 * x + c];
        }
        ok = ok && op(val, *in, *planes[c]) == noErr;
    }
    a_pixmap_owner out;
    // The output follows the bounds of plane 0, because the transform may change the size. Every
    // plane is read over those same bounds.
    ok = ok && New_PixMap(out, planes[0]->bounds, 32, nullptr) == noErr;
    if (!ok) return false;
    const Rect ob = out->bounds;
    for (int32_t y = ob.top; y < ob.bottom; ++y) {
        uint8_t* d = PixMap_Row(*out, y);
        for (int32_t c = 0; c < 4; ++c) {
            const uint8_t* s = PixMap_Row(*planes[c], y);
            for (int32_t x = 0; x < Rect_Width(ob); ++x)
                d[4 * x + c] = s[x];
        }
    }
    // pix is replaced only after all four planes and the output have been made. When the function
    // answers false, the caller's map is unchanged.
    pix = std::move(out);
    return true;
}

bool Plane_Op(a_map_op op, int32_t val, a_pixmap_owner& mask) {
    // The mask is already a single 8-bit plane, so the op runs on it once. On failure the mask is
    // left unchanged.
    a_pixmap_owner out;
    if (op(val, *mask, *out) != noErr) return false;
    mask = std::move(out);
    return true;
}

bool Rotate_Both(int32_t angle, a_pixmap_owner& pix, a_pixmap_owner& mask) {
    a_pixmap_owner p, m;
    // The picture is rotated before the mask. If the mask's rotation then fails, the picture is
    // already rotated when false is returned.
    if (PixMap_Rotate(BILINEAR, false, angle, *pix, *p) != noErr) return false;
    pix = std::move(p);
    if (PixMap_Rotate(BILINEAR, true, angle, *mask, *m) != noErr) return false;
    mask = std::move(m);
    return true;
}

// The source mask as 8-bit coverage: a 1-bit mask widened (set 255, clear 0), 8-bit copied.
bool Mask8_From(const PixMap& src, a_pixmap_owner& out_owner) {
    out_owner.reset();
    PixMap& out = *out_owner;
    if (src.pixelSize == 8) return PixMap_Copy(src, out) == noErr;
    // Any depth other than 8 is read as 1 bit per pixel, starting from the high bit. For x = 10
    // this reads byte 1 under bit mask 0x20.
    if (New_PixMap(out_owner, src.bounds, 8, gray_ctable) != noErr) return false;
    for (int32_t y = src.bounds.top; y < src.bounds.bottom; ++y) {
        const uint8_t* s = PixMap_Row(src, y);
        uint8_t* d = PixMap_Row(out, y);
        for (int32_t x = 0; x < PixMap_Width(src); ++x)
            d[x] = (s[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
    }
    return true;
}

// Drops the steps whose size estimate passes the limit; answers whether one was dropped.
bool Limit_Steps(Point size, int32_t& rotation, int32_t& skewx, int32_t& skewy, int32_t& bendx,
                 int32_t& bendy, const a_limit& limit) {
    // Each step is estimated from the size left by the last step that was kept, in the order skew
    // x, skew y, bend x, bend y, rotation. A dropped step adds nothing, so later steps are
    // measured against the smaller size. A zero amount is skipped and never counts as a drop.
    bool truncated = false;
    auto step = [&](int32_t& amount, Point next) {
        if (amount == 0) return;
        if (limit.Exceeds(next.h, next.v)) {
            amount = 0;
            truncated = true;
        } else {
            size = next;
        }
    };
    step(skewx, Rect_Skew_Size(size, skewx, true));
    step(skewy, Rect_Skew_Size(size, skewy, false));
    step(bendx, Rect_Skew_Size(size, bendx, true));
    step(bendy, Rect_Skew_Size(size, bendy, false));
    step(rotation, Rect_Rotate_Size(size, rotation));
    return truncated;
}

// The final size: scaled and stretched, then shrunk by 9/10 while over the limit.
Point Final_Size(int32_t w, int32_t h, int32_t scaling, int32_t aspect, const a_limit& limit,
                 bool& truncated) {
    // A negative aspect narrows the width and a positive one shortens the height. For example,
    // aspect -20 gives rh 80 and rv 100.
    const int64_t rh = aspect < 0 ? 100 + aspect : 100;
    const int64_t rv = aspect > 0 ? 100 - aspect : 100;
    // Scaling and ratio are both percentages, so their product is divided by 10000 with rounding.
    // Width 300, scaling 150 and rh 80 give (3,600,000 + 5000) / 10000 = 360.
    int64_t nw = (int64_t(w) * scaling * rh + 5000) / 10000;
    int64_t nh = (int64_t(h) * scaling * rv + 5000) / 10000;
    // Each pass shrinks both sides to 9/10. The loop stops once both sides are at most 1, and the
    // final clamp keeps each side at least 1, which also covers a scaling of 0.
    while (limit.Exceeds(nw, nh) && (nw > 1 || nh > 1)) {
        nw = nw * 9 / 10;
        nh = nh * 9 / 10;
        truncated = true;
    }
    return MakePoint(int32_t(std::max<int64_t>(nw, 1)), int32_t(std::max<int64_t>(nh, 1)));
}

// A new world of depth over (0, 0, size) resampled from pix.
a_gworld_ptr Resampled(const PixMap& pix, Point size, int16_t depth) {
    a_gworld_ptr out;
    const Rect b = MakeRect(0, 0, size.h, size.v);
    // The new world starts at (0, 0). When it cannot be made, the shortfall is reported with an
    // estimate of its size in bytes.
    if (New_GWorld(b, depth, depth == 8 ? gray_ctable : nullptr, out) != noErr) {
        Out_Of_Memory("Warp_GenStamp2", int64_t(size.h) * size.v * (depth / 8));
        return nullptr;
    }
    // When the sizes already match, rows are copied directly. This avoids the bicubic pass, which
    // is used only when the size changes.
    if (PixMap_Width(pix) == size.h && PixMap_Height(pix) == size.v) {
        const size_t row = size_t(PixMap_Width(pix)) * size_t(depth / 8);
        for (int32_t y = 0; y < size.v; ++y)
            std::memcpy(PixMap_Row(out->pix, y), PixMap_Row(pix, pix.bounds.top + y), row);
    } else {
        Bicubic_Blt(pix, out->pix, pix.bounds, b);
    }
    return out;
}

a_gworld_ptr Mask1_From(const PixMap& m8) {
    a_gworld_ptr out;
    if (New_GWorld(m8.bounds, 1, nullptr, out) != noErr) return nullptr;
    for (int32_t y = m8.bounds.top; y < m8.bounds.bottom; ++y) {
        const uint8_t* s = PixMap_Row(m8, y);
        uint8_t* d = PixMap_Row(out->pix, y);
        for (int32_t x = 0; x < PixMap_Width(m8); ++x)
            if (s[x] > 128) d[x >> 3] |= uint8_t(0x80 >> (x & 7));
    }
    return out;
}

} // namespace

Point Rect_Skew_Size(Point size, int32_t amount, bool along_x) {
    // The skewed side grows by amount per cent of the longer side. A 200×100 size skewed 30 along
    // x grows by 60 to 260×100. Both sides are capped at 32767.
    const int64_t grow = std::llabs(int64_t(std::max(size.h, size.v)) * amount / 100);
    const int64_t w = along_x ? size.h + grow : size.h;
    const int64_t h = along_x ? size.v : size.v + grow;
    return MakePoint(int32_t(std::min<int64_t>(w, 32767)), int32_t(std::min<int64_t>(h, 32767)));
}

Point Rect_Rotate_Size(Point size, int32_t angle) {
    const int64_t c = std::abs(IntCos(angle)), s = std::abs(IntSin(angle));
    // Gives the bounding box of the rotated rectangle, with the cosine and sine taken as fractions
    // of 16384 and rounded.
    const int64_t w = (size.h * c + size.v * s + 8192) / 16384;
    const int64_t h = (size.h * s + size.v * c + 8192) / 16384;
    return MakePoint(int32_t(std::min<int64_t>(w, 32767)), int32_t(std::min<int64_t>(h, 32767)));
}

bool Warp_GenStamp2(bool flipx, bool flipy, int32_t scaling, int32_t rotation, int32_t aspect,
                    int32_t darkness, int32_t colorshift, int32_t skewx, int32_t skewy, int32_t bendx,
                    int32_t bendy, a_gworld_rec* src_pix, a_gworld_rec* src_mask, a_gworld_ptr& out_pix,
                    a_gworld_ptr& out_mask, int64_t limit_bytes) {
    // Both outputs are cleared first, so every early return leaves them empty.
    out_pix.reset();
    out_mask.reset();
    if (!src_pix || !src_mask || src_pix->pix.pixelSize != 32) return false;
    const a_limit limit{limit_bytes};
    const Rect sb = src_pix->pix.bounds;
    // Steps that would pass the limit are set to zero here, so the work below skips them.
    bool truncated =
        Limit_Steps(MakePoint(Rect_Width(sb), Rect_Height(sb)), rotation, skewx, skewy, bendx, bendy, limit);
    a_pixmap_owner pix, mask;
    bool ok = PixMap_Copy(src_pix->pix, *pix) == noErr && Mask8_From(src_mask->pix, mask);
    // Darkness 50 and colour shift 0 count as no change and are skipped.
    if (ok && darkness != 50) PixMap_Darkness(*pix, darkness);
    if (ok && colorshift != 0) PixMap_ColorShift(*pix, colorshift);
    if (ok && rotation != 0) ok = Rotate_Both(rotation, pix, mask);
    const struct {
        a_map_op op;
        int32_t val;
    } steps[] = {{PixMap_SkewX, skewx}, {PixMap_SkewY, skewy}, {PixMap_BendX, bendx}, {PixMap_BendY, bendy}};
    for (const auto& st : steps)
        if (ok && st.val != 0) ok = Per_Channel(st.op, st.val, pix) && Plane_Op(st.op, st.val, mask);
    if (ok && flipx) {
        PixMap_FlipX(*pix);
        PixMap_FlipX(*mask);
    }
    if (ok && flipy) {
        PixMap_FlipY(*pix);
        PixMap_FlipY(*mask);
    }
    if (ok) {
        Point size = MakePoint(PixMap_Width(*pix), PixMap_Height(*pix));
        // Resampling is needed only for a scale, an aspect change or a size still over the limit.
        // Otherwise the warped size is kept.
        if (scaling != 100 || aspect != 0 || limit.Exceeds(size.h, size.v))
            size = Final_Size(size.h, size.v, scaling, aspect, limit, truncated);
        out_pix = Resampled(*pix, size, 32);
        // The mask is resampled at 8 bits and thresholded afterwards, so its edges follow the
        // bicubic resampling of the picture.
        const a_gworld_ptr m8 = Resampled(*mask, size, 8);
        if (m8) out_mask = Mask1_From(m8->pix);
    }
    // Both outputs are kept or neither is.
    if (!out_pix || !out_mask) {
        out_pix.reset();
        out_mask.reset();
    }
    // The answer reports whether anything was cut to fit the limit, not whether the warp
    // succeeded. Callers must check the outputs.
    return truncated;
}

} // namespace tamrin::decor
