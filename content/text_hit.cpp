/*
 * Answers box and hit queries for a text, laying it out with OM_Recalc whenever READY_COORD is
 * clear in its progress. OM_Is_Inside cuts the frame at FRAME_SEPARATOR points and tests the cell
 * against each piece as a region, stopping at the first hit.
 */
#include "content/text_hit.h"

#include <vector>

#include "content/text_layout.h"
#include "platform/region.h"

using namespace tamrin::platform;

namespace tamrin::content {

Rect OM_NetBox(int32_t omx, a_om_rec& om) {
    if (!(om.cache.progress & READY_COORD)) OM_Recalc(omx, om);
    return om.bbox;
}

bool OM_Is_Inside(int32_t omx, a_om_rec& om, Point cell) {
    if (!(om.cache.progress & READY_COORD)) OM_Recalc(omx, om);
    const std::vector<Point>& pts = om.cache.frame.points;
    bool inside = false;
    a_region rgn;
    for (size_t first = 0; first < pts.size() && !inside;) {
        size_t end = first;
        while (end < pts.size() && !(pts[end].h == FRAME_SEPARATOR.h && pts[end].v == FRAME_SEPARATOR.v))
            ++end;
        // Pieces of fewer than 3 points, or whose region cannot be built, are skipped.
        if (end - first >= 3 && PolygonRgn(&rgn, &pts[first], int32_t(end - first)) == noErr)
            inside = PtInRgn(cell, &rgn);
        first = end + 1;
    }
    return inside;
}

} // namespace tamrin::content
