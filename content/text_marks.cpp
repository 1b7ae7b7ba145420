/*
 * Draws text frames and overflow marks in view pixels, converting each cell point through to_view.
 * A frame's points form polylines split by FRAME_SEPARATOR. Each piece starts with a MoveTo, so
 * separate pieces are never joined. Both functions end with PenNormal, which resets the pen size
 * and pattern they change.
 */
#include "content/text_marks.h"

#include "platform/draw.h"

using namespace tamrin::platform;

namespace tamrin::content {

namespace {

constexpr int32_t MARK = 16;

// Compares both coordinates against the separator value that splits the frame's polylines.
bool Is_Separator(Point p) {
    return p.h == FRAME_SEPARATOR.h && p.v == FRAME_SEPARATOR.v;
}

// A rectangle w × h centred on c.
Rect Centred(Point c, int32_t w, int32_t h) {
    // With an odd size the extra pixel falls to the right or bottom: w = 3 about h = 10 spans
    // 9..12.
    return MakeRect(c.h - w / 2, c.v - h / 2, c.h - w / 2 + w, c.v - h / 2 + h);
}

} // namespace

void OM_Draw_Frame(const a_om_rec& om, bool hilite, bool editing, bool visible,
                   const a_cell_to_view& to_view) {
    if (editing)
        SetForeColor(255, 200, 0);
    else if (hilite)
        SetForeColor(240, 0, 0);
    else
        SetForeColor(0, 240, 0);
    PenSize(2, 2);
    PenPat(visible ? PAT_BLACK : PAT_GRAY);
    // Forces a MoveTo at the first point and after each separator.
    bool start = true;
    for (Point p : om.cache.frame.points) {
        if (Is_Separator(p)) {
            start = true;
            continue;
        }
        const Point v = to_view(p);
        if (start)
            MoveTo(v.h, v.v);
        else
            LineTo(v.h, v.v);
        start = false;
    }
    PenNormal();
}

void Draw_Overflow_Marks(const a_oj_master& m, const a_cell_to_view& to_view) {
    for (int32_t omx = 1; omx <= m.nlist; ++omx) {
        const a_oj_item& it = m.at(omx);
        if (it.kind != TEXT_BLOCK || !it.om || !(it.flags & VISIBLE_FLAG)) continue;
        // Bounded by the table size as well, so a count above MAX_PENDING_OVERFLOWS reads no
        // further than the table.
        for (uint32_t k = 1; k <= it.om->noverflows && k <= uint32_t(MAX_PENDING_OVERFLOWS); ++k) {
            const Point c = to_view(it.om->overflows[k].pos);
            const Rect disc = Centred(c, MARK, MARK);
            // The colour is set again for every mark, because each mark ends by switching to black
            // for its outline and plus sign.
            SetForeColor(229, 112, 8);
            PaintOval(disc);
            SetForeColor(0, 0, 0);
            FrameOval(disc);
            // The bars measure 9 × 3 and 3 × 9 pixels (16 × 6 / 10 and 16 × 2 / 10 in integers).
            PaintRect(Centred(c, MARK * 6 / 10, MARK * 2 / 10));
            PaintRect(Centred(c, MARK * 2 / 10, MARK * 6 / 10));
        }
    }
    PenNormal();
}

} // namespace tamrin::content
