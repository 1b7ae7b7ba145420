#pragma once
// The program's side of the history: its services and document listener, the Edit menu's Undo
// and Redo rows and the View menu's "Show History".

#include <cstdint>
#include <string>

namespace tamrin::app {

// Starts the history (after the modules): the window's services with the program's alert,
// the column's drawing and clicks, and the document's steps (clone, unclone, print flag; a new,
// opened or re-laid-out document starts afresh, a closed one empties the ring).
void History_Start();

// The text a menu row shows: Undo and Redo name the operation they take back or do again.
std::string History_Menu_Text(int16_t id, const char* label);
// Whether the Undo or Redo text differs from the one last asked for (the menu bar is then set
// again).
bool History_Menu_Texts_Changed();

// Whether the history holds a step to take back or to do again (the menu's rules add the rest).
bool Can_Undo();
bool Can_Redo();
// "Show History": the history column on or off (the menu's check mark reads the option).
void History_Toggle();

} // namespace tamrin::app
