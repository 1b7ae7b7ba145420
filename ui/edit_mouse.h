#pragma once
// The mouse in the document view (CUSTOM_EDIT1): presses go to the current phase's tool; in
// the object phases they select, drag and resize objects through the object table.

#include "platform/keys.h"

namespace tamrin::ui {

// A press (button1) or a hover step at stroke.lmouse (window coordinates). TRUE: taken.
bool Edit1_MouseDown(const platform::a_mousestroke& stroke);

} // namespace tamrin::ui
