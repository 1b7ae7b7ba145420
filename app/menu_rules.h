#pragma once
// When each menu item of the window may run: a pure function of the state the menus read, so
// that the whole table can be checked for any state. A command id is its menu's id (a multiple
// of 20) plus the item's number.

#include <cstdint>

namespace tamrin::app {

// Which menus stay usable while one of the program's modal windows is up.
enum a_menu_enable : uint8_t {
    ENABLE_ALL,  // no modal window
    ENABLE_EDIT, // a dialog with text fields: Undo, Cut, Copy and Paste stay
    ENABLE_NONE, // nothing
};

// The menus' ids.
enum a_menu_id : int16_t {
    MENU_FILE = 300,
    MENU_EDIT = 400,
    MENU_OPTIONS = 500,
    MENU_HELP = 600,
    MENU_ARRANGE = 900,
    MENU_ZOOM = 1000,
    MENU_EXPORT = 1100,
    MENU_IMPORT = 1200,
};

// What the rules read.
struct a_menu_state {
    bool active = true; // the program is the active application
    a_menu_enable enable = ENABLE_ALL;
    bool doc_open = false;
    bool doc_new = false;     // never saved: Revert has nothing to go back to
    bool doc_changed = false; // changed since the last save or read
    uint8_t phase = 0;        // ui::a_phase
    bool editing_text = false;
    bool clone = false;     // the current unit shows another unit's content
    int32_t nselected = 0;  // selected objects of the current unit
    bool can_scale = false; // exactly one photo or symbol selected
    bool can_raise = false; // the single selected object can move up the stack
    bool can_lower = false;
    int16_t zoom = 0;      // the zoom grid's value, 0..4
    bool can_undo = false; // the history holds a step to take back
    bool can_redo = false; // the history holds a step to do again
};

// A menu's own rule (the whole menu); an id that is not one of the window's menus is disabled.
bool Menu_Title_Enabled(int16_t menu, const a_menu_state& s);
// The gate of modal windows and of an inactive program: only Edit's Undo, Cut, Copy and Paste
// may pass (with ENABLE_EDIT, or while inactive), every other item of every menu is closed.
bool Menu_Gate_Open(int16_t id, const a_menu_state& s);
// Whether the Arrange menu belongs on the bar (the object phases).
bool Menu_Bar_Has_Arrange(const a_menu_state& s);

// The items' own rules, named by what they ask.
bool Rule_Always(const a_menu_state& s);
bool Rule_Doc_Open(const a_menu_state& s);
bool Rule_Not_Collage(const a_menu_state& s);     // Open
bool Rule_Doc_Not_Collage(const a_menu_state& s); // New, Close, Save, Save As, printing
bool Rule_Revert(const a_menu_state& s);          // changed, saved before, not collage
bool Rule_Undo(const a_menu_state& s);
bool Rule_Redo(const a_menu_state& s);
bool Rule_Selection(const a_menu_state& s);   // Cut, Copy: an object is selected
bool Rule_Not_Preview(const a_menu_state& s); // Options on the view
bool Rule_Preview(const a_menu_state& s);     // Select All and None of the sheet
bool Rule_Zoom_Bigger(const a_menu_state& s);
bool Rule_Zoom_Smaller(const a_menu_state& s);
bool Rule_Import(const a_menu_state& s); // not collage, the unit is not a clone
bool Rule_Raise(const a_menu_state& s);
bool Rule_Lower(const a_menu_state& s);
bool Rule_Position(const a_menu_state& s); // objects are selected
bool Rule_Scale(const a_menu_state& s);

} // namespace tamrin::app
