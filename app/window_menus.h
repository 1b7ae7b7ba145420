#pragma once
// The window's menu bar, built from the menu table (menu_table.h): installing it, enabling its
// items by their rules after every interaction, and running a command only when its item is
// enabled, whether it came from the menu, a shortcut or a script.

#include <cstdint>

#include "app/menu_rules.h"

namespace tamrin::app {

// Puts the menu bar in place (the host shows it; the headless host checks scripted menus).
void Window_Menus_Install();
// Enables and checks the items as their rules say now, and shows Arrange only in the object
// phases; called after every interaction.
void Window_Menus_Update();
// Runs menu command id (menu + item) inside the caller's interaction when its item is enabled;
// false when no row has that id. shift: Shift was held.
bool Window_Menu_Command(int16_t id, bool shift = false);

// Whether item id is enabled in state s: built, past the modal gate, its menu's rule and its
// own; false for an id no row has.
bool Menu_Item_Enabled(int16_t id, const a_menu_state& s);

// The state the rules read, from the program's records.
a_menu_state Current_Menu_State();

// What the menus allow while one of the program's modal windows is up.
extern a_menu_enable g_menu_enable;

// Holds g_menu_enable at a value for a modal window's lifetime, the menus updated on the way in
// and out.
class a_modal_menus {
  public:
    explicit a_modal_menus(a_menu_enable during);
    ~a_modal_menus();
    a_modal_menus(const a_modal_menus&) = delete;
    a_modal_menus& operator=(const a_modal_menus&) = delete;

  private:
    a_menu_enable before_;
};

} // namespace tamrin::app
