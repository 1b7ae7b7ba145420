#pragma once
// The open document's current unit: its composite sized for the view, the view's redraw of
// what changed, and marking whole units dirty.

#include <functional>

#include "document/doc.h"

namespace tamrin::render {

// The view's zoom as a ratio; below 1 : 1 the composite is made at the reduced size.
struct a_view_zoom {
    int32_t num = 1;
    int32_t den = 1;
};

// The composite of the current unit (nullptr without one) and its bounds: the unit's
// paintbounds at 1 : 1 or above, the unit scaled by the zoom (at least 1 × 1) below.
platform::a_gworld_rec* Current_Unit_Merge_Check(const a_view_zoom& zoom, Rect& merge_bounds);
// Brings the composite up to date, hands refresh_dirty (unit pixels) to redraw when it is
// not empty, then empties it.
void Current_Unit_UpToDate(const a_view_zoom& zoom, const std::function<void(const Rect&)>& redraw);
void Curr_Unit_PostRender();
void All_Units_PostRender();

} // namespace tamrin::render
