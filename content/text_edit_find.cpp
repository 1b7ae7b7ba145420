/*
 * Finds caret positions in a text's character array, which runs from 1 to nxyl, where nxyl is the
 * end position. It moves by character, word, hard line or nearest point. Each move returns a
 * position that Snap_To_Char keeps off the low half of a surrogate pair. Words are runs of
 * non-white characters as Is_White classes them. Lines are found from the layout's mm_ud values
 * and hard breaks, so the text must be laid out first.
 */
#include "content/text_edit_find.h"

#include <cstdlib>
#include <limits>

namespace tamrin::content {

namespace {

bool White_At(const a_om_content& om, int32_t cx) {
    return Is_White(om.xyl[cx]);
}

// Walks from p towards the neighbouring hard line (dir −1 up, +1 down). A character on the
// caret's own line costs a penalty, so the other line wins whenever it has characters; the
// walk stops at the second hard break.
int32_t Find_Line(const a_om_content& om, int32_t p, int32_t dir) {
    // Spiral layouts have no neighbouring line, so the caret stays put.
    if (Is_Spiral_Layout(om.layout)) return p;
    constexpr int64_t SAME_LINE_PENALTY = 3000;
    const int64_t target = om.xyl[p].mm_ud;
    int64_t best_err = std::numeric_limits<int64_t>::max();
    int32_t best = p, breaks = 0;
    // The walk never reaches the end record at nxyl.
    for (int32_t q = p + dir; q >= 1 && q <= om.nxyl - 1; q += dir) {
        if (om.xyl[q].mm_cat == CC_HARDBREAK && ++breaks == 2) break;
        // For example, a same-line character 10 away scores 3010, while any character past the
        // first break that is nearer than 3000 wins.
        const int64_t err =
            std::llabs(int64_t(om.xyl[q].mm_ud) - target) + (breaks == 0 ? SAME_LINE_PENALTY : 0);
        if (err < best_err) {
            best_err = err;
            best = q;
        }
    }
    return Snap_To_Char(om, best);
}

} // namespace

bool Is_White(const a_xyl_char& c) {
    return c.mm_cat == CC_SPACE || c.mm_cat == CC_HARDBREAK || c.mm_cat == CC_OVERFLOW;
}

int32_t Snap_To_Char(const a_om_content& om, int32_t p) {
    if (p > 1 && p < om.nxyl && Is_Low_Surrogate(om.xyl[p].cc_char) &&
        Is_High_Surrogate(om.xyl[p - 1].cc_char))
        return p - 1;
    return p;
}

int32_t Find_Bak_Char(const a_om_content& om, int32_t p) {
    if (p < 2) return p;
    return Snap_To_Char(om, p - 1);
}

int32_t Find_Fwd_Char(const a_om_content& om, int32_t p) {
    if (p >= om.nxyl) return p;
    const int32_t q = p + 1;
    // A high surrogate followed by its low half moves two positions, so a pair is stepped over
    // whole.
    return q < om.nxyl && Is_High_Surrogate(om.xyl[p].cc_char) && Is_Low_Surrogate(om.xyl[q].cc_char) ? q + 1
                                                                                                      : q;
}

int32_t Find_Bak_Word(const a_om_content& om, int32_t p) {
    for (int32_t q = p - 1; q >= 1; --q)
        if (q == 1 || (!White_At(om, q) && White_At(om, q - 1))) return q;
    return p < 1 ? p : 1;
}

int32_t Find_Fwd_Word(const a_om_content& om, int32_t p) {
    for (int32_t q = p + 1; q < om.nxyl; ++q)
        if (!White_At(om, q) && White_At(om, q - 1)) return q;
    // When no word starts ahead, the caret goes to the end.
    return om.nxyl;
}

int32_t Find_Bak_Line(const a_om_content& om, int32_t p) {
    return Find_Line(om, p, -1);
}

int32_t Find_Fwd_Line(const a_om_content& om, int32_t p) {
    return Find_Line(om, p, +1);
}

int32_t Find_Closest_Char(const a_om_content& om, Point cell) {
    int32_t best = 1;
    int64_t best_d = std::numeric_limits<int64_t>::max();
    // The end record is included, so a click past the text can land at the end. On ties the
    // earlier character wins.
    for (int32_t cx = 1; cx <= om.nxyl; ++cx) {
        const int64_t dx = om.xyl[cx].mm_x - cell.h, dy = om.xyl[cx].mm_y - cell.v;
        const int64_t d = dx * dx + dy * dy;
        if (d < best_d) {
            best_d = d;
            best = cx;
        }
    }
    return Snap_To_Char(om, best);
}

void Hard_Line_Around(const a_om_content& om, int32_t p, int32_t& lo, int32_t& hi) {
    lo = 1;
    for (int32_t q = p - 1; q >= 1; --q)
        if (om.xyl[q].mm_cat == CC_HARDBREAK) {
            lo = q + 1;
            break;
        }
    hi = om.nxyl;
    for (int32_t q = p; q < om.nxyl; ++q)
        if (om.xyl[q].mm_cat == CC_HARDBREAK) {
            // hi is one past the hard break, so the line includes its break.
            hi = q + 1;
            break;
        }
}

void Word_Around(const a_om_content& om, int32_t p, int32_t& lo, int32_t& hi) {
    lo = hi = p;
    if (om.nxyl < 2) return;
    // At or past the end, the last real character decides whether a word or a white run is taken.
    const int32_t at = p >= om.nxyl ? om.nxyl - 1 : p;
    const bool white = White_At(om, at);
    lo = at;
    // Both walks extend over characters of the same whiteness, so a click on spaces selects the
    // run of spaces.
    while (lo > 1 && White_At(om, lo - 1) == white)
        --lo;
    hi = at;
    while (hi < om.nxyl && White_At(om, hi) == white)
        ++hi;
}

} // namespace tamrin::content
