#pragma once
// Key filters of the program's modal dialogs: which item a keystroke presses.

#include <cstdint>

#include "platform/keys.h"

namespace tamrin::ui {

// While TRUE, DialogFilter1 turns typed letters a..z into capitals.
extern bool g_upshift;
void Dialog_Filter_Reset();

// The question dialogs 1199, 1200, 1201. TRUE when k presses an item (set in item, from 1).
// Any other dialog number is an internal error.
bool DialogFilterYesNo(int16_t dlog_id, const platform::a_keystroke& k, int16_t& item);
// Return or Enter press item 1, Escape or Ctrl+"." item 2; letters are upper-cased in k
// while g_upshift is set.
bool DialogFilter1(platform::a_keystroke& k, int16_t& item);
// The same, but Return is left to the dialog (only Enter presses item 1) and nothing is
// upper-cased.
bool DialogFilter2(const platform::a_keystroke& k, int16_t& item);

} // namespace tamrin::ui
