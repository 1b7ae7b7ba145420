#pragma once
// Finding caret positions in a laid-out text. A position p (1..nxyl) stands just before
// character p. The finders work on the laid-out characters (their categories, origins and
// distances along the path), never on screen lines, so they serve every layout. A surrogate
// pair is one character: no finder answers a position between its two code units.

#include <cstdint>

#include "content/text_rec.h"

namespace tamrin::content {

// The halves of a surrogate pair.
inline bool Is_High_Surrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
inline bool Is_Low_Surrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Spaces, hard breaks and characters that did not fit count as white.
bool Is_White(const a_xyl_char& c);
// p moved off the second half of a surrogate pair onto the pair's start.
int32_t Snap_To_Char(const a_om_content& om, int32_t p);

int32_t Find_Bak_Char(const a_om_content& om, int32_t p);
int32_t Find_Fwd_Char(const a_om_content& om, int32_t p);
// The previous (next) word start: a character that is not white after one that is; 1 (nxyl)
// when there is none.
int32_t Find_Bak_Word(const a_om_content& om, int32_t p);
int32_t Find_Fwd_Word(const a_om_content& om, int32_t p);
// The character of the neighbouring hard line nearest along the path; p in the spiral layouts.
int32_t Find_Bak_Line(const a_om_content& om, int32_t p);
int32_t Find_Fwd_Line(const a_om_content& om, int32_t p);

// The index whose origin lies nearest to cell (ties: the lowest).
int32_t Find_Closest_Char(const a_om_content& om, Point cell);
// The hard line around p, its break included: [lo, hi).
void Hard_Line_Around(const a_om_content& om, int32_t p, int32_t& lo, int32_t& hi);
// The run around p of characters that are all white or all not white: [lo, hi).
void Word_Around(const a_om_content& om, int32_t p, int32_t& lo, int32_t& hi);

} // namespace tamrin::content
