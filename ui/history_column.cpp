#include "ui/history_column.h"

#include "content/selection.h"
#include "content/unit_content.h"
#include "document/doc.h"
#include "history/history_op.h"
#include "platform/draw.h"
#include "platform/utf16.h"
#include "render/current_unit.h"
#include "ui/control_buttons.h"
#include "ui/control_procs.h"
#include "ui/control_text.h"
#include "ui/control_tables.h"
#include "ui/edit_view.h"
#include "ui/interface_rec.h"
#include "ui/node_list.h"
#include "ui/sound_effect.h"
#include "ui/statevar.h"
#include "ui/string_list.h"
#include "ui/window_reactions.h"

using namespace tamrin::history;
using namespace tamrin::platform;

namespace tamrin::ui {

namespace {

constexpr int16_t TEXT_HISTORY = 133, TEXT_UNDO = 89, TEXT_REDO = 121;
constexpr int16_t SOUND_STEP = 130, SOUND_LIMIT = 136;
constexpr int16_t HIST_TEXT_SIZE = 14, ROW_TEXT_SIZE = 12;
constexpr a_pixel24 CURRENT_COLOR{29, 51, 85}, REDO_COLOR{70, 70, 70}, PAST_COLOR{0, 0, 0};

std::string Op_Label(uint8_t op) {
    std::string label;
    Get_Translated_String(label, STRL_HISTORY, History_Op_Label_Entry(op));
    return label;
}

std::string Interface_Text(int16_t strx) {
    std::string s;
    Get_Translated_String(s, STRL_INTERFACE, strx);
    return s;
}

// The column's bounds now (empty when it is not shown).
Rect Column_Bounds() {
    const uint16_t nx = g_custom[CUSTOM_HISTORY].nodex;
    return nx ? g_curr[nx].nbounds : Rect{};
}

void Paint_Row(const Rect& box, int slotx, bool after_current) {
    const a_hist_rec& h = History_Ring();
    const bool current = slotx == h.curr;
    SetForeColor(current ? 214 : 242, current ? 224 : 242, current ? 240 : 242);
    PaintRect(MakeRect(box.left, box.top + 1, box.right, box.bottom - 1));
    Rect text = box;
    text.left += 20;
    text.right -= 4;
    std::string label = Op_Label(h.list[slotx].op);
    if (!h.list[slotx].stored) label += " (lost)";
    Draw_UString_Fit(JUST_LEFT, ROW_TEXT_SIZE, current, Utf8_To_Utf16(label), text,
                     current         ? CURRENT_COLOR
                     : after_current ? REDO_COLOR
                                     : PAST_COLOR);
}

// Everything the document view, the panels and the menus show of the document.
void Window_After_Restore() {
    // The edited text's record was replaced: the edit ends with the document as restored.
    if (gs.txedit_phase != TXEDIT_MOVE) SV_Set_Enum(SV_TXEDIT_PHASE, TXEDIT_MOVE);
    document::a_doc_rec& d = document::g_doc;
    for (uint32_t ux = 1; ux <= d.doc_template.nunits; ++ux)
        if (d.doc_units[ux - 1] && d.unit(ux).content) content::Obj_Select_None(d.unit(ux).content->oj);
    render::All_Units_PostRender();
    Window_Selection_Changed();
    SV_Set_Virtual(SV_CONFIG_ALL);
    Edit_InvalAll();
}

} // namespace

Rect Calc_Hist_Box(const Rect& col, int ix) {
    const int32_t top = col.top + HIST_HEADER + HIST_ROW * ix;
    return MakeRect(col.left + 1, top, col.right, top + HIST_ROW);
}

int History_Find(const Rect& col, Point pt) {
    const a_hist_rec& h = History_Ring();
    int row = 0;
    for (int ix = h.lo; ix != h.hi; ix = Modulo(ix + 1), ++row)
        if (PtInRect(pt, Calc_Hist_Box(col, row))) return ix;
    return -1;
}

void History_Paint(const Rect& nbounds) {
    SetForeColor(255, 255, 255);
    PaintRect(nbounds);
    Rect head = nbounds;
    head.bottom = head.top + HIST_HEADER;
    head.left += 6;
    Draw_UString_Fit(JUST_LEFT, HIST_TEXT_SIZE, true, Utf8_To_Utf16(Interface_Text(TEXT_HISTORY)), head,
                     PAST_COLOR);
    const a_hist_rec& h = History_Ring();
    if (!document::g_doc.doc_open || h.lo == h.hi) return;
    bool after = false;
    int row = 0;
    for (int ix = h.lo; ix != h.hi; ix = Modulo(ix + 1), ++row) {
        const Rect box = Calc_Hist_Box(nbounds, row);
        if (box.top >= nbounds.bottom) break;
        Paint_Row(box, ix, after);
        if (ix == h.curr) after = true;
    }
}

bool History_MouseDown(const a_mousestroke& stroke) {
    const int slotx = History_Find(Column_Bounds(), stroke.lmouse);
    if (!stroke.button1) {
        if (slotx >= 0) Finger_Cursor();
        return slotx >= 0;
    }
    if (slotx < 0 || slotx == History_Ring().curr) {
        Sound_Effect(SOUND_LIMIT);
        return true;
    }
    Sound_Effect(SOUND_STEP);
    Restore_State(slotx);
    return true;
}

std::string Undo_Menu_Text(bool redo) {
    std::string text = Interface_Text(redo ? TEXT_REDO : TEXT_UNDO);
    const uint8_t op = redo ? Redo_Op() : Undo_Op();
    if (op != OP_NOP) text += " " + Op_Label(op);
    return text;
}

void Bind_History_Procs() {
    Proc_Bind_Draw(PROC_HISTORY_PAINT, History_Paint);
    Proc_Bind_Hit(PROC_HISTORY_MOUSEDOWN, History_MouseDown);
    Proc_Bind_Action(PROC_UNDO_BUTTON, Undo_Button);
    Proc_Bind_Action(PROC_REDO_BUTTON, Redo_Button);
}

a_history_services History_Window_Services() {
    a_history_services s;
    s.sound = Sound_Effect;
    s.after_restore = Window_After_Restore;
    s.changed = [] {
        if (const uint16_t nx = g_custom[CUSTOM_HISTORY].nodex) Node_Inval2(nx);
    };
    s.doc_changed = [] { SV_Set_Bool(SV_DOC_CHANGED, true); };
    return s;
}

} // namespace tamrin::ui
