#include "platform/qt/qt_host.h"

// The key table: Qt keys onto the program's key codes. Letters and digits map by arithmetic.

#include <Qt>

namespace tamrin::platform::qt {

namespace {

struct a_key_row {
    int qt;
    uint8_t vkey;
};

const a_key_row k_keys[] = {
    {Qt::Key_Backspace, VKEY_BACK},
    {Qt::Key_Tab, VKEY_TAB},
    {Qt::Key_Backtab, VKEY_TAB},
    {Qt::Key_Return, VKEY_RETURN},
    {Qt::Key_Enter, VKEY_PAD_RETURN},
    {Qt::Key_Shift, VKEY_SHIFT},
    {Qt::Key_Control, VKEY_CONTROL},
    {Qt::Key_Alt, VKEY_ALT},
    {Qt::Key_Escape, VKEY_ESCAPE},
    {Qt::Key_Space, VKEY_SPACE},
    {Qt::Key_PageUp, VKEY_PAGEUP},
    {Qt::Key_PageDown, VKEY_PAGEDOWN},
    {Qt::Key_End, VKEY_END},
    {Qt::Key_Home, VKEY_HOME},
    {Qt::Key_Left, VKEY_LEFT},
    {Qt::Key_Up, VKEY_UP},
    {Qt::Key_Right, VKEY_RIGHT},
    {Qt::Key_Down, VKEY_DOWN},
    {Qt::Key_Insert, VKEY_INSERT},
    {Qt::Key_Delete, VKEY_DELETE},
    {Qt::Key_Equal, VKEY_EQUALS},
    {Qt::Key_Plus, VKEY_EQUALS},
    {Qt::Key_Minus, VKEY_MINUS},
    {Qt::Key_Underscore, VKEY_MINUS},
    {Qt::Key_Comma, VKEY_COMMA},
    {Qt::Key_Less, VKEY_COMMA},
    {Qt::Key_Period, VKEY_PERIOD},
    {Qt::Key_Greater, VKEY_PERIOD},
    {Qt::Key_Slash, VKEY_SLASH},
    {Qt::Key_Question, VKEY_SLASH},
    {Qt::Key_Semicolon, VKEY_SEMICOLON},
    {Qt::Key_Colon, VKEY_SEMICOLON},
    {Qt::Key_Apostrophe, VKEY_QUOTE},
    {Qt::Key_QuoteDbl, VKEY_QUOTE},
    {Qt::Key_BracketLeft, VKEY_LBRACKET},
    {Qt::Key_BraceLeft, VKEY_LBRACKET},
    {Qt::Key_BracketRight, VKEY_RBRACKET},
    {Qt::Key_BraceRight, VKEY_RBRACKET},
    {Qt::Key_Backslash, VKEY_BACKSLASH},
    {Qt::Key_Bar, VKEY_BACKSLASH},
    {Qt::Key_QuoteLeft, VKEY_GRAVE},
    {Qt::Key_AsciiTilde, VKEY_GRAVE},
};

} // namespace

uint8_t Qt_Key_To_Virtcode(int qt_key) {
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z)
        return static_cast<uint8_t>(VKEY_A + (qt_key - Qt::Key_A));
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)
        return static_cast<uint8_t>(VKEY_0 + (qt_key - Qt::Key_0));
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F15)
        return static_cast<uint8_t>(VKEY_F1 + (qt_key - Qt::Key_F1));
    for (const a_key_row& r : k_keys)
        if (r.qt == qt_key) return r.vkey;
    return 0;
}

int Virtcode_To_Qt_Key(uint8_t v) {
    if (v >= VKEY_A && v < VKEY_A + 26) return Qt::Key_A + (v - VKEY_A);
    if (v >= VKEY_0 && v <= VKEY_0 + 9) return Qt::Key_0 + (v - VKEY_0);
    if (v >= VKEY_F1 && v <= VKEY_F15) return Qt::Key_F1 + (v - VKEY_F1);
    for (const a_key_row& r : k_keys)
        if (r.vkey == v) return r.qt;
    return 0;
}

} // namespace tamrin::platform::qt
