#include "ui/dialog_filter.h"

#include "platform/fail.h"
#include "ui/message.h"

using namespace tamrin::platform;

namespace tamrin::ui {

bool g_upshift = false;

namespace {

bool Is_Return(const a_keystroke& k) {
    return k.virtcode == VKEY_RETURN && !(k.mods & OPTIONKEY);
}
bool Is_Enter(const a_keystroke& k) {
    return k.virtcode == VKEY_PAD_RETURN;
}
bool Is_Ctrl(const a_keystroke& k, uint8_t virtcode) {
    return (k.mods & OPTIONKEY) && k.virtcode == virtcode;
}
bool Is_Cancel(const a_keystroke& k) {
    return k.virtcode == VKEY_ESCAPE || Is_Ctrl(k, VKEY_PERIOD);
}

bool Press(int16_t& item, int16_t n) {
    item = n;
    return true;
}

} // namespace

void Dialog_Filter_Reset() {
    g_upshift = false;
}

bool DialogFilterYesNo(int16_t dlog_id, const a_keystroke& k, int16_t& item) {
    switch (dlog_id) {
    case DLOG_MESSAGE:
        return (Is_Return(k) || Is_Enter(k) || Is_Cancel(k)) && Press(item, 1);
    case DLOG_SAVE_QUESTION:
        if (Is_Ctrl(k, 'D')) return Press(item, 3);
        [[fallthrough]];
    case DLOG_QUESTION:
        if (Is_Return(k) || Is_Enter(k)) return Press(item, 1);
        return Is_Cancel(k) && Press(item, 2);
    default:
        Internal_Error("DialogFilterYesNo: unknown dialog");
        return false;
    }
}

bool DialogFilter1(a_keystroke& k, int16_t& item) {
    if (Is_Cancel(k)) return Press(item, 2);
    if (Is_Return(k) || Is_Enter(k)) return Press(item, 1);
    if (g_upshift && k.unicode >= 'a' && k.unicode <= 'z') {
        k.unicode = static_cast<uint16_t>(k.unicode - 'a' + 'A');
        k.charcode = static_cast<uint8_t>(k.unicode);
    }
    return false;
}

bool DialogFilter2(const a_keystroke& k, int16_t& item) {
    if (Is_Cancel(k)) return Press(item, 2);
    return Is_Enter(k) && Press(item, 1);
}

} // namespace tamrin::ui
