// The menu bar's enable rules over a table of states, and the table's own shape.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/menu_table.h"
#include "app/window_menus.h"
#include "ui/interface_rec.h"

using namespace tamrin::app;
using namespace tamrin::ui;

namespace {

std::set<int> Enabled_Ids(const a_menu_state& s) {
    std::set<int> ids;
    for (const a_menu_def& def : Menu_Table())
        for (const a_menu_row& row : def.rows)
            if (row.id != 0 && Menu_Item_Enabled(row.id, s)) ids.insert(row.id);
    return ids;
}

a_menu_state Doc_State(uint8_t phase) {
    a_menu_state s;
    s.doc_open = true;
    s.phase = phase;
    return s;
}

// Items that are enabled whenever the program is free (no modal window, active): Quit, the
// two option toggles, the manual and the about box.
const std::set<int> FREE = {311, 505, 506, 601, 607};
const std::set<int> EXPORTS = {1103, 1104, 1105, 1106, 1107, 1108};

std::set<int> Join(std::initializer_list<std::set<int>> parts) {
    std::set<int> all;
    for (const auto& p : parts)
        all.insert(p.begin(), p.end());
    return all;
}

} // namespace

TEST(Menu_Rules, enable_table_over_states) {
    // catches: an item enabled in a state where its command cannot act (Revert on a new or
    // unchanged project, Save in the collage phase, Zoom in the preview, Bigger at the largest
    // zoom, Undo in the collage phase), a menu left usable under a modal window or while the program is
    // inactive, or an item that should work being disabled
    a_menu_state no_doc;
    no_doc.phase = NODOC_PHASE;

    a_menu_state fresh = Doc_State(PREVIEW_PHASE);
    fresh.doc_new = true;
    fresh.can_redo = true;

    a_menu_state editing = Doc_State(SYMBOL_PHASE);
    editing.doc_changed = true;
    editing.nselected = 1;
    editing.can_scale = true;
    editing.can_raise = true;
    editing.zoom = 4;
    editing.can_undo = true;

    a_menu_state saved_unchanged = Doc_State(TEXT_PHASE);

    a_menu_state collage = Doc_State(COLLAGE_PHASE);
    collage.doc_changed = true;
    collage.can_undo = true;

    a_menu_state clone_zoom0 = Doc_State(PHOTO_PHASE);
    clone_zoom0.clone = true;
    clone_zoom0.can_lower = true;
    clone_zoom0.nselected = 2;

    a_menu_state dialog_edit = editing;
    dialog_edit.enable = ENABLE_EDIT;
    a_menu_state dialog_none = editing;
    dialog_none.enable = ENABLE_NONE;
    a_menu_state inactive = editing;
    inactive.active = false;

    const std::set<int> file_doc = {301, 302, 303, 304, 305, 308, 309};
    const std::set<int> zoom_all = {1004, 1005, 1006, 1007, 1008};
    const std::set<int> positions = {906, 907, 908, 101, 102, 103, 104, 105, 121, 122, 123, 124, 125};
    const std::set<int> scales = {912, 913, 914, 915};
    const struct {
        const char* name;
        a_menu_state state;
        std::set<int> want;
    } cases[] = {
        {"no project", no_doc, Join({FREE, {302}})},
        {"new project on the preview", fresh, Join({FREE, file_doc, {402, 406, 407, 408}, EXPORTS})},
        {"changed saved project, symbol selected, zoom 4", editing,
         Join({FREE,
               file_doc,
               {306},
               {401, 404, 405, 406},
               {501, 503},
               {1002},
               zoom_all,
               EXPORTS,
               {901, 903},
               positions,
               scales})},
        {"saved unchanged project in the text phase", saved_unchanged,
         Join({FREE, file_doc, {406}, {501, 503}, {1001}, zoom_all, EXPORTS})},
        {"collage phase: only Quit of File", collage, Join({FREE, {406}, {501, 503}, EXPORTS})},
        {"clone unit, zoom 0, two photos selected", clone_zoom0,
         Join({FREE,
               file_doc,
               {404, 405, 406},
               {501, 503},
               {1001},
               zoom_all,
               EXPORTS,
               {902, 904},
               positions})},
        {"modal window with text fields", dialog_edit, {401, 404, 405, 406}},
        {"modal window without text fields", dialog_none, {}},
        {"program inactive", inactive, {401, 404, 405, 406}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Enabled_Ids(c.state), c.want);
    }
}

TEST(Menu_Rules, table_has_every_menu_once_and_unique_ids) {
    // catches: two rows with one id (a command running from the wrong item, or a row added
    // twice when menus are extended), a menu missing from the bar, or an item without a label
    std::set<int> ids;
    std::vector<std::string> titles;
    for (const a_menu_def& def : Menu_Table()) {
        titles.push_back(def.title);
        for (const a_menu_row& row : def.rows) {
            if (row.id == 0) continue;
            EXPECT_TRUE(ids.insert(row.id).second) << "id " << row.id << " twice";
            EXPECT_STRNE(row.label, "") << row.id;
        }
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"File", "Edit", "Options", "Zoom", "Import", "Export",
                                                "Arrange", "Help"}));
    // Commands whose modules are not built stay listed (disabled): the importers, for one.
    for (int id : {1201, 1202, 1203, 1205, 502, 508, 1101})
        EXPECT_TRUE(ids.count(id)) << id;
}
