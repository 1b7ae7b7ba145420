#pragma once
// The state-variable reactions that belong to the interface framework itself. The program
// starts from these and adds the reactions of the other modules as they exist.

#include "ui/statevar.h"

namespace tamrin::ui {

// Fills: Delta_Language (the whole window is invalidated), Recalc_NViews (one document view
// while a document is open, else none) and Delta_Doc_Open (arrow cursor; the phase becomes
// PREVIEW_PHASE when a document opened, NODOC_PHASE when it closed). doc_open is the
// document's flag and must outlive the table.
void SV_Framework_Reactions(a_sv_reactions& r, const bool* doc_open);

} // namespace tamrin::ui
