#pragma once
// The paint status beside the layer bar: one short text (the selected object's description),
// repainted at once when it changes.

#include <string>

#include "platform/types.h"

namespace tamrin::ui {

// Stores the text; repaints the status node when the text differs from the one shown.
void PStatus_Set(const std::string& text);
const std::string& PStatus_Text();
// The node's drawing: light grey, the text centred and fitted in black (14-pixel interface font).
void PStatus_Paint(const Rect& nbounds);
void PStatus_Reset();

} // namespace tamrin::ui
