#pragma once
// Host key and mouse events into the program's own stroke records.

#include "platform/host.h"
#include "platform/keys.h"

namespace tamrin::app {

// A character typed (HOST_EV_CHAR): Return gives virtcode 0x0D (0x29 on the keypad) with no
// character, 0x7F gives a Backspace, other ASCII characters carry themselves, characters from
// 0x80 on have charcode 0x7E and travel in unicode. Shift → SHIFTKEY, Ctrl → OPTIONKEY.
platform::a_keystroke Char_To_Keystroke(uint16_t unicode, uint8_t virtcode, bool keypad, uint8_t host_mods);

// A key that types nothing (HOST_EV_KEY): arrows, Delete (charcode 0x7F), Home, End, page
// keys, F1..F15; unicode is 0x7E.
platform::a_keystroke Special_Key_To_Keystroke(uint8_t virtcode, uint8_t host_mods);

// Modifiers of presses and key strokes (Ctrl → OPTIONKEY) and of hover strokes (Ctrl → CONTROLKEY).
platform::a_keymods Press_Mods(uint8_t host_mods);
platform::a_keymods Hover_Mods(uint8_t host_mods);

// The keys that arrive as HOST_EV_KEY and are handed on as key strokes.
bool Is_Special_Key(uint8_t virtcode);

} // namespace tamrin::app
