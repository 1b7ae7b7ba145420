#include "app/keystroke.h"

using namespace tamrin::platform;

namespace tamrin::app {

a_keymods Press_Mods(uint8_t host_mods) {
    a_keymods m = 0;
    if (host_mods & HOSTMOD_SHIFT) m |= SHIFTKEY;
    if (host_mods & HOSTMOD_CTRL) m |= OPTIONKEY;
    return m;
}

a_keymods Hover_Mods(uint8_t host_mods) {
    a_keymods m = 0;
    if (host_mods & HOSTMOD_SHIFT) m |= SHIFTKEY;
    if (host_mods & HOSTMOD_CTRL) m |= CONTROLKEY;
    return m;
}

bool Is_Special_Key(uint8_t v) {
    return (v >= VKEY_PAGEUP && v <= VKEY_DOWN) || v == VKEY_DELETE || (v >= VKEY_F1 && v <= VKEY_F15);
}

a_keystroke Char_To_Keystroke(uint16_t unicode, uint8_t virtcode, bool keypad, uint8_t host_mods) {
    a_keystroke ks;
    ks.mods = Press_Mods(host_mods);
    if (unicode == 13) {
        ks.virtcode = keypad ? VKEY_PAD_RETURN : VKEY_RETURN;
        ks.charcode = 0;
        ks.unicode = KEYSTROKE_NO_CHAR;
    } else if (unicode == 0x7F) {
        ks.virtcode = VKEY_BACK;
        ks.charcode = VKEY_BACK;
        ks.unicode = KEYSTROKE_NO_CHAR;
    } else if (unicode < 0x80) {
        ks.virtcode = virtcode;
        ks.charcode = static_cast<uint8_t>(unicode);
        ks.unicode = unicode;
    } else {
        ks.virtcode = 0;
        ks.charcode = KEYSTROKE_NO_CHAR;
        ks.unicode = unicode;
    }
    return ks;
}

a_keystroke Special_Key_To_Keystroke(uint8_t virtcode, uint8_t host_mods) {
    a_keystroke ks;
    ks.virtcode = virtcode;
    ks.charcode = virtcode == VKEY_DELETE ? KEYSTROKE_DELETE_CHAR : 0;
    ks.unicode = KEYSTROKE_NO_CHAR;
    ks.mods = Press_Mods(host_mods);
    return ks;
}

} // namespace tamrin::app
