#pragma once
// Scripts of headless sessions: one command per line, read in order by the headless host.
//
//   click H V [shift] [option]          press and release at window position (H, V)
//   drag H1 V1 H2 V2 [shift] [option]   press at the first point, move, release at the second
//   hover H V                           move the mouse without a button
//   key NAME [shift] [option]           Return, Enter, Escape, Tab, Backspace, Space, Delete,
//                                       Left, Right, Up, Down, Home, End, PageUp, PageDown,
//                                       F1..F15, or a single character
//   type TEXT                           every character of TEXT (the rest of the line)
//   menu CATEGORY ITEM                  a menu command
//   idle N                              N idle steps (the clock advances with each sleep)
//   answer BUTTON                       the answer to the next box or dialog: a button's number
//                                       (from 1) or text, or a path for a file dialog
//   screenshot OUT.png                  the main window's back buffer as a PNG file
//   quit                                a close request, as the window's close button
//   drop PATH[|PATH...]                 files dropped on the window
// Blank lines and lines starting with '#' are skipped; words are separated by blanks.

#include <cstdint>
#include <string>
#include <vector>

namespace tamrin::platform::headless {

enum a_script_op : uint8_t {
    SCRIPT_CLICK,
    SCRIPT_DRAG,
    SCRIPT_HOVER,
    SCRIPT_KEY,
    SCRIPT_TYPE,
    SCRIPT_MENU,
    SCRIPT_IDLE,
    SCRIPT_ANSWER,
    SCRIPT_SCREENSHOT,
    SCRIPT_QUIT,
    SCRIPT_DROP
};

struct a_script_step {
    a_script_op op = SCRIPT_QUIT;
    int line = 0; // line number in the script, from 1
    int16_t h1 = 0, v1 = 0, h2 = 0, v2 = 0;
    uint8_t mods = 0;     // a_host_mod bits
    bool is_char = false; // key: a character (HOST_EV_CHAR) or a special key (HOST_EV_KEY)
    bool keypad = false;
    uint8_t virtcode = 0;
    uint16_t unicode = 0;
    int32_t count = 0;   // idle
    int16_t menu_id = 0; // menu: category + item
    std::string text;    // type, answer, screenshot, drop
};

// Parses a whole script. On the first bad line answers false with `error` naming the line.
bool Script_Parse(const std::string& text, std::vector<a_script_step>& steps, std::string& error);

// Decodes UTF-8 into UTF-16 code units; malformed bytes become U+FFFD.
std::u16string Script_Utf16(const std::string& utf8);

// The key code of the key that types character c on a US keyboard (letters and digits are their
// own upper-case codes); 0 when there is none.
uint8_t Script_Char_Virtcode(uint16_t c);

} // namespace tamrin::platform::headless
