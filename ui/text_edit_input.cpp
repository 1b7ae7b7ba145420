// Text editing in the window: keys, presses and drags in the edited text, and the clipboard.
#include "ui/text_edit_session.h"

#include <cstdlib>

#include "content/text_create.h"
#include "content/text_edit.h"
#include "content/text_edit_clip.h"
#include "content/text_edit_find.h"
#include "content/text_edit_keys.h"
#include "content/text_hit.h"
#include "content/text_layout.h"
#include "document/doc.h"
#include "history/history_op.h"
#include "platform/clock.h"
#include "platform/font_list.h"
#include "platform/host.h"
#include "render/current_unit.h"
#include "ui/current_content.h"
#include "ui/edit_mouse.h"
#include "ui/edit_view.h"
#include "ui/event_road.h"
#include "ui/interface_rec.h"
#include "ui/sound_effect.h"
#include "ui/text_edit_internal.h"
#include "ui/view_geometry.h"

using namespace tamrin::content;
using namespace tamrin::document;
using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr int16_t SOUND_REFUSED = 136;

void Redraw_Unit() {
    const a_view& v = gs.views[0];
    render::Current_Unit_UpToDate({v.zoom_factor.v, v.zoom_factor.h}, Doc_Draw);
}

void Set_Cursor(a_host_cursor_kind kind) {
    if (!g_host) return;
    a_host_cursor c;
    c.kind = kind;
    g_host->Cursor_Set(c);
}

// Presses in one place within the double-click time count up: 2 a word, 3 a hard line.
int32_t Click_Count(Point where, int32_t when) {
    static Point last_where{};
    static int32_t last_when = -100000, count = 0;
    const bool again = when - last_when <= Double_Click_Ticks() && std::abs(where.h - last_where.h) <= 4 &&
                       std::abs(where.v - last_where.v) <= 4;
    count = again ? count + 1 : 1;
    last_where = where;
    last_when = when;
    return count;
}

// A press in the edited text: a drag selects from the pressed character, a double click the
// word, a triple click the hard line, a click the caret (Shift: the selection grows to it).
void Track_Text_Range(a_om_rec& om, const a_mousestroke& stroke, Point cell) {
    const int32_t p = Find_Closest_Char(om, cell);
    const int32_t clicks = Click_Count(stroke.lmouse, stroke.when);
    if (clicks == 1 && Is_Hold(stroke.lmouse)) {
        Set_Sel_Empty(om, p);
        int32_t last = p;
        for (a_host_mouse ms = g_host->Mouse_State(); ms.button; ms = g_host->Mouse_State()) {
            const int32_t q = Find_Closest_Char(om, ScreenToCell(gs.views[0], ms.local));
            if (q != last) {
                Set_Sel_Range(om, p, q);
                Redraw_Unit();
                last = q;
            }
            g_host->Sleep_Ms(10);
        }
        return;
    }
    int32_t lo = p, hi = p;
    if (clicks >= 3)
        Hard_Line_Around(om, p, lo, hi);
    else if (clicks == 2)
        Word_Around(om, p, lo, hi);
    else if (stroke.mods & SHIFTKEY) {
        lo = p >= Sel_Lo() ? Sel_Lo() : p;
        hi = p >= Sel_Lo() ? p : Sel_Hi();
    }
    Set_Sel_Range(om, lo, hi);
}

void TextR_Copy(bool cut) {
    int32_t omx = 0;
    a_om_rec* om = Edited_In_Edit(omx);
    if (!om || Sel_Lo() == Sel_Hi()) {
        Sound_Effect(SOUND_REFUSED);
        return;
    }
    g_host->Clipboard_Put(Range_Clip_Items(*om, Sel_Lo(), Sel_Hi()));
    if (!cut) return;
    const a_text_unit_scope scope = Edit_Unit_Scope();
    Del_Range(omx, *om, Sel_Lo(), Sel_Hi());
    SV_Set_Pending(history::OP_TEXT_CUT);
}

// Paste takes the first text form the clipboard holds: a character range, a whole text, then
// Unicode and plain text. Pictures and photo records are not text.
bool TextR_Paste() {
    a_unit_content* c = Current_Content();
    if (!c || !g_host) return false;
    a_clip_item item;
    const a_text_unit_scope scope = Edit_Unit_Scope();
    int32_t omx = 0;
    a_om_rec* om = Edited_In_Edit(omx);
    if (g_host->Clipboard_Get(CLIP_TEXT_RANGE, item)) {
        const std::vector<a_xyl_char> chars = Range_From_Clip_Bytes(item.bytes, Count_Fonts());
        if (chars.empty()) return true;
        if (gs.curr_phase != TEXT_PHASE) SV_Set_Enum(SV_PHASE, TEXT_PHASE);
        if (om ? Paste_Range_Into(omx, *om, chars) : Paste_Range_New(c->oj, chars) != 0)
            SV_Set_Pending(history::OP_TEXT_PASTE);
        return true;
    }
    if (g_host->Clipboard_Get(CLIP_TEXT_RECORD, item)) {
        if (gs.curr_phase != TEXT_PHASE) SV_Set_Enum(SV_PHASE, TEXT_PHASE);
        if (Do_Paste_OM(c->oj, item.bytes) != 0) SV_Set_Pending(history::OP_TEXT_PASTE);
        return true;
    }
    std::u16string text;
    if (g_host->Clipboard_Get(CLIP_UNICODE_TEXT, item))
        text = Unicode_From_Clip_Bytes(item.bytes);
    else if (g_host->Clipboard_Get(CLIP_TEXT, item))
        text = Roman_From_Clip_Bytes(item.bytes);
    else
        return false;
    if (!text.empty() && Text_Inject_Unicode(c->oj, text)) SV_Set_Pending(history::OP_TEXT_PASTE);
    return true;
}

// The Edit menu's shortcuts while a text is edited (Ctrl with X, C, V, A); Paste also in the
// text phase without an edit.
bool Clipboard_Key(const a_keystroke& k) {
    if (!(k.mods & OPTIONKEY) || (k.mods & SHIFTKEY)) return false;
    int32_t omx = 0;
    a_om_rec* om = Edited_In_Edit(omx);
    switch (k.unicode) {
    case CTRL_C:
    case CTRL_X:
        if (!om) return false;
        TextR_Copy(k.unicode == CTRL_X);
        return true;
    case CTRL_A:
        if (!om) return false;
        Set_Sel_Range(*om, 1, om->nxyl);
        return true;
    case CTRL_V:
        return (om || gs.curr_phase == TEXT_PHASE) && TextR_Paste();
    default:
        return false;
    }
}

} // namespace

bool Text_Edit_Key(const a_keystroke& k) {
    int32_t omx = 0;
    if (!g_doc.doc_open || !g_doc.up || (!Edited_In_Edit(omx) && !(k.mods & OPTIONKEY))) return false;
    SV_Begin_Interaction();
    bool taken = false;
    if (a_om_rec* om = Edited_In_Edit(omx)) {
        const a_text_unit_scope scope = Edit_Unit_Scope();
        OM_BringUpToDate(omx, *om);
        switch (Edit_KeyDown(omx, *om, k)) {
        case EDIT_KEY_TAKEN:
            taken = true;
            break;
        case EDIT_KEY_OK:
            Edit_OK();
            taken = true;
            break;
        case EDIT_KEY_CANCEL:
            Edit_Cancel();
            taken = true;
            break;
        default:
            break;
        }
    }
    if (!taken) taken = Clipboard_Key(k);
    SV_End_Interaction();
    Road_Update();
    return taken;
}

bool Text_Edit_Menu_Clipboard(uint16_t ctrl_char) {
    if (!g_doc.doc_open || !g_doc.up) return false;
    a_keystroke k;
    k.unicode = ctrl_char;
    k.mods = OPTIONKEY;
    return Clipboard_Key(k);
}

bool Text_Edit_Press(const a_mousestroke& stroke, Point cell) {
    int32_t omx = 0;
    a_om_rec* om = Edited_In_Edit(omx);
    if (!om) return false;
    const a_text_unit_scope scope = Edit_Unit_Scope();
    if (!OM_Is_Inside(omx, *om, cell)) return false;
    Track_Text_Range(*om, stroke, cell);
    return true;
}

bool Text_Edit_Hover(Point cell) {
    int32_t omx = 0;
    a_om_rec* om = Edited_In_Edit(omx);
    if (!om) return false;
    const a_text_unit_scope scope = Edit_Unit_Scope();
    Set_Cursor(OM_Is_Inside(omx, *om, cell) ? HOST_CURSOR_IBEAM : HOST_CURSOR_HAND);
    return true;
}

void Set_Sel_Closest(Point cell) {
    a_unit_content* c = Current_Content();
    int32_t omx = 0;
    a_om_rec* om = c ? Edited_Text(c->oj, omx) : nullptr;
    if (!om || !g_doc.up) return;
    const a_text_unit_scope scope = Edit_Unit_Scope();
    OM_BringUpToDate(omx, *om);
    Set_Sel_Empty(*om, Find_Closest_Char(*om, cell));
}

} // namespace tamrin::ui
