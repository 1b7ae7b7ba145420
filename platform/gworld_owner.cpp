// The owning forms of worlds and masked worlds, over the raw procedures of gworld.h.

#include "platform/gworld_owner.h"

#include "platform/owner_internal.h"

namespace tamrin::platform {

namespace {
// Empties out, runs make (a raw procedure that makes a world into its argument) and hands
// the world it made to out.
template <class F> OSErr Make_Into(a_gworld_ptr& out, F make) {
    out.reset();
    a_gworld_rec* world = nullptr;
    const OSErr err = make(world);
    out.reset(world); // the new world passes to its owner
    return err;
}
} // namespace

void a_gworld_deleter::operator()(a_gworld_rec* world) const {
    Dispose_GWorld(world);
}

void a_masked_gworld_traits::Dispose(a_masked_gworld& mw) {
    Dispose_MW(mw);
}

void a_masked_gworld_traits::Forget(a_masked_gworld& mw) {
    Null_MW(mw);
}

OSErr New_GWorld(const Rect& nbounds, int16_t ndepth, CTabHandle colortab, a_gworld_ptr& out, int32_t fill) {
    return Make_Into(out, [&](a_gworld_rec*& w) { return New_GWorld(nbounds, ndepth, colortab, w, fill); });
}

void New_GWorldF(const char* label, const Rect& bounds, int16_t pixelsize, CTabHandle colortab,
                 a_gworld_ptr& out) {
    Make_Into(out, [&](a_gworld_rec*& w) {
        New_GWorldF(label, bounds, pixelsize, colortab, w);
        return noErr;
    });
}

OSErr New_GWorld_Attached(const Rect& bounds, int16_t depth, CTabHandle colortab, uint8_t* base,
                          int32_t rowbytes, a_gworld_ptr& out) {
    return Make_Into(out, [&](a_gworld_rec*& w) {
        return New_GWorld_Attached(bounds, depth, colortab, base, rowbytes, w);
    });
}

OSErr Imitate_GWorld(const Rect& bounds, a_gworld_rec* in, a_gworld_ptr& out) {
    return Make_Into(out, [&](a_gworld_rec*& w) { return Imitate_GWorld(bounds, in, w); });
}

OSErr Copy_GWorld(a_gworld_rec* src, a_gworld_ptr& dst) {
    a_gworld_rec* world = dst.release(); // lent to the raw copy, which may dispose or replace it
    const OSErr err = Copy_GWorld(src, world);
    dst.reset(world); // and back to its owner
    return err;
}

OSErr New_MW(const Rect& bounds, a_masked_gworld_owner& mw) {
    mw.reset();
    return New_MW(bounds, *mw); // the worlds it makes belong to mw
}

void Set_MW_Fore(a_masked_gworld_owner& mw, a_gworld_ptr world) {
    a_gworld_ptr old(mw->fore); // the world it held is disposed of with old
    mw->fore = world.release(); // and the new one passes to mw
}

void Set_MW_Mask(a_masked_gworld_owner& mw, a_gworld_ptr world) {
    a_gworld_ptr old(mw->mask);
    mw->mask = world.release();
}

} // namespace tamrin::platform
