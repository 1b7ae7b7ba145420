/*
 * The unit list's pure model, all in row numbers counted from 1. Calc_UnitList lays out the rows
 * at fixed 33-pixel steps, and Calc_UnitList_V decides how many fit and the scroll range. An
 * a_unitlist_view made from that range drives Calc_UnitList_Box, which shifts each row up by the
 * scrolled-off rows. UnitList_Find and UnitList_Press use those boxes to turn a press into an
 * action, and Ensure_Row_Visible and UnitList_Step produce new scroll values.
 */
#include "ui/unit_list_rows.h"

#include <algorithm>

namespace tamrin::ui {

using layouts::MAX_UNITLIST_ROWS;

namespace {

// Row n counts from 0 here: its top is corner.v + 6 + 33n, so the third row starts 72 below the
// corner. When the list is full, nothing is added.
bool Append(a_ubox_list& rows, a_ubox_kind kind, uint32_t ux, Point corner) {
    if (rows.nlist >= MAX_UNITLIST_ROWS) return false;
    const int32_t top = corner.v + UROW_TOP + int32_t(rows.nlist) * UROW_STEP;
    const int32_t left = corner.h + UROW_LEFT;
    rows.list[rows.nlist++] = {kind, MakeRect(left, top, left + UROW_WIDTH, top + UROW_HEIGHT), ux};
    return true;
}

} // namespace

bool Calc_UnitList(const uint32_t* groupx, uint32_t nunits, Point corner, a_ubox_list& rows) {
    rows.nlist = 0;
    bool whole = true;
    uint32_t previous = 32000;
    for (uint32_t ux = 1; ux <= nunits; ++ux) {
        const uint32_t g = groupx[ux - 1];
        // A heading comes before the first unit and wherever groupx does not rise. Example: groupx
        // 1,2,3,1,2 gives heading, U1, U2, U3, heading, U4, U5, which is 7 rows. Append is
        // evaluated before whole, so an earlier failure never skips a later attempt.
        if (ux == 1 || g <= previous) whole = Append(rows, LABEL_KIND, ux, corner) && whole;
        whole = Append(rows, UNIT_KIND, ux, corner) && whole;
        previous = g;
    }
    return whole;
}

a_unitlist_size Calc_UnitList_V(int32_t pixavail, uint32_t nlist) {
    a_unitlist_size s;
    // At least one row always counts as fitting, even in a height below UROW_TOP.
    const int32_t navail = std::max<int32_t>(1, (pixavail - UROW_TOP) / UROW_STEP);
    const int32_t n = static_cast<int32_t>(std::min<uint32_t>(nlist, MAX_UNITLIST_ROWS));
    // One unit and its heading make two rows: bestv stays 0 and there is no list.
    if (n <= 2) {
        s.scrollnv = static_cast<int16_t>(n);
        return s;
    }
    if (n <= navail) {
        s.bestv = static_cast<int16_t>(n * UROW_STEP + UROW_TOP);
        s.scrollnv = static_cast<int16_t>(n);
        return s;
    }
    s.bestv = static_cast<int16_t>(navail * UROW_STEP + UROW_TOP);
    // Example: 7 rows in 140 pixels gives navail (140 − 6) ÷ 33 = 4, bestv 138 and scrollmax 4,
    // and first = 4 shows rows 4..7.
    s.scrollmax = n - navail + 1;
    s.scrollnv = static_cast<int16_t>(navail);
    return s;
}

Rect Calc_UnitList_Box(const a_ubox_list& rows, const a_unitlist_view& v, uint32_t i) {
    if (i < 1 || i > rows.nlist || int32_t(i) < v.first || int32_t(i) > v.last()) return Rect{};
    Rect box = rows.list[i - 1].box;
    // Scrolled to first = 3, every row moves up 2 × 33 = 66 pixels.
    OffsetRect(box, 0, -(v.first - 1) * UROW_STEP);
    return box;
}

uint32_t True_To_ListX(const a_ubox_list& rows, uint32_t ux) {
    for (uint32_t i = 1; i <= rows.nlist; ++i)
        if (rows.list[i - 1].kind == UNIT_KIND && rows.list[i - 1].ux == ux) return i;
    return 0;
}

int32_t Ensure_Row_Visible(const a_unitlist_view& v, uint32_t r) {
    const int32_t row = static_cast<int32_t>(r);
    if (r == 0) return v.first;
    if (row < v.first) return row;
    // A row below the view becomes its last row: first + row − last. With first 1, nview 4 and row
    // 6 this gives 3, so rows 3..6 are shown.
    if (row > v.last()) return row - v.last() + v.first;
    return v.first;
}

int32_t UnitList_Step(const a_unitlist_view& v, const a_unitlist_size& size, int16_t part) {
    // With a view of 5 rows a page is 4. A view of 1 or 0 rows still pages by 1.
    const int32_t page = std::max<int32_t>(1, v.nview - 1);
    int32_t value = v.first;
    switch (part) {
    case 0:
        value -= 1;
        break;
    case 1:
        value += 1;
        break;
    case 2:
        value -= page;
        break;
    case 3:
        value += page;
        break;
    default:
        break;
    }
    return std::clamp(value, size.scrollmin, std::max(size.scrollmin, size.scrollmax));
}

a_urow_part UnitList_Find(const a_ubox_list& rows, const a_unitlist_view& v, Point pt, uint32_t& ux) {
    ux = 0;
    for (uint32_t i = 1; i <= rows.nlist; ++i) {
        if (rows.list[i - 1].kind != UNIT_KIND) continue;
        const Rect box = Calc_UnitList_Box(rows, v, i);
        if (!PtInRect(pt, box)) continue;
        ux = rows.list[i - 1].ux;
        const int32_t dx = pt.h - box.left;
        // Offset from the row's left: below 52 is the number, below 184 is the original half, and
        // the rest is the clone half.
        return dx < USWITCH_LEFT ? UPART_NUMBER : dx < UCLONE_LEFT ? UPART_ORIGINAL : UPART_CLONE;
    }
    return UPART_NONE;
}

a_urow_action UnitList_Press(a_urow_part part, bool is_current, bool is_clone) {
    if (part == UPART_NONE) return UACT_NOTHING;
    if (!is_current) return UACT_SELECT;
    if ((part == UPART_ORIGINAL && is_clone) || (part == UPART_CLONE && !is_clone)) return UACT_TOGGLE_CLONE;
    return UACT_NOTHING;
}

} // namespace tamrin::ui
