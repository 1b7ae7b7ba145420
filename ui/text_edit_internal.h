#pragma once
// What the parts of text editing in the window share.

#include "content/text_rec.h"
#include "content/text_scale.h"

namespace tamrin::ui {

// The current unit as the text module lays texts out for it (a document must be open).
content::a_text_unit_scope Edit_Unit_Scope();
// The edited text while keys and clicks go to it (the edit sub-phase of the text phase).
content::a_om_rec* Edited_In_Edit(int32_t& omx);
// The adjust controls show a character's overrides, without their reactions.
void Set_Style_Sliders(const content::a_xyl_char& c);
// The text tool's controls into g_text.controls (what new and changed texts take).
void Text_Controls_From_Panel();
// A selected text shown on the text tool's controls.
void Text_To_Panel(content::a_om_rec& om);

} // namespace tamrin::ui
