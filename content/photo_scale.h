#pragma once
// Sizes of photos and symbols: the initial size, the default centre, the four scale commands
// of the Arrange menu, flips and quarter turns, and the geometry of resizing by a corner
// handle. Cells throughout; bounds is the unit's paintbounds.

#include "content/drag.h"
#include "content/hit_test.h"
#include "content/object_table.h"
#include "content/photo_rec.h"

namespace tamrin::content {

// Sizes in thousandths are 16-bit: every computed size is held to 1..SCALING_LIMIT.
inline constexpr int32_t SCALING_LIMIT = 32767;
int16_t Clamp_Scaling(int64_t thousandths);

// The size of the picture the object uses: its subset, or the whole source picture when the
// subset is empty. False (sizes 0) when neither is known or a side is zero.
bool PH_Subset_Size(a_ph_rec& ph, int32_t& sw, int32_t& sh);

// 1000 when a pw × ph picture fits a w × h unit, else the largest size that fits, then held to
// the size slider's range. A picture without size gets 1000.
int16_t Calc_Default_Scaling(int32_t pw, int32_t ph, int32_t w, int32_t h);

// The centre of bounds; 40 cells right and down from it when entry basex sits exactly there.
Point Calc_New_Center(const a_oj_master& m, int32_t basex, const Rect& bounds);

enum a_scale_command : uint8_t { SCALE_FIT_H, SCALE_FIT_V, SCALE_COVER_P, SCALE_COVER_D };

// One scale command on the record; false (nothing changed) when the picture has no size.
bool Photo_Scale(a_ph_rec& ph, a_scale_command cmd, const Rect& bounds);
// The command on the single selected photo or symbol: recomputes its box and marks it.
bool Photo_Scale_Selected(a_oj_master& m, a_scale_command cmd, const Rect& bounds);

enum a_photo_toggle : uint8_t { TOGGLE_FLIPX, TOGGLE_FLIPY, TOGGLE_INVERT };
// Toggles the flag of every selected photo and symbol; records one history step when any.
int32_t Photo_Toggle_Selected(a_oj_master& m, a_photo_toggle which);
// A quarter turn: clockwise subtracts 900, counter-clockwise adds 900, kept in −1800..1800.
int16_t Quarter_Turn(int16_t angle, bool clockwise);
int32_t Photo_Rotate_Selected(a_oj_master& m, bool clockwise);

// Resizing by a corner handle. Begin from the grabbed part and the record; each step answers
// the sizes and the box for the mouse at cell (alt: about the centre).
struct a_photo_resize {
    Point fixed;        // the corner opposite the grabbed one
    Point center;       // dst_center at the start
    int32_t sw, sh;     // the source size
    int32_t dirh, dirv; // +1 or −1: the direction from the fixed corner to the grabbed one
    bool constrain;
};
bool Photo_Resize_Begin(a_ph_rec& ph, a_obj_part part, a_photo_resize& r);
void Photo_Resize_Step(const a_photo_resize& r, Point cell, bool alt, int16_t& scalingh, int16_t& scalingv,
                       Rect& box);
// The tracking of a corner drag on entry omx: TRACK_INIT starts it from part (false when the
// object cannot be resized), TRACK_MOVE applies a changed size to the record (box, centre and
// sizes; the select sound for each new size), TRACK_STOP marks the object and records the
// resize.
bool Track_Photo_Scaling(a_oj_master& m, a_photo_resize& r, a_track_mode mode, int32_t omx, a_obj_part part,
                         Point cell, bool alt);

} // namespace tamrin::content
