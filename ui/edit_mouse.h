#pragma once
// The mouse in the document view (CUSTOM_EDIT1): presses go to the current phase's tool; in
// the object phases they select, drag and resize objects through the object table.

#include "platform/keys.h"
#include "platform/types.h"

namespace tamrin::ui {

// A press (button1) or a hover step at stroke.lmouse (window coordinates). TRUE: taken.
bool Edit1_MouseDown(const platform::a_mousestroke& stroke);

// The double-click time in ticks.
int32_t Double_Click_Ticks();
// Whether the button stays down past half the double-click time, or the mouse moves away
// while it is down (a drag is a hold too).
bool Is_Hold(Point start);

} // namespace tamrin::ui
