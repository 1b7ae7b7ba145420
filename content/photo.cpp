/*
 * Creates photo and symbol entries below any text in a unit's table, duplicates them and moves
 * them. PH_New appends the entry and lets Check_Layer_Order lower it, so callers use the index it
 * returns. Photo_Merge recomputes the box, may make the entry the only selection, and marks it.
 * Moves clamp the centre in Photo_Delta_XY1 and end in Photo_Set_Center; Obj_Move_XY sends texts
 * to the text hook instead.
 */
#include "content/photo.h"

#include "content/mouse_down.h"
#include "content/photo_validate.h"

#include <algorithm>
#include <cstdlib>

using namespace tamrin::platform;
using namespace tamrin::art;
using namespace tamrin::effects;

namespace tamrin::content {

int32_t PH_New(a_oj_master& m, a_oj_kind kind) {
    int32_t omx = Obj_Append(m, kind, New_PH_Rec(), nullptr);
    if (omx == 0) return 0;
    Check_Layer_Order(m, omx);
    return omx;
}

// Example: texts from index 3 up and a new photo at 6: entries 3 to 5 shift to 4 to 6, the photo
// takes 3, and index becomes 3. When there is no text, or the lowest text lies above index,
// everything stays in place.
void Check_Layer_Order(a_oj_master& m, int32_t& index) {
    int32_t lowest = ENUM_INIT;
    if (!Obj_Enum(m, lowest, Kind_Bit(TEXT_BLOCK), false, true) || lowest > index) return;
    a_oj_item moved = std::move(m.at(index));
    for (int32_t i = index; i > lowest; --i)
        m.at(i) = std::move(m.at(i - 1));
    m.at(lowest) = std::move(moved);
    index = lowest;
}

int32_t Symbol_New_At(a_oj_master& m, const a_keyset& key, Point center, int16_t size, a_win_pixel32 color,
                      const Rect& bounds) {
    const int32_t omx = PH_New(m, SYMBOL_BLOCK);
    if (omx == 0) return 0;
    a_ph_rec& ph = *m.at(omx).ph;
    ph.spec.source.kind = SOURCE_DATABASE;
    ph.spec.source.key = key;
    ph.spec.scalingh = ph.spec.scalingv = size;
    ph.spec.symbol_color = color;
    ph.spec.is_symbol = 1;
    ph.spec.subset = Symbol_Subset(key);
    // The centre stays on the unit, as every move keeps it.
    ph.dst_center = MakePoint(
        std::clamp<int32_t>(center.h, bounds.left, std::max<int32_t>(bounds.left, bounds.right - 1)),
        std::clamp<int32_t>(center.v, bounds.top, std::max<int32_t>(bounds.top, bounds.bottom - 1)));
    Photo_Merge(m, omx, true);
    Obj_Hook(&a_oj_hooks::history, OP_SYMBOL_NEW);
    return omx;
}

void Photo_Merge(a_oj_master& m, int32_t omx, bool setf) {
    Photo_Calc_DstBox(*m.at(omx).ph);
    if (setf) {
        // Clears every entry, not only the selected ones, so that afterwards only omx is selected.
        for (int32_t i = 1; i <= m.nlist; ++i)
            m.at(i).flags &= ~SELECTED_FLAG;
        m.at(omx).flags |= SELECTED_FLAG;
    }
    Obj_Mark(m, omx);
}

int32_t PH_Dup(a_oj_master& m, int32_t basis, const Rect& bounds) {
    if (!m.at(basis).ph) return 0;
    // Copied before PH_New, whose reordering may shift the entry at basis.
    const a_ph_rec copy = *m.at(basis).ph;
    const int32_t omx = PH_New(m, m.at(basis).kind == SLOT_BLOCK ? PHOTO_BLOCK : m.at(basis).kind);
    if (omx == 0) return 0;
    a_ph_rec& ph = *m.at(omx).ph;
    ph = copy;
    m.at(omx).flags |= PENDING_FLAG;
    int32_t dx = 40, dy = 40;
    // Example: centre (500, 300) with bounds.right 520 gives 540 > 510, so dx = −490 and dy = −290
    // and the copy lands at (10, 10); the box shifts by the same amounts and keeps its size.
    if (ph.dst_center.h + dx > bounds.right - 10 || ph.dst_center.v + dy > bounds.bottom - 10) {
        dx = 10 - ph.dst_center.h;
        dy = 10 - ph.dst_center.v;
    }
    ph.dst_center.h = Clamp16(ph.dst_center.h + dx);
    ph.dst_center.v = Clamp16(ph.dst_center.v + dy);
    OffsetRect(ph.dst_box, dx, dy);
    Obj_Mark(m, omx);
    return omx;
}

void Photo_Set_Center(a_oj_master& m, int32_t omx, Point new_center) {
    a_ph_rec* ph = m.at(omx).ph.get();
    if (!ph) return;
    // Marked before and after the move so that both the old box and the new box are re-rendered.
    Obj_Mark(m, omx);
    const int32_t nh = new_center.h == KEEP_COORD ? ph->dst_center.h : new_center.h;
    const int32_t nv = new_center.v == KEEP_COORD ? ph->dst_center.v : new_center.v;
    OffsetRect(ph->dst_box, nh - ph->dst_center.h, nv - ph->dst_center.v);
    ph->dst_center = MakePoint(nh, nv);
    Obj_Mark(m, omx);
}

void Photo_Delta_XY1(a_oj_master& m, int32_t omx, bool constrain, int32_t dx, int32_t dy,
                     const Rect& bounds) {
    a_ph_rec* ph = m.at(omx).ph.get();
    if (!ph) return;
    if (constrain) {
        // The larger move wins; when both are the same size dx is dropped, so (5, −5) becomes (0,
        // −5).
        if (std::abs(dx) <= std::abs(dy))
            dx = 0;
        else
            dy = 0;
    }
    // Only the centre is held to [left, right−1] × [top, bottom−1]; the box may still reach beyond
    // bounds.
    int32_t h = ph->dst_center.h + dx, v = ph->dst_center.v + dy;
    if (h < bounds.left) h = bounds.left;
    if (h >= bounds.right) h = bounds.right - 1;
    if (v < bounds.top) v = bounds.top;
    if (v >= bounds.bottom) v = bounds.bottom - 1;
    Photo_Set_Center(m, omx, MakePoint(h, v));
}

bool PH_Is_Inside(const a_oj_master& m, int32_t omx, Point cell) {
    if (omx < 1 || omx > m.nlist || !m.at(omx).ph) return false;
    // The corner handles reach half outside the box: a press there still grabs the object.
    return Calc_Photo_Part(m, omx, cell) != NO_PART;
}

void Obj_Move_XY(a_oj_master& m, int32_t omx, int32_t dx, int32_t dy, const Rect& bounds) {
    if (omx < 1 || omx > m.nlist) return;
    a_oj_item& it = m.at(omx);
    if (it.kind == PHOTO_BLOCK || it.kind == SYMBOL_BLOCK) {
        Photo_Delta_XY1(m, omx, false, dx, dy, bounds);
    } else if (it.kind == TEXT_BLOCK && it.om && g_oj.hooks.text.move_xy) {
        Obj_Mark(m, omx);
        g_oj.hooks.text.move_xy(*it.om, dx, dy);
        Obj_Mark(m, omx);
    }
}

} // namespace tamrin::content
