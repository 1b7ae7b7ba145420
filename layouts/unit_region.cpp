#include "layouts/unit_region.h"

#include <algorithm>

using namespace tamrin::platform;

namespace tamrin::layouts {

Rect Centred_Square(int32_t cx, int32_t cy, int32_t s) {
    const int32_t left = cx - s / 2, top = cy - s / 2;
    return MakeRect(left, top, left + s, top + s);
}

Point Rect_Centre(const Rect& r) {
    return MakePoint((int32_t(r.left) + r.right) / 2, (int32_t(r.top) + r.bottom) / 2);
}

namespace {

// rgn := rgn − the oval in box; nothing for an empty box.
void Remove_Oval(RgnHandle rgn, const Rect& box) {
    if (box.right <= box.left || box.bottom <= box.top) return;
    a_region hole;
    OvalRgn(&hole, box);
    DiffRgn(rgn, &hole, rgn);
}

void Remove_Rect(RgnHandle rgn, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (right <= left || bottom <= top) return;
    a_region hole;
    SetRectRgn(&hole, left, top, right, bottom);
    DiffRgn(rgn, &hole, rgn);
}

void Remove_Hub(RgnHandle rgn, const a_iunit& u) {
    const Point c = Rect_Centre(u.bbox);
    if (u.imeas[0] > 0) Remove_Oval(rgn, Centred_Square(c.h, c.v, u.imeas[0]));
}

void Round_Rect_Region(RgnHandle rgn, const Rect& box, int32_t radius) {
    if (radius <= 0)
        RectRgn(rgn, box);
    else
        RoundRectRgn(rgn, box, 2 * radius, 2 * radius);
}

} // namespace

void Calc_Ring_Region(bool holes, const a_iunit& u, RgnHandle rgn) {
    OvalRgn(rgn, u.bbox);
    if (holes) Remove_Hub(rgn, u);
}

void Calc_Audio_Region(bool holes, const a_iunit& u, RgnHandle rgn) {
    const Rect& b = u.bbox;
    const int32_t slant = Rect_Height(b) * 7 / 64;
    const Point pts[7] = {MakePoint(b.left, b.bottom),       MakePoint(b.left, b.top + slant),
                          MakePoint(b.left + slant, b.top),  MakePoint(b.right - slant, b.top),
                          MakePoint(b.right, b.top + slant), MakePoint(b.right, b.bottom),
                          MakePoint(b.left, b.bottom)};
    PolygonRgn(rgn, pts, 7);
    if (!holes) return;
    // The window of the bled box sits where the unbled window was, shrunk by the bleed; a
    // bleed larger than the window leaves no window rather than an inverted one.
    const int32_t hole_h = std::max(0, u.imeas[2] - u.ibleed.left - u.ibleed.right);
    const int32_t hole_v = std::max(0, u.imeas[3] - u.ibleed.top - u.ibleed.bottom);
    if (hole_h == 0 || hole_v == 0) return;
    const int32_t radius = hole_v / 2;
    const int32_t wl = (int32_t(b.left) + b.right - hole_h) / 2;
    const int32_t wt = b.top + u.imeas[1] + 2 * u.ibleed.top;
    const int32_t wr = wl + hole_h, wb = wt + hole_v;
    Remove_Oval(rgn, MakeRect(wl, wt, wl + hole_v, wb));
    Remove_Rect(rgn, wl + radius - 1, wt, wr - radius + 1, wb);
    Remove_Oval(rgn, MakeRect(wr - hole_v, wt, wr, wb));
}

void Calc_BizHockey_Region(bool holes, const a_iunit& u, RgnHandle rgn) {
    RectRgn(rgn, u.bbox);
    if (!holes) return;
    const Point c = Rect_Centre(u.bbox);
    a_region disc;
    OvalRgn(&disc, Centred_Square(c.h, c.v, Rect_Width(u.bbox)));
    SectRgn(rgn, &disc, rgn);
    Remove_Hub(rgn, u);
}

void Calc_BizRect_Region(bool holes, const a_iunit& u, RgnHandle rgn) {
    Round_Rect_Region(rgn, u.bbox, u.imeas[1]);
    if (holes) Remove_Hub(rgn, u);
}

void Calc_Unit_Region(bool holes, const a_iunit& u, a_region_ptr& rgn_owner) {
    rgn_owner = Make_Region();
    const RgnHandle rgn = rgn_owner.get();
    if (u.bbox.right <= u.bbox.left || u.bbox.bottom <= u.bbox.top) return;
    switch (u.shape) {
    case SHAPE_RECT:
    case SHAPE_BOOKLET:
    case SHAPE_MULTIPART:
    case SHAPE_SLIMLINE:
    case SHAPE_JEWELBASE:
        RectRgn(rgn, u.bbox);
        break;
    case SHAPE_ROUNDRECT:
        Round_Rect_Region(rgn, u.bbox, u.imeas[0]);
        break;
    case SHAPE_CIRCLE:
    case SHAPE_OVAL:
        OvalRgn(rgn, u.bbox);
        break;
    case SHAPE_RING:
        Calc_Ring_Region(holes, u, rgn);
        break;
    case SHAPE_AUDIOFACE:
        Calc_Audio_Region(holes, u, rgn);
        break;
    case SHAPE_BIZHOCKEY:
        Calc_BizHockey_Region(holes, u, rgn);
        break;
    case SHAPE_BIZRECT:
        Calc_BizRect_Region(holes, u, rgn);
        break;
    default:
        break; // SHAPE_NOTHING and unknown values: empty
    }
}

} // namespace tamrin::layouts
