#include "ui/text_edit_session.h"

#include "content/selection.h"
#include "content/text_create.h"
#include "content/text_edit.h"
#include "content/text_layout.h"
#include "content/text_scale.h"
#include "content/text_state.h"
#include "document/doc.h"
#include "history/history_op.h"
#include "render/dirty.h"
#include "render/outer_mask.h"
#include "render/text_hook.h"
#include "ui/current_content.h"
#include "ui/interface_rec.h"
#include "ui/sound_effect.h"
#include "ui/text_edit_caret.h"
#include "ui/text_edit_internal.h"

using namespace tamrin::content;
using namespace tamrin::document;

namespace tamrin::ui {

namespace {

constexpr int16_t SOUND_REFUSED = 136;

// The edited text as it was when the edit began, for Cancel.
a_om_ptr g_before;

// Rendering draws the edited text above the rest while it is edited.
void Sync_Render() {
    render::g_render.edit_ux = g_ed.in_edit ? g_ed.edit_ux : 0;
    render::g_render.edit_objid = g_ed.in_edit ? g_ed.edit_objid : 0;
    g_text.selection.active = g_ed.in_edit && g_ed.edit_objid != 0;
}

void Mark_Edited() {
    a_unit_content* c = Current_Content();
    int32_t omx = 0;
    a_om_rec* om = c ? Edited_Text(c->oj, omx) : nullptr;
    if (om && g_doc.up) render::Add_Render_Dirty(*g_doc.up, om->bbox);
}

void Enter_Edit(bool is_new) {
    a_unit_content* c = Current_Content();
    int32_t omx = 0;
    a_om_rec* om = c ? Edited_Text(c->oj, omx) : nullptr;
    if (!om) {
        Sound_Effect(SOUND_REFUSED);
        return;
    }
    g_ed.edit_new = is_new;
    g_before = OM_Copy(*om);
    SV_Set_Enum(SV_TXEDIT_PHASE, TXEDIT_EDIT);
}

} // namespace

a_text_unit_scope Edit_Unit_Scope() {
    return a_text_unit_scope(render::Render_Text_Unit(g_doc.doc_template, g_doc.upx, *g_doc.up));
}

a_om_rec* Edited_In_Edit(int32_t& omx) {
    omx = 0;
    if (!g_ed.in_edit || gs.curr_phase != TEXT_PHASE || !g_doc.up) return nullptr;
    a_unit_content* c = Current_Content();
    return c ? Edited_Text(c->oj, omx) : nullptr;
}

void Text_Edit_Start() {
    a_edit_hooks h;
    h.error_sound = [] { Sound_Effect(SOUND_REFUSED); };
    h.show_style = Set_Style_Sliders;
    Text_Edit_Init(h);
    g_text.hooks.hide_caret = Caret_Inval;
    g_text.hooks.edit_insert = [](std::u16string_view text) {
        int32_t omx = 0;
        a_om_rec* om = Edited_In_Edit(omx);
        if (!om) return false;
        const a_text_unit_scope scope = Edit_Unit_Scope();
        Ed_Ins_UBuf(omx, *om, text);
        return true;
    };
}

void Check_Edit_Change(bool drawflag) {
    a_unit_content* c = Current_Content();
    int32_t omx = NULL_OMX;
    const bool one =
        c && gs.curr_phase == TEXT_PHASE && Is_One_Selected(c->oj, omx) && c->oj.at(omx).kind == TEXT_BLOCK;
    if (one && c->oj.at(omx).objid == g_ed.edit_objid) return;
    Caret_Inval();
    if (g_ed.edit_objid != 0 && g_ed.edit_ux == g_doc.upx) Mark_Edited();
    if (c)
        Set_Edited_Text(g_doc.upx, c->oj, one ? omx : 0);
    else
        Null_Ed();
    if (one && c->oj.at(omx).om) Text_To_Panel(*c->oj.at(omx).om);
    if (!one && gs.txedit_phase == TXEDIT_EDIT) SV_Set_Enum(SV_TXEDIT_PHASE, TXEDIT_MOVE);
    Sync_Render();
    if (drawflag) SV_Set_Virtual(SV_CONFIG_LSIDE);
}

void Delta_TxEdit_Phase(const a_sv_old&) {
    g_ed.in_edit = gs.txedit_phase == TXEDIT_EDIT;
    if (!g_ed.in_edit) {
        Caret_Inval();
        g_before.reset();
    }
    Mark_Edited();
    Sync_Render();
    SV_Set_Virtual(SV_CONFIG_LSIDE);
    Check_Edit_Change(true);
}

void Text_New_At(Point anchor) {
    a_unit_content* c = Current_Content();
    if (!c || !g_doc.up) return;
    if (Is_Table_Full(c->oj)) {
        Sound_Effect(SOUND_REFUSED);
        return;
    }
    // The topmost selected text is the basis of the new one.
    const a_om_content* basis = nullptr;
    for (int32_t omx = c->oj.nlist; omx >= 1 && !basis; --omx)
        if ((c->oj.at(omx).flags & SELECTED_FLAG) && c->oj.at(omx).kind == TEXT_BLOCK && c->oj.at(omx).om)
            basis = c->oj.at(omx).om.get();
    const a_text_unit_scope scope = Edit_Unit_Scope();
    Text_Controls_From_Panel();
    if (gs.curr_phase != TEXT_PHASE) SV_Set_Enum(SV_PHASE, TEXT_PHASE);
    const int32_t omx = Text_New2(c->oj, anchor, basis, u"");
    if (omx == 0) return;
    SV_Set_Pending(history::OP_TEXT_NEW);
    Check_Edit_Change(false);
    Enter_Edit(true);
}

void Text_Edit() {
    if (g_ed.edit_objid == 0) Check_Edit_Change(false);
    Enter_Edit(false);
}

void Edit_OK() {
    SV_Set_Pending(history::OP_TEXT_EDIT);
    SV_Set_Enum(SV_TXEDIT_PHASE, TXEDIT_MOVE);
}

// The text goes back to what it was when the edit began; a text made for the edit goes.
void Edit_Cancel() {
    a_unit_content* c = Current_Content();
    int32_t omx = 0;
    a_om_rec* om = c ? Edited_Text(c->oj, omx) : nullptr;
    if (om && g_ed.edit_new) {
        Mark_Edited();
        Null_Ed();
        Obj_Dispose(c->oj, omx);
        Obj_Select_None(c->oj);
    } else if (om && g_before) {
        const a_text_unit_scope scope = Edit_Unit_Scope();
        Begin_Text_Change(*om);
        static_cast<a_om_content&>(*om) = *g_before;
        om->cache.progress = 0;
        End_Text_Change(omx, *om);
    }
    g_before.reset();
    SV_Set_Pending(history::OP_TEXT_EDIT);
    SV_Set_Enum(SV_TXEDIT_PHASE, TXEDIT_MOVE);
    Sync_Render();
}

} // namespace tamrin::ui
