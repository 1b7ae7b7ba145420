#include "decor/stamp.h"

#include <algorithm>
#include <utility>

#include "art/art_subset.h"
#include "art/pixt_cache.h"
#include "imaging/transfer.h"
#include "platform/fail.h"

using namespace tamrin::platform;
using namespace tamrin::imaging;
using namespace tamrin::art;

namespace tamrin::decor {

a_stamp_cache gsc;

namespace {

constexpr int16_t SIZE_TO_PERCENT[19] = {33,  37,  42,  48,  54,  61,  69,  78,  88, 100,
                                         113, 128, 144, 163, 184, 200, 234, 266, 300};

void Empty_Cache_Worlds() {
    gsc.stamp.reset();
    gsc.stampM.reset();
    const Rect r = MakeRect(0, 0, 8, 8);
    New_GWorldF("Stamp_Cache_Init", r, 32, nullptr, gsc.stamp);
    New_GWorldF("Stamp_Cache_Init", r, 1, nullptr, gsc.stampM);
    gsc.stamp_set = 0;
}

int16_t Stamp_Class(int16_t set) {
    switch (set) {
    case STAMP_STAMPSET:
        return ART_CLASS_STAMP;
    case PATTERN_STAMPSET:
        return ART_CLASS_PATTERN;
    case SYMBOL_STAMPSET:
        return ART_CLASS_SYMBOL;
    default:
        return 0;
    }
}

} // namespace

a_gworld_ptr Stamp_Load_Picture32(const a_keyset& key) {
    a_pixt pixt;
    if (!KPixt_Load(key, pixt)) return nullptr;
    a_gworld_ptr out;
    if (Pixt_Lock(pixt)) {
        const Rect b = pixt.pixmap.bounds;
        if (New_GWorld(b, 32, nullptr, out) == noErr) {
            Pix_To_Port(pixt.pixmap, out.get(), b, b, srcCopy, nullptr);
        } else {
            Out_Of_Memory("Stamp_Get", int64_t(Rect_Width(b)) * Rect_Height(b) * 4);
        }
        Pixt_Unlock(pixt);
    }
    Null_Pixt(pixt);
    return out;
}

namespace {

// Replaces the cache's picture and mask by new ones (nullptr keeps an empty picture).
void Store(a_gworld_ptr pix, a_gworld_ptr mask) {
    if (!pix || !mask) {
        Empty_Cache_Worlds();
        return;
    }
    gsc.stamp = std::move(pix);
    gsc.stampM = std::move(mask);
}

// Stamp_GenStamp and Custom_GenStamp: the source, unchanged for neutral settings, else warped.
void Gen_Stamp(const a_fill_request& req) {
    a_gworld_ptr pix, mask;
    Stamp_Get(STAMP_STAMPSET, req.stamp_id, req.custom, pix, mask);
    const a_warp_settings& w = req.warp;
    if (pix && mask && !Is_Warp_Null(w)) {
        a_gworld_ptr wp, wm;
        const bool limited = Warp_GenStamp2(w.flipx, w.flipy, SliderToScaling(w.size), w.rotate * 10,
                                            w.stretch, w.darkness, w.colorshift, w.skewx, w.skewy, w.bendx,
                                            w.bendy, pix.get(), mask.get(), wp, wm, gsc.custom_limit);
        pix = std::move(wp);
        mask = std::move(wm);
        if (limited && !gsc.size_message_shown) {
            gsc.size_message_shown = true;
            if (gsc.notice) gsc.notice(WARP_TOO_LARGE_TEXT);
        }
    }
    Store(std::move(pix), std::move(mask));
    gsc.stamp_set = STAMP_STAMPSET;
    gsc.stamp_id = req.stamp_id;
    gsc.warp = req.warp;
    gsc.stamp_seq = req.custom ? req.custom->seq : 0;
}

} // namespace

a_warp_settings Warp_Defaults() {
    return a_warp_settings{0, 0, 10, 0, 0, 50, 0, 0, 0, 0, 0};
}

bool Equal_Warp(const a_warp_settings& a, const a_warp_settings& b) {
    return a.flipx == b.flipx && a.flipy == b.flipy && a.size == b.size && a.rotate == b.rotate &&
           a.stretch == b.stretch && a.darkness == b.darkness && a.colorshift == b.colorshift &&
           a.skewx == b.skewx && a.skewy == b.skewy && a.bendx == b.bendx && a.bendy == b.bendy;
}

bool Is_Warp_Null(const a_warp_settings& w) {
    return Equal_Warp(w, Warp_Defaults());
}

int32_t SliderToScaling(int32_t index) {
    return SIZE_TO_PERCENT[std::clamp(index, 1, 19) - 1];
}

void Stamp_FlipX(a_warp_settings& w) {
    w.flipx = !w.flipx;
}
void Stamp_FlipY(a_warp_settings& w) {
    w.flipy = !w.flipy;
}

namespace {
int16_t Wrap_Degrees(int32_t d) {
    while (d > 180)
        d -= 360;
    while (d < -180)
        d += 360;
    return int16_t(d);
}
} // namespace

void Stamp_RotateCW(a_warp_settings& w) {
    w.rotate = Wrap_Degrees(w.rotate - 90);
}
void Stamp_RotateCCW(a_warp_settings& w) {
    w.rotate = Wrap_Degrees(w.rotate + 90);
}
void Stamp_Plus2(a_warp_settings& w) {
    w.size = int16_t(std::min(w.size + 1, 19));
}
void Stamp_Minus2(a_warp_settings& w) {
    w.size = int16_t(std::max(w.size - 1, 1));
}

void Warp_Set_Distortion(a_warp_settings& w, int32_t which, int16_t value) {
    w.skewx = which == 0 ? value : 0;
    w.skewy = which == 1 ? value : 0;
    w.bendx = which == 2 ? value : 0;
    w.bendy = which == 3 ? value : 0;
}

void Warp_Slider_Default(a_warp_settings& w) {
    const a_warp_settings d = Warp_Defaults();
    w.flipx = w.flipy = 0;
    w.size = d.size;
    w.rotate = d.rotate;
    w.stretch = d.stretch;
}

bool StampID_To_Key(int16_t set, int32_t id, a_keyset& key) {
    Null_Key(key);
    const int16_t cls = Stamp_Class(set);
    if (cls == 0) {
        Internal_Error("StampID_To_Key: unknown stamp set");
        return false;
    }
    a_subset sub;
    Subset_Init(sub, a_keyset{cls, 0, WILDCARD, WILDCARD});
    return Subset_GetKey(sub, id, key);
}

a_gworld_ptr Stamp_To_Mask1(a_gworld_rec* pix) {
    if (!pix) return nullptr;
    a_gworld_ptr mask;
    if (New_GWorld(pix->pix.bounds, 1, nullptr, mask) != noErr) return nullptr;
    PixMap32_To_1(pix->pix, mask->pix);
    return mask;
}

bool Stamp_Get(int16_t set, int32_t id, const a_custom_stamp* custom, a_gworld_ptr& pix, a_gworld_ptr& mask) {
    pix.reset();
    mask.reset();
    if (set == STAMP_STAMPSET && id == 0) {
        if (!custom || !custom->world || !custom->mask) return false;
        if (Copy_GWorld(custom->world.get(), pix) != noErr ||
            Copy_GWorld(custom->mask.get(), mask) != noErr) {
            pix.reset();
            mask.reset();
            return false;
        }
        return true;
    }
    a_keyset key;
    if (!StampID_To_Key(set, id, key)) return false;
    pix = Stamp_Load_Picture32(key);
    mask = Stamp_To_Mask1(pix.get());
    if (!mask) pix.reset();
    return pix != nullptr;
}

void Stamp_Cache_Shutdown() {
    gsc = a_stamp_cache{};
}

// A second init (or a reset) releases the worlds the cache holds before starting afresh.
void Stamp_Cache_Init(int64_t custom_limit, void (*notice)(const char* text)) {
    Stamp_Cache_Shutdown();
    gsc.custom_limit = custom_limit;
    gsc.notice = notice;
    Empty_Cache_Worlds();
}

void Stamp_Cache_Reset() {
    Stamp_Cache_Init(gsc.custom_limit, gsc.notice);
}

bool Is_Warp_Changed(const a_fill_request& req) {
    return !(gsc.stamp_set == STAMP_STAMPSET && gsc.stamp_id == req.stamp_id &&
             Equal_Warp(gsc.warp, req.warp));
}

void Get_Fill_Stamp(const a_fill_request& req, a_gworld_rec*& stamp, a_gworld_rec*& mask) {
    switch (req.kind) {
    case FILL_BRUSH:
        if (gsc.stamp_set != BRUSH_STAMPSET || gsc.stamp_color.raw != req.fill_colour.raw ||
            gsc.stamp_id != req.brush_shape) {
            a_gworld_ptr pix, m;
            if (req.brush) req.brush(req.brush_shape, req.fill_colour, pix, m);
            Store(std::move(pix), std::move(m));
            gsc.stamp_set = BRUSH_STAMPSET;
            gsc.stamp_id = req.brush_shape;
            gsc.stamp_color = req.fill_colour;
        }
        break;
    case FILL_STAMP: {
        const bool custom_stale = req.stamp_id == 0 && (!req.custom || gsc.stamp_seq != req.custom->seq);
        if (custom_stale || Is_Warp_Changed(req)) Gen_Stamp(req);
        break;
    }
    case FILL_PATTERN:
        if (gsc.stamp_set != PATTERN_STAMPSET || gsc.stamp_id != req.pattern_id) {
            a_gworld_ptr pix, m;
            Stamp_Get(PATTERN_STAMPSET, req.pattern_id, nullptr, pix, m);
            Store(std::move(pix), std::move(m));
            gsc.stamp_set = PATTERN_STAMPSET;
            gsc.stamp_id = req.pattern_id;
        }
        break;
    }
    stamp = gsc.stamp.get();
    mask = gsc.stampM.get();
}

} // namespace tamrin::decor
