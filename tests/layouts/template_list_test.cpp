#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "layouts/chooser_lists.h"
#include "layouts/template_list.h"
#include "platform/keys.h"
#include "tests/layouts/record_builder.h"

using namespace tamrin::platform;
using namespace tamrin::layouts;

namespace {

const uint32_t NOTINDEXED = Flag_Bit(UNIT_NOTINDEXED);

// A small catalog, deliberately out of order.
std::vector<a_ctemplate> Fixture() {
    return {
        Record("HERMA05000__", "Herma 5000 Disc", 0, {Group(UNIT_CD, 1, 2, 0, 0, 117, 117, 0, 130)}),
        Record("AVERY05931B_", "Avery 5931 B", 0, {Group(UNIT_CD, 1, 2, 0, 0, 117, 117, 0, 130)}),
        Record("AVERY05931B_", "Avery 5931 A", 0,
               {Group(UNIT_CD, 1, 1, 0, 0, 117, 117, 0, 0),
                Group(UNIT_JEWEL_SPINE, 1, 1, 0, 120, 117, 6, 0, 0, NOTINDEXED)}),
        Record("-AAA_A020000", "@A (A4)", 0, {Group(UNIT_RECT, 1, 1, 0, 0, 210, 297, 0, 0)}),
        Record("CABLE00001__", "Cable_Label_Co Cards", 0, {Group(UNIT_VISITING, 2, 5, 0, 0, 85, 54, 90, 55)}),
        // only unindexed groups: not offered at all
        Record("ZZZZZ00001__", "Zeta hidden", 0, {Group(UNIT_FLOPPY, 1, 1, 0, 0, 70, 70, 0, 0, NOTINDEXED)}),
    };
}

class Template_List : public ::testing::Test {
  protected:
    void SetUp() override {
        rows_ = Fixture();
        Build_Paper_List2_From(rows_.data(), static_cast<uint32_t>(rows_.size()), All_Unit_Kinds());
    }
    void TearDown() override { Template_List_Reset(); }

    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (uint32_t tx = 1; tx <= Template_List_Count(); ++tx)
            out.emplace_back(Template_List_Get(tx).label, strnlen(Template_List_Get(tx).label, LABEL_LEN));
        return out;
    }

    std::vector<a_ctemplate> rows_;
};

std::u16string Kind_Name(int kind) {
    switch (kind) {
    case UNIT_CD:
        return u"CD / DVD";
    case UNIT_RECT:
        return u"Rectangle";
    case UNIT_VISITING:
        return u"Business Card";
    case UNIT_JEWEL_SPINE:
        return u"Jewel Case Spine";
    default:
        return u"?";
    }
}

std::vector<std::u16string> Texts(const a_chooser_list& list) {
    std::vector<std::u16string> out;
    for (const a_listbox_item& i : list.items)
        out.push_back(i.uss);
    return out;
}

} // namespace

TEST_F(Template_List, sorted_by_key_then_label_and_unindexed_rows_dropped) {
    // catches: catalog order kept, equal keys not ordered by label, or rows without an indexed
    // group offered
    EXPECT_EQ(Labels(), (std::vector<std::string>{"@A (A4)", "Avery 5931 A", "Avery 5931 B",
                                                  "Cable_Label_Co Cards", "Herma 5000 Disc"}));
}

TEST_F(Template_List, kind_filter_and_platform) {
    // catches: a layout listed under a kind it only has in an unindexed group, or a row
    // without the Windows platform bit offered
    a_kind_set spine;
    spine.set(UNIT_JEWEL_SPINE);
    EXPECT_FALSE(Is_Template_In_Cat(rows_[2], spine));
    a_kind_set cd;
    cd.set(UNIT_CD);
    EXPECT_TRUE(Is_Template_In_Cat(rows_[2], cd));
    EXPECT_TRUE(Is_Template_In_Cat(rows_[5], a_kind_set{})); // empty set: any record
    a_ctemplate mac_only = rows_[0];
    mac_only.platforms = Flag_Bit(PLATFORM_MAC);
    EXPECT_FALSE(Is_Template_In_Cat(mac_only, a_kind_set{}));
    EXPECT_TRUE(Is_Kind_In_Template(UNIT_CD, 2));
    EXPECT_FALSE(Is_Kind_In_Template(UNIT_JEWEL_SPINE, 2));
    EXPECT_FALSE(Is_Kind_In_Template(UNIT_CD, 99));
}

TEST_F(Template_List, find_by_label_ignores_padding) {
    // catches: a stored label with bytes after its NUL never found again
    EXPECT_EQ(Find_Template("Avery 5931 B"), 3u);
    char stored[LABEL_LEN];
    std::memset(stored, 'Q', sizeof stored);
    std::memcpy(stored, "Avery 5931 B", 13); // NUL, then garbage
    EXPECT_EQ(Find_Template_Label(stored), 3u);
    EXPECT_EQ(Find_Template("Avery 5931"), 0u);
    EXPECT_EQ(Find_Template(""), 0u);
}

TEST_F(Template_List, jump_by_letter) {
    // catches: a loop that runs past 'Z' (or forever) for a code above 'Z'
    struct a_case {
        int cc;
        uint32_t tx;
    };
    const a_case cases[] = {
        {'A', 2},
        {'a', 2},
        {'B', 4},
        {'C', 4},
        {'D', 5},
        {'H', 5},
        {'I', PAPERBAR_NONE},
        {'Z', PAPERBAR_NONE},
        {'[', PAPERBAR_NONE},
        {'~', PAPERBAR_NONE},
        {255, PAPERBAR_NONE},
        {'-', 1},
    };
    for (const a_case& c : cases)
        EXPECT_EQ(PaperBar_Find(c.cc), c.tx) << c.cc;
}

TEST_F(Template_List, kind_and_brand_lists) {
    // catches: unindexed kinds listed, kinds unsorted, or brands listed once per layout
    a_chooser_list kinds;
    kinds.nvis = 10;
    Build_Kind_List(kinds, u"All kinds", Kind_Name);
    EXPECT_EQ(Texts(kinds),
              (std::vector<std::u16string>{u"All kinds", u"Business Card", u"CD / DVD", u"Rectangle"}));
    EXPECT_EQ(kinds.hix, 1);
    a_chooser_list brands;
    brands.nvis = 2;
    Build_Brand_List(brands, u"All brands", English_Layout_Texts());
    EXPECT_EQ(Texts(brands), (std::vector<std::u16string>{u"All brands", u"Plain paper", u"Avery",
                                                          u"Cable Label Co", u"Herma"}));
    EXPECT_EQ(brands.items[2].key, 2);
    EXPECT_EQ(brands.scroll.max, 4); // 5 items, 2 visible
    EXPECT_EQ(brands.scroll.page, 2);
}

TEST_F(Template_List, right_list_follows_the_left_selection) {
    // catches: the right list ignoring the kind or brand chosen on the left
    a_chooser_list kinds, right;
    kinds.nvis = right.nvis = 10;
    Build_Kind_List(kinds, u"All kinds", Kind_Name);
    Build_Paper_List(kinds, false, right, English_Layout_Texts());
    EXPECT_EQ(right.nlist(), 5);
    kinds.hix = 3; // "CD / DVD"
    Build_Paper_List(kinds, false, right, English_Layout_Texts());
    EXPECT_EQ(Texts(right),
              (std::vector<std::u16string>{u"Avery 5931 A", u"Avery 5931 B", u"Herma 5000 Disc"}));
    EXPECT_EQ(Get_Selected_TemplateX(right), 2u);
    a_chooser_list brands;
    Build_Brand_List(brands, u"All brands", English_Layout_Texts());
    brands.hix = 3; // Avery
    Build_Paper_List(brands, true, right, English_Layout_Texts());
    EXPECT_EQ(Texts(right), (std::vector<std::u16string>{u"Avery 5931 A", u"Avery 5931 B"}));
}

TEST(Chooser_List, keyboard_navigation) {
    // catches: page keys moving past the ends, or a key that cannot move not reported
    a_chooser_list list;
    list.items = {{u"a", 1}, {u"b", 2}, {u"c", 3}};
    list.nvis = 10;
    list.hix = 1;
    EXPECT_EQ(PaperList_KeyFilter(list, VKEY_PAGEDOWN), LIST_KEY_MOVED);
    EXPECT_EQ(list.hix, 3);
    EXPECT_EQ(PaperList_KeyFilter(list, VKEY_PAGEDOWN), LIST_KEY_NO_MOVE);
    EXPECT_EQ(PaperList_KeyFilter(list, VKEY_UP), LIST_KEY_MOVED);
    EXPECT_EQ(list.hix, 2);
    EXPECT_EQ(PaperList_KeyFilter(list, VKEY_HOME), LIST_KEY_MOVED);
    EXPECT_EQ(PaperList_KeyFilter(list, VKEY_UP), LIST_KEY_NO_MOVE);
    EXPECT_EQ(PaperList_KeyFilter(list, VKEY_END), LIST_KEY_MOVED);
    EXPECT_EQ(list.hix, 3);
    EXPECT_EQ(PaperList_KeyFilter(list, 'A'), LIST_KEY_NOT_TAKEN);
}

TEST(Chooser_List, empty_right_list_selects_nothing) {
    // catches: an empty list reporting item 1 as selected, so OK would expand a garbage index
    a_chooser_list left, right;
    left.items = {{u"All kinds", 0}, {u"Floppy Disk", UNIT_FLOPPY}};
    left.hix = 2;
    Template_List_Reset();
    Build_Paper_List(left, false, right, English_Layout_Texts());
    EXPECT_EQ(right.nlist(), 0);
    EXPECT_EQ(right.hix, 0);
    EXPECT_EQ(Get_Selected_TemplateX(right), 0u);
    EXPECT_EQ(PaperList_KeyFilter(right, VKEY_DOWN), LIST_KEY_NO_MOVE);
    EXPECT_EQ(right.hix, 0);
}
