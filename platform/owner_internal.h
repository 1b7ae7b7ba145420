#pragma once
// The raw forms behind the owners and the scope guards: worlds and masked worlds made into
// bare pointers and records and disposed of call by call, owned pixels freed, the port stack
// pushed and popped by hand. Only the platform's own files (and their tests) use them; every
// other folder holds worlds and maps in the owners of gworld_owner.h and pixmap_owner.h and
// changes the target with a_port_guard (port_guard.h).

#include "platform/gworld.h"

namespace tamrin::platform {

// The forms of gworld_owner.h into a bare pointer (nullptr on failure), whose holder must
// dispose of the world.
OSErr New_GWorld(const Rect& nbounds, int16_t ndepth, CTabHandle colortab, a_gworld_rec*& gworld,
                 int32_t fill = 0);
void New_GWorldF(const char* label, const Rect& bounds, int16_t pixelsize, CTabHandle colortab,
                 a_gworld_rec*& gworld);
OSErr New_GWorld_Attached(const Rect& bounds, int16_t depth, CTabHandle colortab, uint8_t* base,
                          int32_t rowbytes, a_gworld_rec*& gworld);
OSErr Copy_GWorld(a_gworld_rec* src, a_gworld_rec*& dst);
OSErr Imitate_GWorld(const Rect& bounds, a_gworld_rec* in, a_gworld_rec*& out);
// Releases the world and sets the pointer to nullptr (nullptr allowed). A world that is the
// current target or on the stack is detached from it first.
void Dispose_GWorld(a_gworld_rec*& gworld);

OSErr New_MW(const Rect& bounds, a_masked_gworld& mw);
void Dispose_MW(a_masked_gworld& mw);

// Frees owned pixels and sets baseAddr to nullptr; a null map is left alone.
void Dispose_PixMap(PixMap& pix);

// Push the current state and make world (window) current; pop restores it. A sixth push or a
// pop of an empty stack (or a pop of the wrong kind) is an internal error and is refused
// (answer false, nothing changes).
bool Push_GWorld(a_gworld_rec* world);
bool Pop_GWorld();
bool Push_Window(a_window_port* window);
bool Pop_Window();

} // namespace tamrin::platform
