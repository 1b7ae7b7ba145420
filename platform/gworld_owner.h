#pragma once
// Owning forms of worlds and masked worlds. a_gworld_ptr owns one world: resetting it or
// leaving its scope disposes of the world (Dispose_GWorld, which also takes it off the current
// target and the port stack); moving hands the world on and leaves the source empty.
// a_masked_gworld_owner owns the two worlds of a masked world the same way (value_owner.h).
// New code keeps its worlds in these; the raw forms of gworld.h stay for records that still
// hold raw pointers. Handing a world from an owner to a raw holder (release()) or back is a
// transfer of ownership, and a comment at that place says so.

#include <memory>

#include "platform/gworld.h"
#include "platform/value_owner.h"

namespace tamrin::platform {

struct a_gworld_deleter {
    void operator()(a_gworld_rec* world) const;
};
using a_gworld_ptr = std::unique_ptr<a_gworld_rec, a_gworld_deleter>;

// The raw procedures of the same names, with the new world owned by out. Whatever out held
// is disposed of first; out is empty on failure.
OSErr New_GWorld(const Rect& nbounds, int16_t ndepth, CTabHandle colortab, a_gworld_ptr& out,
                 int32_t fill = 0);
void New_GWorldF(const char* label, const Rect& bounds, int16_t pixelsize, CTabHandle colortab,
                 a_gworld_ptr& out);
OSErr New_GWorld_Attached(const Rect& bounds, int16_t depth, CTabHandle colortab, uint8_t* base,
                          int32_t rowbytes, a_gworld_ptr& out);
OSErr Imitate_GWorld(const Rect& bounds, a_gworld_rec* in, a_gworld_ptr& out);
// nullptr src empties dst; otherwise dst becomes a copy of src (made, or resized in place).
OSErr Copy_GWorld(a_gworld_rec* src, a_gworld_ptr& dst);

using a_masked_gworld_owner = a_value_owner<a_masked_gworld, Dispose_MW, Null_MW>;

// New_MW of gworld.h into an owner (what it held is disposed of first; null on failure).
OSErr New_MW(const Rect& bounds, a_masked_gworld_owner& mw);

// Puts world into the masked world as its colour (fore) or coverage (mask) world; the world
// the place held is disposed of, and the masked world's owner owns the new one from now on.
void Set_MW_Fore(a_masked_gworld_owner& mw, a_gworld_ptr world);
void Set_MW_Mask(a_masked_gworld_owner& mw, a_gworld_ptr world);

} // namespace tamrin::platform
