#pragma once
// Owning forms of worlds and masked worlds. a_gworld_ptr owns one world: resetting it or
// leaving its scope disposes of the world (which also takes it off the current target and the
// port stack); moving hands the world on and leaves the source empty. a_masked_gworld_owner
// owns the two worlds of a masked world the same way (value_owner.h). Every world outside the
// platform lives in these; a bare a_gworld_rec* or a_masked_gworld is a borrowed view. Handing
// a world from an owner to a bare holder (release()) or back is a transfer of ownership, and a
// comment at that place says so.

#include <memory>

#include "platform/gworld.h"
#include "platform/value_owner.h"

namespace tamrin::platform {

struct a_gworld_deleter {
    void operator()(a_gworld_rec* world) const;
};
using a_gworld_ptr = std::unique_ptr<a_gworld_rec, a_gworld_deleter>;

// Worlds made into out (whatever it held is disposed of first; out is empty on failure).
// New_GWorld: depth 1, 8, 16, 24 or 32 over nbounds, every byte set to fill (or left unfilled,
// as New_PixMap), with a fresh drawing state (black on white, pen 1 × 1 patCopy, opacity 255);
// noErr, paramErr (depth, or a row the 14-bit row length cannot hold) or memFullErr.
// New_GWorldF: the same for fixed internal sizes; a failure goes to the out-of-memory hook
// (memory) or the internal-error hook (bad size) with label. New_GWorld_Attached: a world over
// pixels the caller owns and keeps alive (rows rowbytes apart); disposing of it leaves that
// memory alone. Imitate_GWorld: in's depth and table over bounds (zero); empty when in is
// nullptr.
OSErr New_GWorld(const Rect& nbounds, int16_t ndepth, CTabHandle colortab, a_gworld_ptr& out,
                 int32_t fill = 0);
void New_GWorldF(const char* label, const Rect& bounds, int16_t pixelsize, CTabHandle colortab,
                 a_gworld_ptr& out);
OSErr New_GWorld_Attached(const Rect& bounds, int16_t depth, CTabHandle colortab, uint8_t* base,
                          int32_t rowbytes, a_gworld_ptr& out);
OSErr Imitate_GWorld(const Rect& bounds, a_gworld_rec* in, a_gworld_ptr& out);
// nullptr src empties dst; otherwise dst becomes a copy of src (made, or resized in place;
// an existing dst of another depth is an internal error, paramErr).
OSErr Copy_GWorld(a_gworld_rec* src, a_gworld_ptr& dst);

struct a_masked_gworld_traits {
    static void Dispose(a_masked_gworld& mw); // both worlds, and the bounds emptied
    static void Forget(a_masked_gworld& mw);
};
using a_masked_gworld_owner = a_value_owner<a_masked_gworld, a_masked_gworld_traits>;

// bounds copied, fore a new 32-bit world without table, mask a new 8-bit world with
// gray_ctable (what mw held is disposed of first). Errors as New_GWorld; mw is null on failure.
OSErr New_MW(const Rect& bounds, a_masked_gworld_owner& mw);

// Puts world into the masked world as its colour (fore) or coverage (mask) world; the world
// the place held is disposed of, and the masked world's owner owns the new one from now on.
void Set_MW_Fore(a_masked_gworld_owner& mw, a_gworld_ptr world);
void Set_MW_Mask(a_masked_gworld_owner& mw, a_gworld_ptr world);

} // namespace tamrin::platform
