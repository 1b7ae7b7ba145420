// The layout picker: the lists for a kind and a brand, typing to find a layout, and OK making
// the project the layout describes.
#include <cstring>

#include "control_fixture.h"
#include "document/doc.h"
#include "layouts/template_list.h"
#include "ui/layout_picker.h"

using namespace tamrin;
using namespace tamrin::ui;
using namespace tamrin::layouts;

namespace {

class Layout_Picker : public a_control_world {
  protected:
    void SetUp() override {
        a_control_world::SetUp();
        document::Doc_Init(document::a_doc_plugins{});
        Build_Template_List();
        Bind_Layout_Picker();
        SV_Init(SV_Gs_Refs(), a_sv_reactions{});
        SV_Set_Enum(SV_PHASE, PAPER_PHASE);
    }
    void TearDown() override {
        Layout_Picker_Reset();
        document::Doc_Shutdown();
        Template_List_Reset();
        a_control_world::TearDown();
    }
    static int32_t Item_Named(const a_chooser_list& l, const std::u16string& name) {
        for (int32_t ix = 1; ix <= l.nlist(); ++ix)
            if (l.items[ix - 1].uss == name) return ix;
        return 0;
    }
    static std::u16string Selected_Name() {
        const a_chooser_list& p = Picker_Papers();
        return p.hix >= 1 ? p.items[p.hix - 1].uss : u"";
    }
    static bool Key(uint8_t virtcode, char16_t c = platform::KEYSTROKE_NO_CHAR) {
        platform::a_keystroke k;
        k.virtcode = virtcode;
        k.unicode = c;
        k.charcode = c < 0x80 ? static_cast<uint8_t>(c) : 0x7E;
        return PaperList_KeyFilter(k);
    }
    static void Type(const std::u16string& s) {
        for (char16_t c : s)
            Key(c >= u'a' && c <= u'z' ? static_cast<uint8_t>(c - 32) : static_cast<uint8_t>(c), c);
    }
};

} // namespace

TEST_F(Layout_Picker, a_kind_or_a_brand_lists_only_its_layouts) {
    // catches: the layout list not following the left selection, a kind listing layouts
    // without that kind, or a brand mixing in layouts of another brand
    gs.grid_vals[PROJ_SORT_GRID] = 0;
    Gen_Paper_Lists();
    const uint32_t all = Template_List_Count();
    EXPECT_EQ(Picker_Papers().nlist(), static_cast<int32_t>(all));
    const int32_t wrap = Item_Named(Picker_Kinds(), u"DVD Box Wrap");
    ASSERT_GT(wrap, 0);
    PaperKind_Set(wrap);
    ASSERT_GT(Picker_Papers().nlist(), 0);
    EXPECT_LT(Picker_Papers().nlist(), static_cast<int32_t>(all));
    for (const a_listbox_item& it : Picker_Papers().items)
        EXPECT_TRUE(Is_Kind_In_Template(UNIT_DVDBOX_WRAP, static_cast<uint32_t>(it.key)));

    gs.grid_vals[PROJ_SORT_GRID] = 1;
    Gen_Paper_Lists();
    EXPECT_EQ(Picker_Kinds().items[0].uss, u"All brands");
    const int32_t plain = Item_Named(Picker_Kinds(), u"Plain paper");
    ASSERT_EQ(plain, 2); // the plain-paper keys sort before every brand
    PaperKind_Set(plain);
    ASSERT_GT(Picker_Papers().nlist(), 0);
    for (const a_listbox_item& it : Picker_Papers().items)
        EXPECT_EQ(std::strncmp(Template_List_Get(static_cast<uint32_t>(it.key)).sort, "-AAA_", 5), 0);
}

TEST_F(Layout_Picker, typing_finds_a_layout_and_return_opens_it) {
    // catches: typed letters that do not select the layout, a miss that changes the selection
    // silently, or OK making a project of another layout than the one selected
    gs.grid_vals[PROJ_SORT_GRID] = 1;
    Gen_Paper_Lists();
    Type(u"dvd wrap");
    ASSERT_EQ(Selected_Name(), u"Plain paper DVD Wrap (A4)");
    const uint32_t tx = Get_Selected_TemplateX(Picker_Papers());

    const size_t before = Sounds().size();
    Type(u"!!"); // no layout's name holds "dvd wrap!!"
    EXPECT_EQ(Selected_Name(), u"Plain paper DVD Wrap (A4)");
    ASSERT_GT(Sounds().size(), before);
    EXPECT_EQ(Sounds().back(), 136);

    EXPECT_TRUE(Key(platform::VKEY_RETURN));
    ASSERT_TRUE(document::g_doc.doc_open);
    a_template want{};
    ASSERT_EQ(Expand_Template(Template_List_Get(tx), want), EXPAND_OK);
    const a_template& got = document::g_doc.doc_template;
    EXPECT_EQ(std::strncmp(got.label, want.label, LABEL_LEN), 0);
    ASSERT_EQ(got.nunits, want.nunits);
    EXPECT_EQ(got.units[0].kind, UNIT_DVDBOX_WRAP);
    EXPECT_EQ(got.units[0].bbox.left, want.units[0].bbox.left);
    EXPECT_EQ(got.units[0].bbox.right, want.units[0].bbox.right);
}

TEST_F(Layout_Picker, navigation_keys_stop_at_the_ends_and_ok_needs_a_selection) {
    // catches: a page down past the end of the list, no refusal sound at an end, or OK with an
    // empty list opening some project
    gs.grid_vals[PROJ_SORT_GRID] = 1;
    Gen_Paper_Lists();
    EXPECT_TRUE(Key(platform::VKEY_END));
    EXPECT_EQ(Picker_Papers().hix, Picker_Papers().nlist());
    const size_t before = Sounds().size();
    EXPECT_TRUE(Key(platform::VKEY_PAGEDOWN));
    EXPECT_EQ(Picker_Papers().hix, Picker_Papers().nlist());
    ASSERT_GT(Sounds().size(), before);
    EXPECT_EQ(Sounds().back(), 136);

    Layout_Picker_Reset();
    EXPECT_FALSE(Paper_OK());
    EXPECT_FALSE(document::g_doc.doc_open);
}

TEST_F(Layout_Picker, escape_returns_to_the_project_screen_without_a_project) {
    // catches: Escape in the picker ignored, or leaving the picker opening a project
    Gen_Paper_Lists();
    EXPECT_TRUE(Key(platform::VKEY_ESCAPE));
    EXPECT_EQ(gs.curr_phase, NODOC_PHASE);
    EXPECT_FALSE(document::g_doc.doc_open);
}
