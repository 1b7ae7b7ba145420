#pragma once
// Measuring the characters of one text for its layout: categories, advances and the running
// extent along a line. The results live in the module table g_measure until the next text is
// measured; one text is measured at a time.

#include <cstdint>

#include "content/text_rec.h"

namespace tamrin::content {

struct a_ow_rec {
    int16_t ow_ascent, ow_descent;
    float ow_width;
    float ow_left, ow_right; // extent along the line
    float ow_max;            // the line's running extent up to here
};

struct a_break_rec {
    int32_t firstcx, lastcx;
    float firstcum, lastcum;
};

struct a_measure_tables {
    a_ow_rec ow[MAX_NXYL + 1]; // [1..nxyl]
    int32_t nlines = 0;
    a_break_rec lines[MAXNLINES + 1]; // [1..nlines]
};

extern a_measure_tables g_measure;

inline constexpr uint32_t TREAT_CR_AS_SPACE = 1u << 0;

// Spaces, hard breaks (spaces with TREAT_CR_AS_SPACE) and regular characters; the end marker
// gets CC_EOS. Clears the overflow marks.
void Categorize_Chars(uint32_t options, a_om_rec& om);
// Advances in each character's own font, scaled by the letter spacing; a negative x-nudge
// never moves a character before the line's start.
void Scan_Widths(a_om_rec& om);
// Upright characters in columns: every character takes the same step down its column and is
// measured in the text's own font (its width centres it in the column).
void Scan_Vert(a_om_rec& om);

} // namespace tamrin::content
