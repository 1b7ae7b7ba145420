#include <gtest/gtest.h>

#include "document/clone.h"
#include "document/layout_switch.h"
#include "tests/document/fake_content.h"

using namespace tamrin::layouts;
using namespace tamrin::document;

namespace {

class Layout_Switch : public ::testing::Test {
  protected:
    void SetUp() override { world_.Install(); }
    void TearDown() override {
        Doc_Shutdown();
        EXPECT_EQ(world_.live_contents, 0);
    }

    // Switches to t; the remap dialog, if asked, answers with choices.
    a_switch_result Switch_To(const a_template& t, std::vector<uint32_t> choices, bool& asked) {
        asked = false;
        a_switch_steps steps;
        steps.pick_layout = [&](a_template& chosen) {
            chosen = t;
            return true;
        };
        steps.ask_remap = [&](const a_template&, const a_template_mapping&, std::vector<uint32_t>& out) {
            asked = true;
            out = choices;
            return !choices.empty();
        };
        return Switch_Layout(steps);
    }

    a_fake_world world_;
};

std::vector<int> Kinds(const a_template_mapping& map) {
    std::vector<int> out;
    for (const a_unit_mapping& m : map)
        out.push_back(m.mapkind * 100 + static_cast<int>(m.src_ux));
    return out;
}

} // namespace

TEST_F(Layout_Switch, same_kinds_map_exactly_without_a_dialog) {
    // catches: a dialog for an exact switch, or content landing on the wrong unit
    ASSERT_TRUE(Doc_New(Template_Of({UNIT_CD, UNIT_JEWEL_LID1})));
    Set_Content(1, 11);
    Set_Content(2, 22);
    g_doc.doc_ncopies = 5;
    bool asked = false;
    EXPECT_EQ(Switch_To(Template_Of({UNIT_JEWEL_LID1, UNIT_CD}), {}, asked), SWITCH_DONE);
    EXPECT_FALSE(asked);
    EXPECT_EQ(Content(1), 22);
    EXPECT_EQ(Content(2), 11);
    EXPECT_EQ(g_doc.doc_template.unit(1).kind, UNIT_JEWEL_LID1);
    EXPECT_TRUE(g_doc.doc_changed); // the project no longer matches its file
    EXPECT_EQ(g_doc.doc_ncopies, 5);
    EXPECT_EQ(g_doc.upx, 1u);
}

TEST_F(Layout_Switch, a_source_left_over_asks) {
    // catches: a decorated unit silently dropped when the new layout has no room for it
    ASSERT_TRUE(Doc_New(Template_Of({UNIT_CD, UNIT_CD})));
    Set_Content(1, 1);
    Toggle_Clone(2, world_.Clone_Steps());
    Set_Content(2, 2);
    bool asked = false;
    EXPECT_EQ(Switch_To(Template_Of({UNIT_CD}), {}, asked), SWITCH_CANCELLED);
    EXPECT_TRUE(asked);
    EXPECT_EQ(g_doc.doc_template.nunits, 2u); // Cancel leaves the project as it was
    EXPECT_EQ(Content(2), 2);
    EXPECT_EQ(Switch_To(Template_Of({UNIT_CD}), {2}, asked), SWITCH_DONE);
    EXPECT_EQ(Content(1), 2);
}

TEST_F(Layout_Switch, painted_units_are_sources) {
    // catches: a unit whose only content is painting counted as empty and dropped
    ASSERT_TRUE(Doc_New(Template_Of({UNIT_CD, UNIT_RECT})));
    g_doc.unit(2).paintinuse = true;
    a_template_mapping map;
    a_sig_list sig;
    bool exact = true;
    Calc_Template_Mapping(Template_Of({UNIT_CD}), map, sig, exact);
    ASSERT_EQ(sig.size(), 1u);
    EXPECT_EQ(sig[0].ux, 2u);
    EXPECT_FALSE(exact);
}

TEST_F(Layout_Switch, mapping_makes_clones_behind_copies) {
    // catches: a run of new units of one kind copying the same content several times instead
    // of cloning, or clones reaching across a unit of another kind
    ASSERT_TRUE(Doc_New(Template_Of({UNIT_CD, UNIT_JEWEL_LID1})));
    Set_Content(1, 1);
    Set_Content(2, 2);
    a_template_mapping map;
    a_sig_list sig;
    bool exact = false;
    const a_template t = Template_Of({UNIT_CD, UNIT_CD, UNIT_JEWEL_LID1, UNIT_CD, UNIT_RECT});
    Calc_Template_Mapping(t, map, sig, exact);
    EXPECT_EQ(Kinds(map), (std::vector<int>{UMP_COPY * 100 + 1, UMP_CLONE * 100 + 1, UMP_COPY * 100 + 2,
                                            UMP_EMPTY * 100, UMP_EMPTY * 100}));
    EXPECT_FALSE(exact); // units 4 and 5 get nothing
    a_template notindexed = Template_Of({UNIT_CD, UNIT_JEWEL_LID1, UNIT_RECT});
    notindexed.units[2].uflags = Flag_Bit(UNIT_NOTINDEXED);
    Calc_Template_Mapping(notindexed, map, sig, exact);
    EXPECT_TRUE(exact);
}

TEST_F(Layout_Switch, dialog_choices_become_copies_and_clones) {
    // catches: a unit just made a clone still counted as a copy for the next unit
    const a_template t = Template_Of({UNIT_CD, UNIT_CD, UNIT_CD, UNIT_RECT, UNIT_RECT});
    const a_template_mapping map = Remap_From_Choices(t, {3, 3, 3, 3, 0});
    EXPECT_EQ(Kinds(map), (std::vector<int>{UMP_COPY * 100 + 3, UMP_CLONE * 100 + 3, UMP_COPY * 100 + 3,
                                            UMP_COPY * 100 + 3, UMP_EMPTY * 100}));
}
