/*
 * Splits one measured text into lines and records where a text overflows. Simple_Line_Breaks reads
 * the running extents in g_measure.ow, so categorizing and scanning must run first. It writes each
 * line's first and last character and their extents into g_measure.lines. Calc_Line_Extents then
 * sizes the block from those lines, and Post_Overflow appends marks to the text's own overflow
 * table.
 */
#include "content/text_lines.h"

#include <algorithm>

#include "content/text_measure.h"
#include "content/text_scale.h"

namespace tamrin::content {

void Simple_Line_Breaks(a_om_rec& om) {
    const Rect& pb = Current_Text_Unit().paintbounds;
    const bool limited = Is_Straight_Layout(om.layout) || om.layout == LAYOUT_VERT;
    // Example: a 300 × 200 paint bound gives a limit of 600. Other layouts use 1e8, so only hard
    // breaks and the end marker end their lines.
    const float limit = limited ? 2.0f * float(std::max(Rect_Height(pb), Rect_Width(pb))) : 1.0e8f;
    g_measure.nlines = 0;
    bool full = false;
    // Index of the current line's first character; tables are 1-based.
    int32_t start = 1;
    for (int32_t cx = 1; cx <= om.nxyl; ++cx) {
        a_xyl_char& c = om.xyl[cx];
        if (full) {
            c.mm_cat = CC_IGNORE;
            continue;
        }
        // The character whose running extent first passes the limit is kept in the line it ends
        // (lastcx = cx), so a line can exceed the limit by that one character.
        const bool ends = cx == om.nxyl || c.mm_cat == CC_HARDBREAK ||
                          g_measure.ow[cx].ow_max - g_measure.ow[start].ow_left > limit;
        if (!ends) continue;
        // Line slots run 1..MAXNLINES; once they are used up, full stays set for the rest of the
        // text.
        if (g_measure.nlines < MAXNLINES) {
            a_break_rec& b = g_measure.lines[++g_measure.nlines];
            b.firstcx = start;
            b.lastcx = cx;
            b.firstcum = g_measure.ow[start].ow_left;
            b.lastcum = g_measure.ow[cx].ow_max;
            start = cx + 1;
        } else {
            // The characters of a line that is not formed are never placed: none is drawn.
            full = true;
            // Only the characters before cx are ignored; the one that would have ended the line
            // becomes CC_OVERFLOW.
            for (int32_t k = start; k < cx; ++k)
                om.xyl[k].mm_cat = CC_IGNORE;
            c.mm_cat = CC_OVERFLOW;
        }
    }
}

void Calc_Line_Extents(float linespacing, float& tot_along, float& tot_perpend) {
    tot_along = 0.0f;
    for (int32_t k = 1; k <= g_measure.nlines; ++k)
        tot_along = std::max(tot_along, g_measure.lines[k].lastcum - g_measure.lines[k].firstcum);
    // Example: three lines at a spacing of 20 give 60.
    tot_perpend = linespacing * float(g_measure.nlines);
}

void Post_Overflow(a_om_rec& om, int32_t id, int32_t x, int32_t y) {
    // The table is 1-based, so noverflows is also the index of the last mark.
    if (om.noverflows >= uint32_t(MAX_PENDING_OVERFLOWS)) return;
    // Only the latest mark is compared, so an id that returns after a different id is recorded
    // again.
    if (om.noverflows > 0 && om.overflows[om.noverflows].id == id) return;
    om.overflows[++om.noverflows] = a_overflow_rec{id, MakePoint(x, y)};
}

} // namespace tamrin::content
