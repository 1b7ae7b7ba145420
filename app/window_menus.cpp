#include "app/window_menus.h"

#include <vector>

#include "app/history_start.h"
#include "app/main_state.h"
#include "app/menu_table.h"
#include "content/arrange.h"
#include "content/selection.h"
#include "document/doc.h"
#include "platform/host.h"
#include "ui/current_content.h"
#include "ui/interface_rec.h"
#include "ui/photo_commands.h"

using namespace tamrin::platform;
using namespace tamrin::ui;

namespace tamrin::app {

a_menu_enable g_menu_enable = ENABLE_ALL;

namespace {

bool bar_has_arrange = false;

bool Row_Enabled(const a_menu_def& menu, const a_menu_row& row, const a_menu_state& s) {
    return row.action && Menu_Gate_Open(row.id, s) && Menu_Title_Enabled(menu.id, s) && row.enabled(s);
}

const a_menu_row* Find_Row(int16_t id, const a_menu_def** menu) {
    for (const a_menu_def& def : Menu_Table())
        for (const a_menu_row& row : def.rows)
            if (row.id == id && id != 0) {
                *menu = &def;
                return &row;
            }
    return nullptr;
}

a_host_menu_item Host_Item(const a_menu_def& def, const a_menu_row& row, const a_menu_state& s) {
    a_host_menu_item item;
    item.text = History_Menu_Text(row.id, row.label);
    item.id = row.id;
    for (const a_menu_key& k : row.keys)
        item.shortcuts.push_back({k.charcode, k.virtcode, k.mods});
    item.enabled = Row_Enabled(def, row, s);
    item.checkable = row.checked != nullptr;
    item.checked = row.checked && row.checked();
    if (!row.action && row.id != 0) item.status = MENU_NOT_BUILT;
    return item;
}

} // namespace

bool Menu_Item_Enabled(int16_t id, const a_menu_state& s) {
    const a_menu_def* menu = nullptr;
    const a_menu_row* row = Find_Row(id, &menu);
    return row && Row_Enabled(*menu, *row, s);
}

a_menu_state Current_Menu_State() {
    const document::a_doc_rec& d = document::g_doc;
    a_menu_state s;
    s.active = g_main.mytask;
    s.enable = g_menu_enable;
    s.doc_open = d.doc_open;
    s.doc_new = d.doc_new;
    s.doc_changed = d.doc_changed;
    s.phase = gs.curr_phase;
    s.editing_text = d.doc_open && gs.curr_phase == TEXT_PHASE && gs.txedit_phase == TXEDIT_EDIT;
    s.zoom = gs.grid_vals[ZOOM_GRID];
    s.can_undo = Can_Undo();
    s.can_redo = Can_Redo();
    if (!d.doc_open || !d.up) return s;
    s.clone = d.up->clonef;
    s.can_scale = Can_Scale();
    if (const content::a_unit_content* c = Current_Content()) {
        s.nselected = content::Selection_Count(c->oj);
        s.can_raise = content::Layer_Can_Arrange(c->oj, 1);
        s.can_lower = content::Layer_Can_Arrange(c->oj, -1);
    }
    // A text being edited has its own selection for Cut and Copy.
    if (s.editing_text && s.nselected == 0) s.nselected = 1;
    return s;
}

void Window_Menus_Install() {
    if (!g_host) return;
    const a_menu_state s = Current_Menu_State();
    bar_has_arrange = Menu_Bar_Has_Arrange(s);
    std::vector<a_host_menu> bar;
    for (const a_menu_def& def : Menu_Table()) {
        if (def.id == MENU_ARRANGE && !bar_has_arrange) continue;
        a_host_menu menu;
        menu.title = def.title;
        for (const a_menu_row& row : def.rows)
            menu.items.push_back(Host_Item(def, row, s));
        bar.push_back(menu);
    }
    g_host->Menu_Set_Bar(bar);
}

void Window_Menus_Update() {
    if (!g_host) return;
    const a_menu_state s = Current_Menu_State();
    g_host->Session_Set_Unsaved(s.doc_open && s.doc_changed);
    // The bar is set again when Arrange comes or goes or Undo/Redo name another operation.
    if (Menu_Bar_Has_Arrange(s) != bar_has_arrange || History_Menu_Texts_Changed()) {
        Window_Menus_Install();
        return;
    }
    for (const a_menu_def& def : Menu_Table())
        for (const a_menu_row& row : def.rows) {
            if (row.id == 0) continue;
            g_host->Menu_Enable(row.id, Row_Enabled(def, row, s));
            if (row.checked) g_host->Menu_Check(row.id, row.checked());
        }
}

bool Window_Menu_Command(int16_t id, bool shift) {
    const a_menu_def* menu = nullptr;
    const a_menu_row* row = Find_Row(id, &menu);
    if (!row) return false;
    // A shortcut or script never runs a command its item does not allow now.
    if (Menu_Item_Enabled(id, Current_Menu_State())) row->action(shift);
    return true;
}

a_modal_menus::a_modal_menus(a_menu_enable during) : before_(g_menu_enable) {
    g_menu_enable = during;
    Window_Menus_Update();
}

a_modal_menus::~a_modal_menus() {
    g_menu_enable = before_;
    Window_Menus_Update();
}

} // namespace tamrin::app
