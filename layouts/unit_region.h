#pragma once
// The set of pixels that belongs to a unit's label, with or without its holes (hub hole, tape
// window). Rendering clips to it, previews fill it, disc masks are built from it.

#include "layouts/unit_shape.h"
#include "platform/region.h"

namespace tamrin::layouts {

// Makes a new region in rgn (what it held is disposed of). SHAPE_NOTHING gives an empty
// region; a hole or window of size 0 or less removes nothing.
void Calc_Unit_Region(bool holes, const a_iunit& iunit, platform::a_region_ptr& rgn);

// The per-shape regions: they fill the region the caller created.
void Calc_Ring_Region(bool holes, const a_iunit& iunit, platform::RgnHandle rgn);
void Calc_Audio_Region(bool holes, const a_iunit& iunit, platform::RgnHandle rgn);
void Calc_BizHockey_Region(bool holes, const a_iunit& iunit, platform::RgnHandle rgn);
void Calc_BizRect_Region(bool holes, const a_iunit& iunit, platform::RgnHandle rgn);

// The square of side s centred on (cx, cy): left = cx − s div 2, right = left + s.
Rect Centred_Square(int32_t cx, int32_t cy, int32_t s);
// The centre of a box, halves truncated toward zero.
Point Rect_Centre(const Rect& r);

} // namespace tamrin::layouts
