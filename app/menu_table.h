#pragma once
// The window's menus as tables: each item is one row of id, label, shortcuts, the rule that
// enables it and its action. A command whose module is not built yet stays in its menu,
// disabled, with a status text that says so. Adding a command is adding one row.

#include <cstdint>
#include <vector>

#include "app/menu_rules.h"
#include "platform/host.h"

namespace tamrin::app {

// The shortcut hint of a row (shown the desktop's way, "Ctrl+S", by the host).
struct a_menu_key {
    uint16_t charcode = 0; // a character, or 0 for a key code
    uint8_t virtcode = 0;
    uint8_t mods = 0; // platform::a_host_mod bits
};

struct a_menu_row {
    int16_t id = 0; // menu id + item number; 0 with no label: a separator
    const char* label = "";
    std::vector<a_menu_key> keys;
    bool (*enabled)(const a_menu_state& s) = Rule_Always;
    void (*action)(bool shift) = nullptr; // nullptr: the command's module is not built yet
    bool (*checked)() = nullptr;          // nullptr: no check mark
};

struct a_menu_def {
    int16_t id = 0;
    const char* title = "";
    std::vector<a_menu_row> rows;
};

// Every menu in bar order (Arrange is shown only in the object phases).
const std::vector<a_menu_def>& Menu_Table();

// The status text of an item whose module is not built yet.
inline constexpr const char* MENU_NOT_BUILT = "This command is not available in this version yet.";

inline a_menu_key Ctrl_Key(char c) {
    return {uint16_t(c), 0, platform::HOSTMOD_CTRL};
}
inline a_menu_key Alt_Key(char c) {
    return {uint16_t(c), 0, platform::HOSTMOD_ALT};
}

} // namespace tamrin::app
