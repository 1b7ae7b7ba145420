#pragma once
// The road of one user interaction, for the main loop: the state-variable bracket around the
// interface tree's handling, then the invalid areas painted and shown.
//   mouse press or hover step:  Road_Mouse(stroke)   -> TRUE when a node took it
//   keystroke (after the text editor declined it): Road_Key(k) -> TRUE when a control took it
// The main loop calls Road_Update after every event and idle step (and on exposure).
//
// Start-up wiring (after the host, the strings and gs):
//   static a_host_node_backend backend(hooks);   // hooks of menus, scroll bars, labels...
//   Node_Init(&backend, control_items_or_null);   // before the first SV_Finish
//   Road_Init(&backend);
//   Annot_Init(tooltip_display_or_null, TickCount);
//   Fail_Init(Msg_Fail_Hooks());  Msg_Init(inputs);
//   a_sv_reactions r; SV_Framework_Reactions(r, &g_doc.doc_open); /* + other modules */
//   SV_Init(refs, r);
// A press nobody takes (Road_Mouse FALSE) plays the click-on-nothing sound; a repaint event
// of the host is backend.Expose(w, r) followed by Road_Update.

#include "platform/keys.h"

namespace tamrin::ui {

class a_host_node_backend;

void Road_Init(a_host_node_backend* backend);
void Road_Reset();

bool Road_Mouse(const platform::a_mousestroke& stroke);
bool Road_Key(const platform::a_keystroke& k);
// A hover step of idle processing (button1 FALSE): only looks, so no bracket; fixcursor lets
// the node under the mouse set the cursor. Then the tooltip tick and one propagation pass.
void Road_Hover(bool fixcursor, const platform::a_mousestroke& stroke);
void Road_Update();

} // namespace tamrin::ui
