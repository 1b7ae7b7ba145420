#pragma once
// The control procedures whose modules exist, bound to them: the canvas sliders and commands of
// the current unit, the object table's alignment, spreading, duplicating and deleting with the
// states of their buttons, the stamp warp buttons, the disc printer switches' states, the
// re-render of the current unit, and the name of the seventh gradient kind. Everything else
// stays a named no-op that logs until its module binds it.

#include "ui/statevar.h"

namespace tamrin::ui {

void Bind_Control_Procs();

// The state-variable reactions of the controls: a toggle whose value is a state variable's is
// repainted when the variable changes.
void SV_Control_Reactions(a_sv_reactions& r);

} // namespace tamrin::ui
