#pragma once
// The modules the program starts between its main window and its loop, in their fixed order,
// the state-variable reactions of every module that exists, and the per-project interface
// state. A module that comes later joins Modules_Init, Modules_Stop and Program_Reactions.

#include <cstdint>
#include <string>

#include "document/doc.h"
#include "ui/statevar.h"

namespace tamrin::app {

// The render cache and the stamp cache (budgets from the machine's memory), the loaded border,
// the coordinate mappings, the object table, rendering, and the document with the program's
// content plug-ins (doc_plugins.h, with Init_SP1) and its listener.
void Modules_Init(int64_t physical_memory);
void Modules_Stop();

// The document view as the steps of a command that scrolls or centres it.
document::a_doc_view_steps Document_View_Steps();

// The reactions of the framework, the controls and the window; undo steps are only named
// until the history exists.
ui::a_sv_reactions Program_Reactions(void (*history_emit)(uint8_t op));
// The state variables bound to gs, the document and the preferences.
ui::a_sv_refs Program_Refs();

// Tools and fills to their defaults, the controls' new-project defaults, the document opened
// (SV_DOC_OPEN), current unit 1 with the view's focus on it. Then Init_SP2.
void Init_SP1();
void Init_SP2();

// A new project on the catalog layout with this sort key or label; FALSE (and a message on
// standard error) when there is none that can be used.
bool Open_Start_Layout(const std::string& key);

} // namespace tamrin::app
