#include "app/history_start.h"

#include "app/app_alerts.h"
#include "document/doc.h"
#include "history/history.h"
#include "history/history_op.h"
#include "platform/host.h"
#include "ui/history_column.h"
#include "ui/interface_rec.h"
#include "ui/statevar.h"

using namespace tamrin::ui;

namespace tamrin::app {

namespace {

constexpr int16_t MENU_UNDO = 401, MENU_REDO = 402;

std::string g_undo_text, g_redo_text;

uint8_t Doc_Step(document::a_doc_history_op op) {
    switch (op) {
    case document::DOC_OP_CLONE:
        return history::OP_CLONE;
    case document::DOC_OP_UNCLONE:
        return history::OP_UNCLONE;
    case document::DOC_OP_TOGGLEPRINT:
        return history::OP_TOGGLEPRINT;
    }
    return history::OP_NOP;
}

document::a_doc_listener History_Listener() {
    document::a_doc_listener l;
    l.history_record = [](document::a_doc_history_op op) { SV_Set_Pending(Doc_Step(op)); };
    l.history_start = history::History_Base;
    l.history_clear = history::History_Clear;
    return l;
}

} // namespace

void History_Start() {
    history::a_history_services s = History_Window_Services();
    s.message = [](const std::string& text) { Plain_Alert(text, ""); };
    history::History_Init(s);
    Bind_History_Procs();
    document::Doc_Add_Listener(History_Listener());
}

std::string History_Menu_Text(int16_t id, const char* label) {
    if (id == MENU_UNDO) return g_undo_text = Undo_Menu_Text(false);
    if (id == MENU_REDO) return g_redo_text = Undo_Menu_Text(true);
    return label;
}

bool History_Menu_Texts_Changed() {
    return Undo_Menu_Text(false) != g_undo_text || Undo_Menu_Text(true) != g_redo_text;
}

bool Can_Undo() {
    return history::Undo_Op() != history::OP_NOP;
}

bool Can_Redo() {
    return history::Redo_Op() != history::OP_NOP;
}

void History_Toggle() {
    SV_Set_Bool(SV_HISTORY_OPTION, !gs.pref.history_option);
}

} // namespace tamrin::app
