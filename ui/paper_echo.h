#pragma once
// The picture of a layout (PaperEcho_Paint3): its title, the sheet with a drop shadow, every unit
// filled and outlined, the unit letters, the two measurement arrows of the first unit and the
// summary of its unit kinds. The layout chooser shows the selected layout this way; the recent
// layout boxes show thumbnails without letters, measures or kinds.

#include <string>

#include "layouts/template.h"
#include "layouts/template_name.h"
#include "platform/types.h"

namespace tamrin::ui {

// The translated name of a unit kind (item kind + 1 of the unit-kind list).
std::u16string Unit_Kind_Name(int kind);

// The texts of the layout names' placeholders in the current language.
layouts::a_layout_texts Translated_Layout_Texts();

// Draws into the current target, in its coordinates, inside bounds.
void PaperEcho_Paint3(bool showmeas, bool showkinds, bool showlett, bool is_thumb, const Rect& bounds,
                      const layouts::a_template& xtemplate);

} // namespace tamrin::ui
