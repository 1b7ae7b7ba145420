#pragma once
// The menus the window offers so far: File's print commands and Quit, Edit's Paste of a
// picture (without Ctrl+V, which text editing takes), and Arrange's four scale commands.
// Each item is one row: id, label, shortcut, the rule that enables it and its action.

#include <cstdint>

namespace tamrin::app {

// Puts the menu bar in place (the host shows it; the headless host checks scripted menus).
void Window_Menus_Install();
// Enables the items whose rule allows them now; called after every interaction.
void Window_Menus_Update();
// Runs menu command id (category + item) inside the caller's interaction; false when no row of
// these menus has that id.
bool Window_Menu_Command(int16_t id);

} // namespace tamrin::app
