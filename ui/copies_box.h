#pragma once
// The copies box (CUSTOM_QCOMBO): the three digits of the document's number of copies
// (doc_ncopies, 0..999), each with an up and a down button, and the arrow keys.

#include "platform/keys.h"
#include "platform/types.h"

namespace tamrin::ui {

// Column i (0 hundreds, 1 tens, 2 units) of the box whose corner is given.
void QC_Calc_Boxes(Point corner, int i, Rect& digit_box, Rect& up_box, Rect& dn_box);
// The digit column i shows for n copies; -1 for an empty box.
int QC_Digit(int32_t n, int i);
// Adds delta to the copies, held to 0..999 (sound 136 at a limit, else 130); redraws the box.
void QC_Delta(int32_t delta);
void QCombo_Paint(const Rect& nbounds);
bool QCombo_MouseDown(const platform::a_mousestroke& stroke);
// Up and Down arrows step by 1 (10 with Shift); other keys are not taken.
bool QCombo_KeyFilter(const platform::a_keystroke& key);

} // namespace tamrin::ui
