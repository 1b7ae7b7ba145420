#pragma once
// The Help menu's commands: the user manual and the about box.

#include <string>

namespace tamrin::app {

// Where the program lies: its "User Manual" folder is beside it.
void Help_Init(const std::string& program_folder);

// Opens the manual of the interface language in the desktop's document viewer, the English one
// when that is missing; message 50 when neither exists or no viewer starts.
void Do_Manual();
// The about box, until it is dismissed.
void Do_About();

} // namespace tamrin::app
