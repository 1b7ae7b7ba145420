#pragma once
// The state-variable reactions of the window: the phase, tool, ring, bar and fill kind, the zoom
// and origin of the document view, and the layout procedures of every branch; and the bindings
// of the window's custom items and of the controls that change a panel's layout.

#include "ui/statevar.h"

namespace tamrin::ui {

void SV_Window_Reactions(a_sv_reactions& r);
void Bind_Window_Procs();

// Reaction of the outermost selection change: a single selected object takes the phase to its
// kind's phase; the panels follow the new selection.
void Window_Selection_Changed();

} // namespace tamrin::ui
