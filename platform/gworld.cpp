// Offscreen worlds and masked worlds: creation, disposal, resizing, copies and accessors.

#include "platform/gworld.h"

#include <algorithm>
#include <new>

#include "platform/gworld_owner.h"
#include "platform/owner_internal.h"
#include "platform/color.h"
#include "platform/draw_internal.h"
#include "platform/fail.h"
#include "platform/region.h"

namespace tamrin::platform {

void Port_Forget_World(a_gworld_rec* world); // port.cpp

namespace {
// A world record with the default drawing state and no pixels yet; empty when memory is short.
a_gworld_ptr New_World_Record() {
    // nothrow new gives nullptr instead of throwing; the drawing state gets its defaults only on
    // success.
    a_gworld_ptr w(new (std::nothrow) a_gworld_rec{});
    if (w) Shadow_Defaults(w->shadow);
    return w;
}
} // namespace

OSErr New_GWorld(const Rect& nbounds, int16_t ndepth, CTabHandle colortab, a_gworld_rec*& gworld,
                 int32_t fill) {
    gworld = nullptr;
    a_gworld_ptr w = New_World_Record();
    if (!w) return memFullErr;
    // On failure w still holds the record and frees it on return, and gworld stays nullptr.
    OSErr err = New_PixMap(w->pix, nbounds, ndepth, colortab, fill);
    if (err != noErr) return err;
    gworld = w.release(); // the raw form: the caller disposes of it
    return noErr;
}

OSErr New_GWorld_Attached(const Rect& bounds, int16_t depth, CTabHandle colortab, uint8_t* base,
                          int32_t rowbytes, a_gworld_rec*& gworld) {
    gworld = nullptr;
    // A depth for which Calc_RowBytes gives a negative count, or a null base, is refused before
    // any record is made.
    if (Calc_RowBytes(0, depth) < 0 || !base) return paramErr;
    a_gworld_ptr w = New_World_Record();
    if (!w) return memFullErr;
    New_Empty_PixMap(w->pix, depth, colortab);
    OSErr err = PixMap_Attach(w->pix, base, rowbytes, bounds);
    if (err != noErr) return err;
    gworld = w.release(); // the raw form: the caller disposes of it
    return noErr;
}

void New_GWorldF(const char* label, const Rect& bounds, int16_t pixelsize, CTabHandle colortab,
                 a_gworld_rec*& gworld) {
    OSErr err = New_GWorld(bounds, pixelsize, colortab, gworld);
    // Reports the bytes asked for: the row bytes for the box's width times its height, with a
    // negative height counting as 0. Other failures are internal errors. gworld is nullptr in both
    // cases.
    if (err == memFullErr)
        Out_Of_Memory(label, int64_t(Calc_RowBytes(Rect_Width(bounds), pixelsize)) *
                                 std::max<int32_t>(0, Rect_Height(bounds)));
    else if (err != noErr)
        Internal_Error(label);
}

void Dispose_GWorld(a_gworld_rec*& gworld) {
    if (!gworld) return;
    // Called while the world still exists, before its pixels and record are freed.
    Port_Forget_World(gworld);
    Dispose_PixMap(gworld->pix);
    delete gworld; // the drawing state's clip and open region go with it
    // Nulling the caller's pointer makes a second Dispose_GWorld on it do nothing.
    gworld = nullptr;
}

OSErr Resize_GWorld(a_gworld_rec* gworld, const Rect& newbox) {
    if (!gworld) return paramErr;
    // A world with these bounds but no pixels still goes through PixMap_Resize and gets pixels.
    if (EqualRect(gworld->pix.bounds, newbox) && gworld->pix.baseAddr) return noErr;
    return PixMap_Resize(gworld->pix, newbox);
}

OSErr Copy_GWorld(a_gworld_rec* src, a_gworld_rec*& dst) {
    // A null source makes dst null too, disposing of any world it held.
    if (!src) {
        Dispose_GWorld(dst);
        return noErr;
    }
    if (src == dst) return noErr;
    OSErr err;
    if (!dst) {
        // A new dst takes the source's depth and colour table; an existing dst keeps its own
        // table.
        err = New_GWorld(src->pix.bounds, src->pix.pixelSize, src->pix.pmTable, dst);
    } else if (dst->pix.pixelSize != src->pix.pixelSize) {
        Internal_Error("Copy_GWorld: depth");
        return paramErr;
    } else {
        // After this dst has the source's bounds, so the same row numbers address both maps.
        err = Resize_GWorld(dst, src->pix.bounds);
    }
    if (err != noErr) return err;
    const PixMap& s = src->pix;
    PixMap& d = dst->pix;
    if (!s.baseAddr || !d.baseAddr) return noErr;
    // The two maps may pad their rows differently, so only the bytes both rows hold are copied.
    int32_t n = std::min(PixMap_RowBytes(s), PixMap_RowBytes(d));
    for (int32_t row = s.bounds.top; row < s.bounds.bottom; ++row)
        std::copy(PixMap_Row(s, row), PixMap_Row(s, row) + n, PixMap_Row(d, row));
    return noErr;
}

OSErr Imitate_GWorld(const Rect& bounds, a_gworld_rec* in, a_gworld_rec*& out) {
    out = nullptr;
    if (!in) return noErr;
    // Only the depth and table come from in; the pixels are new, not copied.
    return New_GWorld(bounds, in->pix.pixelSize, in->pix.pmTable, out);
}

void GWorld_Zero(a_gworld_rec* world) {
    if (world) PixMap_Zero(world->pix);
}

PixMap* Get_GWorld_PixMap(a_gworld_rec* world) {
    return world ? &world->pix : nullptr;
}

Rect Get_GWorld_Bounds(a_gworld_rec* world) {
    return world ? world->pix.bounds : Rect{0, 0, 0, 0};
}

int16_t Get_GWorld_PixelSize(a_gworld_rec* world) {
    return world ? world->pix.pixelSize : 0;
}

void Set_GWorld_CTable(a_gworld_rec* world, CTabHandle ctab) {
    if (world) world->pix.pmTable = ctab;
}

void GWorld_Display_Palette(a_gworld_rec* world, a_8_to_32_mapping& out) {
    // A 1-bit world without a table shows 0 as white and 1 as black, with every other entry 0. A
    // 1-bit world with a table uses that table.
    if (world && world->pix.pixelSize == 1 && !world->pix.pmTable) {
        for (auto& c : out.c)
            c.raw = 0;
        out.c[0] = Make_Pixel32(255, 255, 255);
        out.c[1] = Make_Pixel32(0, 0, 0);
        return;
    }
    CTabHandle_To_Map(world ? world->pix.pmTable : nullptr, out);
}

void Null_MW(a_masked_gworld& mw) {
    mw = a_masked_gworld{Rect{0, 0, 0, 0}, nullptr, nullptr};
}

OSErr New_MW(const Rect& bounds, a_masked_gworld& mw) {
    Null_MW(mw);
    a_gworld_ptr fore, mask;
    OSErr err = New_GWorld(bounds, 32, nullptr, fore);
    // The mask is made only if the colour world was. If it fails, fore still holds the colour
    // world and frees it, and mw stays null.
    if (err == noErr) err = New_GWorld(bounds, 8, gray_ctable, mask);
    if (err != noErr) return err;
    mw = a_masked_gworld{bounds, fore.release(), mask.release()}; // the raw form: the caller's
    return noErr;
}

void Dispose_MW(a_masked_gworld& mw) {
    Dispose_GWorld(mw.fore);
    Dispose_GWorld(mw.mask);
    // Dispose_GWorld nulls both pointers, so mw ends as a null masked world.
    mw.bounds = Rect{0, 0, 0, 0};
}

} // namespace tamrin::platform
