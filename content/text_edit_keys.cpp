#include "content/text_edit_keys.h"

#include "content/text_edit.h"
#include "content/text_edit_find.h"

using namespace tamrin::platform;

namespace tamrin::content {

namespace {

using a_finder = int32_t (*)(const a_om_content&, int32_t);

// The caret at p; a move that changes nothing plays the error sound (Home and End never do).
void Move_To(a_om_rec& om, int32_t p, bool quiet = false) {
    if (!quiet && p == Sel_Lo() && p == Sel_Hi()) Edit_Error_Sound();
    Set_Sel_Empty(om, p);
}

// Extends the low end backwards or the high end forwards (there is no anchor).
void Extend(a_om_rec& om, a_finder f, bool back) {
    const int32_t lo = Sel_Lo(), hi = Sel_Hi();
    const int32_t p = f(om, back ? lo : hi);
    if (p == (back ? lo : hi)) {
        Edit_Error_Sound();
        return;
    }
    Set_Sel_Range(om, back ? p : lo, back ? hi : p);
}

// Backspace (back) and Delete: the selection, else a character or (Ctrl) a word.
a_edit_key_result Delete_Key(int32_t omx, a_om_rec& om, const a_keystroke& k, bool back) {
    const int32_t lo = Sel_Lo(), hi = Sel_Hi();
    if (lo != hi) {
        Del_Range(omx, om, lo, hi);
        return EDIT_KEY_TAKEN;
    }
    if (k.mods & SHIFTKEY) return EDIT_KEY_NOT_TAKEN;
    const bool word = (k.mods & OPTIONKEY) != 0;
    if (back)
        Del_Range(omx, om, word ? Find_Bak_Word(om, lo) : Find_Bak_Char(om, lo), lo);
    else
        Del_Range(omx, om, hi, word ? Find_Fwd_Word(om, hi) : Find_Fwd_Char(om, hi));
    return EDIT_KEY_TAKEN;
}

// Left and Right: Shift extends, Ctrl goes by words.
void Horizontal_Key(a_om_rec& om, const a_keystroke& k, bool back) {
    const bool shift = (k.mods & SHIFTKEY) != 0, ctrl = (k.mods & OPTIONKEY) != 0;
    const a_finder f = back ? (ctrl ? Find_Bak_Word : Find_Bak_Char) : (ctrl ? Find_Fwd_Word : Find_Fwd_Char);
    if (shift) {
        Extend(om, f, back);
        return;
    }
    const int32_t lo = Sel_Lo(), hi = Sel_Hi();
    if (!ctrl && lo != hi) {
        Move_To(om, back ? lo : hi);
        return;
    }
    Move_To(om, f(om, back ? lo : hi));
}

// Up and Down: lines; Shift extends by lines, Ctrl goes to the ends, both extend by words.
void Vertical_Key(a_om_rec& om, const a_keystroke& k, bool up) {
    const bool shift = (k.mods & SHIFTKEY) != 0, ctrl = (k.mods & OPTIONKEY) != 0;
    if (shift && ctrl)
        Extend(om, up ? Find_Bak_Word : Find_Fwd_Word, up);
    else if (shift)
        Extend(om, up ? Find_Bak_Line : Find_Fwd_Line, up);
    else if (ctrl)
        Move_To(om, up ? 1 : om.nxyl, true);
    else
        Move_To(om, up ? Find_Bak_Line(om, Sel_Lo()) : Find_Fwd_Line(om, Sel_Hi()));
}

// Keys that type nothing: the arrows, Home, End and the two Returns.
a_edit_key_result Special_Key(int32_t omx, a_om_rec& om, const a_keystroke& k) {
    switch (k.virtcode) {
    case VKEY_LEFT:
    case VKEY_RIGHT:
        Horizontal_Key(om, k, k.virtcode == VKEY_LEFT);
        return EDIT_KEY_TAKEN;
    case VKEY_UP:
    case VKEY_DOWN:
        Vertical_Key(om, k, k.virtcode == VKEY_UP);
        return EDIT_KEY_TAKEN;
    case VKEY_HOME:
    case VKEY_END:
        Move_To(om, k.virtcode == VKEY_HOME ? 1 : om.nxyl, true);
        return EDIT_KEY_TAKEN;
    case VKEY_RETURN: {
        const char16_t cr[] = {CHAR_CR};
        Ed_Ins_UBuf(omx, om, std::u16string_view(cr, 1));
        return EDIT_KEY_TAKEN;
    }
    case VKEY_PAD_RETURN:
        return EDIT_KEY_OK;
    default:
        return EDIT_KEY_NOT_TAKEN;
    }
}

} // namespace

a_edit_key_result Edit_KeyDown(int32_t omx, a_om_rec& om, const a_keystroke& k) {
    constexpr uint8_t CHAR_BACKSPACE = 8, CHAR_TAB = 9, CHAR_ESCAPE = 27, CHAR_DELETE = 0x7F;
    if (k.charcode == CHAR_BACKSPACE || k.charcode == CHAR_DELETE)
        return Delete_Key(omx, om, k, k.charcode == CHAR_BACKSPACE);
    if (k.charcode == CHAR_ESCAPE || k.virtcode == VKEY_ESCAPE) return EDIT_KEY_CANCEL;
    if (k.charcode == 0) return Special_Key(omx, om, k);
    if (k.charcode == CHAR_TAB || k.charcode <= CHAR_ESCAPE) return EDIT_KEY_NOT_TAKEN;
    const char16_t typed[] = {char16_t(k.unicode)};
    Ed_Ins_UBuf(omx, om, std::u16string_view(typed, 1));
    return EDIT_KEY_TAKEN;
}

} // namespace tamrin::content
