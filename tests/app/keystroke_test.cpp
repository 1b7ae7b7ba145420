#include "app/keystroke.h"

#include <gtest/gtest.h>

using namespace tamrin::platform;
using namespace tamrin::app;

TEST(Keystroke, from_characters_and_keys) {
    // catches: Return or Backspace delivered as ordinary characters, non-ASCII characters
    // truncated into charcode, Ctrl reported as CONTROLKEY on presses, Delete without 0x7F
    struct {
        const char* what;
        bool special;
        uint16_t unicode;
        uint8_t virtcode;
        bool keypad;
        uint8_t host_mods;
        a_keystroke want;
    } cases[] = {
        {"return", false, 13, VKEY_RETURN, false, 0, {VKEY_RETURN, 0, KEYSTROKE_NO_CHAR, 0}},
        {"keypad return", false, 13, VKEY_PAD_RETURN, true, 0, {VKEY_PAD_RETURN, 0, KEYSTROKE_NO_CHAR, 0}},
        {"ctrl+backspace",
         false,
         0x7F,
         VKEY_BACK,
         false,
         HOSTMOD_CTRL,
         {VKEY_BACK, VKEY_BACK, KEYSTROKE_NO_CHAR, OPTIONKEY}},
        {"letter with shift", false, 'A', 'A', false, HOSTMOD_SHIFT, {'A', 'A', 'A', SHIFTKEY}},
        {"plus sign", false, '+', VKEY_EQUALS, false, HOSTMOD_SHIFT, {VKEY_EQUALS, '+', '+', SHIFTKEY}},
        {"e acute", false, 0xE9, 0, false, 0, {0, KEYSTROKE_NO_CHAR, 0xE9, 0}},
        {"delete",
         true,
         0,
         VKEY_DELETE,
         false,
         0,
         {VKEY_DELETE, KEYSTROKE_DELETE_CHAR, KEYSTROKE_NO_CHAR, 0}},
        {"ctrl+left", true, 0, VKEY_LEFT, false, HOSTMOD_CTRL, {VKEY_LEFT, 0, KEYSTROKE_NO_CHAR, OPTIONKEY}},
        {"F15", true, 0, VKEY_F15, false, 0, {VKEY_F15, 0, KEYSTROKE_NO_CHAR, 0}},
    };
    for (const auto& c : cases) {
        const a_keystroke k = c.special ? Special_Key_To_Keystroke(c.virtcode, c.host_mods)
                                        : Char_To_Keystroke(c.unicode, c.virtcode, c.keypad, c.host_mods);
        EXPECT_EQ(k.virtcode, c.want.virtcode) << c.what;
        EXPECT_EQ(k.charcode, c.want.charcode) << c.what;
        EXPECT_EQ(k.unicode, c.want.unicode) << c.what;
        EXPECT_EQ(k.mods, c.want.mods) << c.what;
    }
}

TEST(Keystroke, ctrl_is_option_on_presses_and_control_on_hover) {
    // catches: the two meanings of Ctrl swapped, Alt leaking into the program's modifiers
    EXPECT_EQ(Press_Mods(HOSTMOD_CTRL | HOSTMOD_SHIFT | HOSTMOD_ALT), OPTIONKEY | SHIFTKEY);
    EXPECT_EQ(Hover_Mods(HOSTMOD_CTRL | HOSTMOD_SHIFT | HOSTMOD_ALT), CONTROLKEY | SHIFTKEY);
    EXPECT_TRUE(Is_Special_Key(VKEY_PAGEUP));
    EXPECT_TRUE(Is_Special_Key(VKEY_F15));
    EXPECT_FALSE(Is_Special_Key(VKEY_INSERT));
    EXPECT_FALSE(Is_Special_Key(VKEY_RETURN));
}
