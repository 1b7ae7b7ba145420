#pragma once
// The history column of the document view: a header, then one row per snapshot of the ring from
// the oldest down, labelled with the operation that made it; the current one in bold, those
// ahead of it (redo) greyed. A click on another row restores its snapshot. Also the texts of the
// Edit menu's Undo and Redo items and what the window does after a restore.

#include <string>

#include "history/history.h"
#include "platform/keys.h"
#include "platform/types.h"

namespace tamrin::ui {

inline constexpr int32_t HIST_HEADER = 24, HIST_ROW = 30;

// Row ix (0: the oldest snapshot) of a column with bounds col.
Rect Calc_Hist_Box(const Rect& col, int ix);
// The slot whose row holds pt, −1 for none.
int History_Find(const Rect& col, Point pt);

void History_Paint(const Rect& nbounds);
bool History_MouseDown(const platform::a_mousestroke& stroke);

// "Undo" or "Redo", followed by a blank and the operation's label when one is available.
std::string Undo_Menu_Text(bool redo);

// The column's drawing and clicks, the Undo and Redo one-shots.
void Bind_History_Procs();
// The window's side of the history: sounds, redrawing after a restore and after a new step
// (messages are the program's).
history::a_history_services History_Window_Services();

} // namespace tamrin::ui
