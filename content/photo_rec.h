#pragma once
// The record of a photo, symbol or collage slot: its object spec and where it sits on the
// unit (cells), and the procedures that need nothing but the record: its box and drawing.

#include <cstdint>
#include <memory>

#include "effects/object_spec.h"
#include "effects/render_cache.h"
#include "platform/gworld.h"
#include "platform/types.h"

namespace tamrin::content {

struct a_ph_rec {
    effects::a_spec spec;
    uint32_t codec;   // the image file's format code; 0 for pasted pictures and symbols
    Point dst_center; // cells
    Rect dst_box;     // the rendered object's rectangle centred on dst_center, cells
};

// An owned record; objects hold theirs in the table (object_table.h).
using a_ph_ptr = std::unique_ptr<a_ph_rec>;

// A zeroed record with a null spec.
a_ph_ptr New_PH_Rec();

Rect PH_NetBox(const a_ph_rec& ph);
// A rectangle of the size of bounds centred on anchor (halves of odd sizes go left and up).
Rect Calc_Photo_Dest_Box(Point anchor, const Rect& bounds);
// Whether the render cache can make the object's picture: a database picture (a missing art
// item renders as the missing-picture pattern), or a basis entry the cache still holds.
bool PH_Picture_Held(const a_ph_rec& ph);
// dst_box from the rendered size (FOR_SIZING) and dst_center; empty when nothing renders; a
// missing picture keeps the box's size.
void Photo_Calc_DstBox(a_ph_rec& ph);

enum a_draw_port : uint8_t { SCREEN_PORT, PRINTER_PORT, EDIT_PORT };

// Draws the object into gworld (nullptr: the current target), clipped to clip_rect unless it
// is empty. Screen: a picture that cannot be found shows the missing-picture pattern; print
// leaves its place empty.
void PH_Draw(a_draw_port port, a_ph_rec& ph, const Rect& clip_rect, platform::a_gworld_rec* gworld);
// One masked world at dest: masked copy, or a blend at opacity percent when it has no mask.
void Draw_Photo_Component(const a_ph_rec& ph, const platform::a_masked_gworld& src, const Rect& dest,
                          const Rect& clipr, platform::a_gworld_rec* destworld);

// The art picture's bounds for a database source, the basis picture's for the others; false
// when the picture is not there. Never fetches pixels of a database picture.
bool PH_Source_Size(a_ph_rec& ph, int32_t& width, int32_t& height);

} // namespace tamrin::content
