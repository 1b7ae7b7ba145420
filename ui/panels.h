#pragma once
// The tool panel of every phase, tool and selection, as rows of controls (panel_layout.h). Each
// is a pure function of the panel state and the values of the controls in gs.

#include "ui/panel_layout.h"
#include "ui/panel_state.h"

namespace tamrin::ui {

// The panel of the state's phase. A phase without a panel is an internal error (empty panel).
a_panel Config_Tools_Panel(const a_panel_state& s);

a_panel Config_Paint_Tools(const a_panel_state& s);
a_panel Config_Canvas_Tools(const a_panel_state& s);
a_panel Config_Grid_Tools(const a_panel_state& s);
a_panel Config_Collage_Tools(const a_panel_state& s);
a_panel Config_Symbol_Tools(const a_panel_state& s);
a_panel Config_Photo_Tools(const a_panel_state& s);
a_panel Config_Text_Tools(const a_panel_state& s);
a_panel Config_Text_Edit(const a_panel_state& s);
a_panel Config_Preview_Tools(const a_panel_state& s);
a_panel Config_Paper_Tools(const a_panel_state& s);

// The alignment rows of a selection of two or more objects.
void Add_Alignment_Buttons(a_panel& p, content::a_selection_mix mix);
// The colouring group: the colouring disc with its reset button.
void Config_Colorizer(a_panel& p);
// The photo flip row.
void Add_Photo_Flips(a_panel& p);

} // namespace tamrin::ui
