#pragma once
// Offscreen worlds (a pixel map plus its drawing state), masked worlds, and the current
// drawing target with its five-deep stack. A world is made into and held by its owner
// (gworld_owner.h); an a_gworld_rec* here is a borrowed view (nullptr = no world), and so are
// the two worlds of an a_masked_gworld record. The target changes through the guard of
// port_guard.h. The pixels never move while a world exists.

#include <memory>

#include "platform/pixmap.h"
#include "platform/region_owner.h"
#include "platform/types.h"

namespace tamrin::platform {

struct a_poly_rec;
struct a_rgn_recorder;
struct a_rgn_recorder_deleter {
    void operator()(a_rgn_recorder* rec) const;
};

struct Pattern {
    uint8_t pat[8]; // row k, most significant bit leftmost; a set bit draws the fore colour
};

// The drawing state of a world.
struct a_shadow_rec {
    a_win_color fore_color; // pen colour (r, g, b, a)
    a_win_color back_color; // erase colour
    uint8_t fore_colorx;    // index of fore_color in an 8-bit world
    uint8_t back_colorx;
    uint8_t opacity; // 0..255, the amount of blend transfers
    Point pen_loc;
    Point pen_size;     // width (h) and height (v)
    int16_t pen_mode;   // one of the pen modes of draw.h
    int16_t pen_hidden; // > 0: lines and shapes are not drawn
    Pattern pen_pat;
    Pattern back_pat;
    int16_t text_font; // text state for the font layer
    int16_t text_size;
    int16_t text_face;
    int16_t text_mode;
    a_region_ptr clip; // nullptr = no clip beyond the map's bounds
    std::unique_ptr<a_rgn_recorder, a_rgn_recorder_deleter> rgn_rec; // region accumulation (OpenRgn)
    a_poly_rec* poly_rec; // polygon accumulation in progress (OpenPoly), owned by its caller
};

struct a_gworld_rec {
    a_shadow_rec shadow;
    PixMap pix; // owns the pixel memory
};

// The masked world: a 32-bit colour world and an 8-bit coverage world (gray_ctable), both
// over bounds. A null masked world has empty bounds and nil worlds.
struct a_masked_gworld {
    Rect bounds;
    a_gworld_rec* fore;
    a_gworld_rec* mask;
};

// A window's drawing surface, provided by the host: drawing to a window lands in its back
// buffer world, which the host shows.
struct a_window_port {
    a_gworld_rec* back_buffer;
    int32_t window_id;
};

enum a_port_stack_kind : int16_t { WINDOW_PORT = 0, GWORLD_PORT = 1 };

// The current drawing target: a window or a world, and the drawing state in use.
struct a_gstate {
    a_window_port* hwnd;
    a_gworld_rec* gworld;
    a_shadow_rec* shadow;
};

inline constexpr int MAX_PORT_STACK = 5;

// Nothing when the bounds already equal newbox; otherwise new zeroed pixels over newbox with
// the same depth and table (a world over attached pixels gets pixels of its own). Errors as
// New_GWorld (the world keeps no pixels then).
OSErr Resize_GWorld(a_gworld_rec* gworld, const Rect& newbox);
void GWorld_Zero(a_gworld_rec* world);

PixMap* Get_GWorld_PixMap(a_gworld_rec* world);
Rect Get_GWorld_Bounds(a_gworld_rec* world);
int16_t Get_GWorld_PixelSize(a_gworld_rec* world);
void Set_GWorld_CTable(a_gworld_rec* world, CTabHandle ctab);
// The colours a display shows for the values of an indexed map: the table's entries, the
// system palette for an 8-bit map without one, white (0) and black (1) for a 1-bit map.
void GWorld_Display_Palette(a_gworld_rec* world, a_8_to_32_mapping& out);

// The current target. Set_GWorld makes a world (or nothing) current and clears the window.
a_gworld_rec* Get_GWorld();
void Set_GWorld(a_gworld_rec* world);
// The world drawing lands in now (the window's back buffer for a window), or nullptr.
a_gworld_rec* Current_Target();
a_shadow_rec* Current_Shadow();
// Entries on the port stack (pushed by a_port_guard, at most MAX_PORT_STACK).
int Port_Stack_Depth();
void Get_GState(a_gstate& state);
void Set_GState(const a_gstate& state);
// Back to no target and an empty stack (part of Draw_Reset).
void Port_Reset();

void Null_MW(a_masked_gworld& mw);

} // namespace tamrin::platform
