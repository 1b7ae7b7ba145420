#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/clone.h"
#include "layouts/template_list.h"
#include "platform/fail.h"
#include "platform/keys.h"
#include "tests/document/fake_content.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::layouts;
using namespace tamrin::document;

namespace {

class Doc_Units : public ::testing::Test {
  protected:
    void SetUp() override { world_.Install(); }
    void TearDown() override {
        Doc_Shutdown();
        EXPECT_EQ(world_.live_contents, 0); // every content made was disposed of
    }
    a_fake_world world_;
};

} // namespace

TEST_F(Doc_Units, new_project_makes_one_original_per_kind_run) {
    // catches: every unit made independent, groupx miscounted, or a run not broken by a kind change
    ASSERT_TRUE(Doc_New(
        Template_Of({UNIT_VISITING, UNIT_VISITING, UNIT_VISITING, UNIT_CD, UNIT_JEWEL_LID1, UNIT_VISITING})));
    const bool clones[] = {false, true, true, false, false, false};
    const uint32_t groups[] = {1, 2, 3, 1, 1, 1};
    for (uint32_t ux = 1; ux <= 6; ++ux) {
        EXPECT_EQ(g_doc.unit(ux).clonef, clones[ux - 1]) << ux;
        EXPECT_EQ(g_doc.unit(ux).groupx, groups[ux - 1]) << ux;
        EXPECT_TRUE(g_doc.unit(ux).printf) << ux;
        EXPECT_EQ(g_doc.unit(ux).content != nullptr, !clones[ux - 1]) << ux;
    }
    EXPECT_TRUE(g_doc.doc_open);
    EXPECT_TRUE(g_doc.doc_new);
    EXPECT_FALSE(g_doc.doc_changed);
    EXPECT_EQ(g_doc.doc_path, "Untitled");
    EXPECT_EQ(g_doc.upx, 1u);
    EXPECT_EQ(g_doc.up, &g_doc.unit(1));
    EXPECT_EQ(world_.history_starts, 1);
    // a 50 x 50 mm business card: 640 x 640 pixels, centred points
    EXPECT_EQ(g_doc.unit(2).paintbounds.right, 640);
    EXPECT_EQ(g_doc.unit(2).edit_focus.h, 320);
    EXPECT_EQ(g_doc.unit(4).paintbounds.right, 1200);
    EXPECT_EQ(Doc_Name_Changed(""), "Tamrin");
    EXPECT_EQ(Doc_Name_Changed("Untitled"), "Tamrin - Untitled");
}

TEST_F(Doc_Units, chooser_ok_opens_the_selected_layout) {
    // catches: OK on an empty chooser list expanding a garbage index
    Build_Template_List();
    EXPECT_FALSE(Proj_PickLayout2(0));
    EXPECT_FALSE(Proj_PickLayout2(Template_List_Count() + 1));
    EXPECT_FALSE(g_doc.doc_open);
    ASSERT_TRUE(Proj_PickLayout2(1));
    EXPECT_STREQ(g_doc.doc_template.label, Template_List_Get(1).label);
    EXPECT_GE(g_doc.doc_template.nunits, 1u);
    Template_List_Reset();
}

TEST_F(Doc_Units, unusable_templates_are_not_opened) {
    // catches: a template with no units, too many, or a zero-sized unit opening a project
    a_template none = Template_Of({});
    a_template flat = Template_Of({UNIT_RECT});
    flat.units[0].bbox.right = flat.units[0].bbox.left;
    a_template many = Template_Of({UNIT_RECT});
    many.nunits = MAXNUNITS + 1;
    for (const a_template* t : {&none, &flat, &many})
        EXPECT_FALSE(Doc_New(*t));
    EXPECT_FALSE(g_doc.doc_open);
}

TEST_F(Doc_Units, damaged_clone_flags_are_repaired) {
    // catches: a file whose unit 1 is a clone, or whose clone has a master of another kind,
    // ending the program or drawing the wrong content
    ASSERT_TRUE(Doc_New(Template_Of({UNIT_CD, UNIT_CD, UNIT_JEWEL_LID1, UNIT_JEWEL_LID1})));
    Set_Content(1, 7);
    Dispose_Unit_Content(g_doc.unit(1));
    g_doc.unit(1).clonef = true; // as a damaged file might say
    Dispose_Unit_Content(g_doc.unit(3));
    g_doc.unit(3).clonef = true;
    g_doc.unit(4).groupx = 99;
    g_doc.unit(4).paintbounds = Rect{0, 0, 5, 5};
    EXPECT_EQ(Find_Clone_Master(2), 1u); // never unit 0
    EXPECT_EQ(Repair_Doc_Units(), 2u);
    EXPECT_FALSE(g_doc.unit(1).clonef);
    EXPECT_TRUE(g_doc.unit(2).clonef);
    EXPECT_FALSE(g_doc.unit(3).clonef);
    EXPECT_EQ(Content(3), 0);
    EXPECT_EQ(g_doc.unit(4).groupx, 2u);
    EXPECT_EQ(g_doc.unit(4).paintbounds.right, 1200);
    EXPECT_EQ(Find_Clone_Master(4), 3u);
}

TEST_F(Doc_Units, clone_switch) {
    // catches: the first unit of a run becoming a clone, a changed original discarded without
    // asking, or a painted unit counted as pristine
    ASSERT_TRUE(Doc_New(Template_Of({UNIT_CD, UNIT_CD, UNIT_CD})));
    Toggle_Clone(1, world_.Clone_Steps());
    EXPECT_FALSE(g_doc.unit(1).clonef);
    EXPECT_EQ(world_.sounds, std::vector<int>{136});

    Set_Content(1, 5);
    Toggle_Clone(2, world_.Clone_Steps()); // a clone becomes independent with its master's content
    EXPECT_FALSE(g_doc.unit(2).clonef);
    EXPECT_EQ(Content(2), 5);

    Toggle_Clone(2, world_.Clone_Steps()); // equal to its master: a clone at once
    EXPECT_TRUE(g_doc.unit(2).clonef);
    EXPECT_EQ(world_.confirms, 0);

    Toggle_Clone(2, world_.Clone_Steps());
    Set_Content(2, 6);
    Toggle_Clone(2, world_.Clone_Steps()); // changed: asked, and Cancel keeps it
    EXPECT_EQ(world_.confirms, 1);
    EXPECT_FALSE(g_doc.unit(2).clonef);
    EXPECT_EQ(Content(2), 6);

    Set_Content(2, 5);
    g_doc.unit(2).paintinuse = true; // same objects, but painted
    Toggle_Clone(2, world_.Clone_Steps());
    EXPECT_EQ(world_.confirms, 2);
    EXPECT_FALSE(g_doc.unit(2).clonef);
    world_.confirm_answer = true;
    Toggle_Clone(2, world_.Clone_Steps());
    EXPECT_TRUE(g_doc.unit(2).clonef);
    EXPECT_EQ(g_doc.unit(2).content, nullptr);
}

TEST_F(Doc_Units, print_flags_and_cycling) {
    // catches: cycling backwards from unit 1 stopping there, or print toggles not reaching the unit
    ASSERT_TRUE(Doc_New(Template_Of({UNIT_RECT, UNIT_RECT, UNIT_CD})));
    Cycle_Unit_Selected(false);
    EXPECT_EQ(g_doc.upx, 3u);
    Cycle_Unit_Selected(true);
    EXPECT_EQ(g_doc.upx, 1u);
    Toggle_Print(2);
    EXPECT_FALSE(g_doc.unit(2).printf);
    Toggle_Print(2);
    EXPECT_TRUE(g_doc.unit(2).printf);
    Jump_To_Unit(2);
    EXPECT_EQ(g_doc.upx, 2u);
    EXPECT_EQ(world_.sounds, std::vector<int>{130});
    Jump_To_Unit(4); // out of range: nothing
    EXPECT_EQ(g_doc.upx, 2u);
    EXPECT_TRUE(UnitList_KeyFilter(VKEY_TAB, true));
    EXPECT_EQ(g_doc.upx, 3u);
    EXPECT_TRUE(UnitList_KeyFilter(VKEY_TAB, false));
    EXPECT_EQ(g_doc.upx, 2u);
    EXPECT_FALSE(UnitList_KeyFilter('A', false));
    ASSERT_TRUE(Doc_New(Template_Of({UNIT_CD})));
    EXPECT_FALSE(UnitList_KeyFilter(VKEY_TAB, true)); // one unit: Tab is not taken
}

TEST_F(Doc_Units, every_listener_hears_each_change_until_removed) {
    // catches: a list that keeps only the last listener, removal of the wrong one, a listener
    // that adds another while it is told breaking the walk, or listeners kept after shutdown
    std::vector<std::string> heard;
    auto recorder = [&](const std::string& name) {
        a_doc_listener l;
        l.history_record = [&heard, name](a_doc_history_op op) {
            heard.push_back(name + std::to_string(op));
        };
        l.set_title = [&heard, name](const std::string& title) { heard.push_back(name + ":" + title); };
        return l;
    };
    const a_doc_listener_id a = Doc_Add_Listener(recorder("a"));
    a_doc_listener adder = recorder("b");
    bool added = false;
    adder.changed_view = [&] {
        if (!added) Doc_Add_Listener(recorder("c"));
        added = true;
    };
    const a_doc_listener_id b = Doc_Add_Listener(adder);
    ASSERT_TRUE(Doc_New(Template_Of({UNIT_RECT, UNIT_RECT})));
    EXPECT_EQ(heard, (std::vector<std::string>{"a:Tamrin - Untitled", "b:Tamrin - Untitled"}));
    heard.clear();
    Toggle_Print(2); // history, then the view: b adds c, which hears from the next change on
    Toggle_Print(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a2", "b2", "a2", "b2", "c2"}));
    heard.clear();
    Doc_Remove_Listener(a);
    Doc_Remove_Listener(b);
    Toggle_Clone(2, a_clone_steps{}); // a clone becomes independent: only c hears it
    EXPECT_EQ(heard, (std::vector<std::string>{"c1"}));
    heard.clear();
    Doc_Shutdown();
    Doc_Name_Changed("x");
    EXPECT_TRUE(heard.empty());
    world_.Install(); // as the fixture's tear-down expects
}

TEST_F(Doc_Units, clone_switch_without_a_question_keeps_a_changed_original) {
    // catches: a command that supplies no question turning a changed original into a clone
    ASSERT_TRUE(Doc_New(Template_Of({UNIT_CD, UNIT_CD})));
    Toggle_Clone(2, world_.Clone_Steps());
    Set_Content(2, 3);
    Toggle_Clone(2, a_clone_steps{});
    EXPECT_FALSE(g_doc.unit(2).clonef);
    EXPECT_EQ(Content(2), 3);
}

TEST_F(Doc_Units, unit_numbers_outside_the_project_are_internal_errors) {
    // catches: a unit number of 0, past the project's units or past the unit table read wild
    // (or a template unit past nunits read from stale slots) instead of reported
    a_fail_record fails;
    fails.Install();
    ASSERT_TRUE(Doc_New(Template_Of({UNIT_CD, UNIT_RECT})));
    for (uint32_t ux : {0u, 3u, uint32_t(MAXNUNITS + 1), 0xFFFFFFFFu}) {
        const int before = fails.internal_errors;
        a_doc_unit& u = g_doc.unit(ux);
        EXPECT_EQ(u.content, nullptr) << ux; // an empty spare record
        EXPECT_EQ(g_doc.doc_template.unit(ux).kind, 0) << ux;
        EXPECT_EQ(fails.internal_errors, before + 2) << ux;
    }
    EXPECT_EQ(g_doc.unit(2).paintbounds.right, 640); // the real units are untouched
    EXPECT_EQ(g_doc.doc_template.unit(1).kind, UNIT_CD);
    Fail_Reset();
}
