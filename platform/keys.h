#pragma once
// The program's key codes and the input records built from them.
// Key codes are virtual-key numbers: letters and digits are their upper-case ASCII codes,
// the other keys have the fixed numbers below. Both hosts translate into these.

#include <cstdint>

#include "platform/types.h"

namespace tamrin::platform {

enum : uint8_t {
    VKEY_BACK = 0x08,
    VKEY_TAB = 0x09,
    VKEY_RETURN = 0x0D,
    VKEY_SHIFT = 0x10,
    VKEY_CONTROL = 0x11,
    VKEY_ALT = 0x12,
    VKEY_ESCAPE = 0x1B,
    VKEY_SPACE = 0x20,
    VKEY_PAGEUP = 0x21,
    VKEY_PAGEDOWN = 0x22,
    VKEY_END = 0x23,
    VKEY_HOME = 0x24,
    VKEY_LEFT = 0x25,
    VKEY_UP = 0x26,
    VKEY_RIGHT = 0x27,
    VKEY_DOWN = 0x28,
    VKEY_PAD_RETURN = 0x29, // the return (Enter) key of the numeric keypad
    VKEY_INSERT = 0x2D,
    VKEY_DELETE = 0x2E,
    VKEY_0 = 0x30,     // '0'..'9' are 0x30..0x39
    VKEY_A = 0x41,     // 'A'..'Z' are 0x41..0x5A
    VKEY_PAD_0 = 0x60, // keypad digits 0x60..0x69
    VKEY_PAD_MULTIPLY = 0x6A,
    VKEY_PAD_ADD = 0x6B,
    VKEY_PAD_SUBTRACT = 0x6D,
    VKEY_PAD_DECIMAL = 0x6E,
    VKEY_PAD_DIVIDE = 0x6F,
    VKEY_F1 = 0x70, // F1..F15 are 0x70..0x7E
    VKEY_F15 = 0x7E,
    VKEY_SEMICOLON = 0xBA,
    VKEY_EQUALS = 0xBB, // the "=" / "+" key of the main block
    VKEY_COMMA = 0xBC,
    VKEY_MINUS = 0xBD,
    VKEY_PERIOD = 0xBE,
    VKEY_SLASH = 0xBF,
    VKEY_GRAVE = 0xC0,
    VKEY_LBRACKET = 0xDB,
    VKEY_BACKSLASH = 0xDC,
    VKEY_RBRACKET = 0xDD,
    VKEY_QUOTE = 0xDE,
};

// Modifier set of key and mouse strokes (a set of a_keymod, one bit each).
using a_keymods = uint8_t;
enum a_keymod : uint8_t {
    SHIFTKEY = 0x01,
    OPTIONKEY = 0x02,  // the Ctrl key on presses and key strokes
    CONTROLKEY = 0x04, // the Ctrl key on hover strokes
    COMMANDKEY = 0x08, // never produced by the keyboard
};

// Marker values of a_keystroke.
enum : uint16_t {
    KEYSTROKE_NO_CHAR = 0x7E,    // unicode of keys that type nothing; charcode of non-ASCII characters
    KEYSTROKE_DELETE_CHAR = 0x7F // charcode of the Delete key
};

// One key press as the program sees it.
struct a_keystroke {
    uint8_t virtcode = 0; // VKEY_* or letter/digit code
    uint8_t charcode = 0; // ASCII character, 0 for special keys, 0x7E outside ASCII, 0x7F for Delete
    uint16_t unicode = 0; // UTF-16 character typed, 0x7E for keys that type nothing
    a_keymods mods = 0;
};

// A window of the program: a small typed id, never a pointer into the host.
using a_window_ref = uint16_t;
enum : a_window_ref { NO_WINDOW = 0, MAIN_WINDOW = 1 };

// One button press (button1 TRUE) or one hover step (button1 FALSE) handed to the interface.
struct a_mousestroke {
    int32_t when = 0; // ticks
    a_window_ref window = NO_WINDOW;
    Point lmouse{}; // window-local position
    bool button1 = false;
    bool button2 = false; // always false: the right button is delivered as button1
    a_keymods mods = 0;
};

} // namespace tamrin::platform
