#include "app/menu_rules.h"

#include "ui/interface_rec.h"

using namespace tamrin::ui;

namespace tamrin::app {

namespace {

bool Object_Phase(const a_menu_state& s) {
    return s.phase == SYMBOL_PHASE || s.phase == PHOTO_PHASE || s.phase == TEXT_PHASE;
}

} // namespace

bool Menu_Title_Enabled(int16_t menu, const a_menu_state& s) {
    switch (menu) {
    case MENU_FILE:
    case MENU_OPTIONS:
    case MENU_HELP:
        return true;
    case MENU_EDIT:
    case MENU_IMPORT:
    case MENU_EXPORT:
    case MENU_ARRANGE:
        return s.doc_open;
    case MENU_ZOOM:
        return s.doc_open && s.phase != COLLAGE_PHASE && s.phase != PREVIEW_PHASE;
    default:
        return false;
    }
}

bool Menu_Gate_Open(int16_t id, const a_menu_state& s) {
    if (s.enable == ENABLE_ALL && s.active) return true;
    if (s.enable == ENABLE_NONE) return false;
    // Undo (401), Cut (404), Copy (405) and Paste (406) serve a dialog's text fields.
    return id == MENU_EDIT + 1 || (id >= MENU_EDIT + 4 && id <= MENU_EDIT + 6);
}

bool Menu_Bar_Has_Arrange(const a_menu_state& s) {
    return s.doc_open && Object_Phase(s);
}

bool Rule_Always(const a_menu_state&) {
    return true;
}
bool Rule_Doc_Open(const a_menu_state& s) {
    return s.doc_open;
}
bool Rule_Not_Collage(const a_menu_state& s) {
    return s.phase != COLLAGE_PHASE;
}
bool Rule_Doc_Not_Collage(const a_menu_state& s) {
    return s.doc_open && s.phase != COLLAGE_PHASE;
}
bool Rule_Revert(const a_menu_state& s) {
    return Rule_Doc_Not_Collage(s) && s.doc_changed && !s.doc_new;
}
bool Rule_Undo(const a_menu_state& s) {
    return s.doc_open && s.can_undo && s.phase != COLLAGE_PHASE;
}
bool Rule_Redo(const a_menu_state& s) {
    return s.doc_open && s.can_redo && s.phase != COLLAGE_PHASE;
}
bool Rule_Selection(const a_menu_state& s) {
    return s.doc_open && s.nselected > 0;
}
bool Rule_Not_Preview(const a_menu_state& s) {
    return s.doc_open && s.phase != PREVIEW_PHASE;
}
bool Rule_Preview(const a_menu_state& s) {
    return s.doc_open && s.phase == PREVIEW_PHASE;
}
bool Rule_Zoom_Bigger(const a_menu_state& s) {
    return s.zoom < NZOOMS - 1;
}
bool Rule_Zoom_Smaller(const a_menu_state& s) {
    return s.zoom > 0;
}
bool Rule_Import(const a_menu_state& s) {
    return s.doc_open && s.phase != COLLAGE_PHASE && !s.clone;
}
bool Rule_Raise(const a_menu_state& s) {
    return s.can_raise;
}
bool Rule_Lower(const a_menu_state& s) {
    return s.can_lower;
}
bool Rule_Position(const a_menu_state& s) {
    return Object_Phase(s) && s.nselected > 0;
}
bool Rule_Scale(const a_menu_state& s) {
    return s.can_scale;
}

} // namespace tamrin::app
