#include "app/window_menus.h"

#include <vector>

#include "app/main_loop.h"
#include "app/window_print.h"
#include "document/doc.h"
#include "platform/host.h"
#include "ui/interface_rec.h"
#include "ui/photo_commands.h"
#include "ui/sheet_preview.h"
#include "ui/sound_effect.h"

using namespace tamrin::platform;
using namespace tamrin::ui;

namespace tamrin::app {

namespace {

constexpr int16_t SOUND_NOTHING = 136;

bool Doc_Open() {
    return document::g_doc.doc_open;
}
bool Can_Print() {
    return Doc_Open() && gs.curr_phase != COLLAGE_PHASE;
}
bool Always() {
    return true;
}
bool In_Preview() {
    return Doc_Open() && gs.curr_phase == PREVIEW_PHASE;
}

struct a_menu_row {
    int16_t id;
    const char* label;
    char shortcut; // Ctrl + this letter; 0: none
    bool (*enabled)();
    void (*action)();
};

struct a_menu_def {
    const char* title;
    std::vector<a_menu_row> rows;
};

const std::vector<a_menu_def>& Menus() {
    static const std::vector<a_menu_def> menus = {
        {"File",
         {{308, "Print Setup...", 'U', Can_Print, [] { Window_Print_Setup(); }},
          {309, "Print...", 'P', Can_Print, [] { Window_Print(false); }},
          {311, "Quit", 'Q', Always, Do_File_Quit}}},
        {"Edit",
         {{406, "Paste", 0, Doc_Open,
           [] {
               if (!Photo_Paste_Clipboard()) Sound_Effect(SOUND_NOTHING);
           }},
          // No Ctrl+A / Ctrl+D yet: the text editor takes them while the rows serve the preview only.
          {407, "Select All", 0, In_Preview, PrintPreview_Select_All},
          {408, "Select None", 0, In_Preview, PrintPreview_Select_None}}},
        {"Arrange",
         {{912, "Scale to fit Horizontally", 0, Can_Scale, [] { Photo_Scale_Command(content::SCALE_FIT_H); }},
          {913, "Scale to fit Vertically", 0, Can_Scale, [] { Photo_Scale_Command(content::SCALE_FIT_V); }},
          {914, "Scale to cover preserving aspect", 0, Can_Scale,
           [] { Photo_Scale_Command(content::SCALE_COVER_P); }},
          {915, "Scale to cover distorting", 0, Can_Scale,
           [] { Photo_Scale_Command(content::SCALE_COVER_D); }}}},
    };
    return menus;
}

} // namespace

void Window_Menus_Install() {
    if (!g_host) return;
    std::vector<a_host_menu> bar;
    for (const a_menu_def& def : Menus()) {
        a_host_menu menu;
        menu.title = def.title;
        for (const a_menu_row& row : def.rows) {
            a_host_menu_item item;
            item.text = row.label;
            item.id = row.id;
            if (row.shortcut) item.shortcuts.push_back({uint16_t(row.shortcut), 0, HOSTMOD_CTRL});
            item.enabled = row.enabled();
            menu.items.push_back(item);
        }
        bar.push_back(menu);
    }
    g_host->Menu_Set_Bar(bar);
}

void Window_Menus_Update() {
    if (!g_host) return;
    for (const a_menu_def& def : Menus())
        for (const a_menu_row& row : def.rows)
            g_host->Menu_Enable(row.id, row.enabled());
}

bool Window_Menu_Command(int16_t id) {
    for (const a_menu_def& def : Menus())
        for (const a_menu_row& row : def.rows)
            if (row.id == id) {
                if (row.enabled()) row.action();
                return true;
            }
    return false;
}

} // namespace tamrin::app
