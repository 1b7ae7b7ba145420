#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "layouts/catalog.h"
#include "layouts/template.h"
#include "layouts/template_list.h"
#include "layouts/template_name.h"
#include "platform/fail.h"

namespace {

constexpr float SLACK = 0.011f; // mm: the rows hold four decimals

std::string Label(const a_ctemplate& c) {
    return std::string(c.label, strnlen(c.label, LABEL_LEN));
}

bool Overlap(const a_frect& a, const a_frect& b) {
    return std::min(a.right, b.right) - std::max(a.left, b.left) > SLACK &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > SLACK;
}

} // namespace

TEST(Catalog_Sweep, every_shipped_layout_expands_onto_its_sheet) {
    // catches: a catalog row with units off the sheet, overlapping, over the limits, or a
    // disc hub larger than its disc
    ASSERT_GT(NTEMPLATES, 0u);
    ASSERT_LE(NTEMPLATES, static_cast<uint32_t>(MAXNTEMPLATES));
    for (uint32_t i = 1; i <= NTEMPLATES; ++i) {
        a_ctemplate c{};
        ASSERT_TRUE(Get_CTemplate(i, c));
        SCOPED_TRACE(Label(c));
        static a_template t;
        ASSERT_EQ(Expand_Template(c, t), EXPAND_OK);
        ASSERT_TRUE(Is_Template_Usable(t));
        ASSERT_LE(t.nunits, static_cast<uint32_t>(MAXNUNITS));
        a_fpoint sheet = t.papersize;
        if (Has_Flag(t.tflags, IS_LANDSCAPE)) std::swap(sheet.x, sheet.y);
        for (uint32_t ux = 1; ux <= t.nunits; ++ux) {
            const a_unit& u = t.unit(ux);
            EXPECT_GE(u.bbox.left, -SLACK) << "unit " << ux;
            EXPECT_GE(u.bbox.top, -SLACK) << "unit " << ux;
            EXPECT_LE(u.bbox.right, sheet.x + SLACK) << "unit " << ux;
            EXPECT_LE(u.bbox.bottom, sheet.y + SLACK) << "unit " << ux;
            if (Is_Disc_Kind(u.kind)) {
                EXPECT_GT(u.meas[0], 0.0f) << "unit " << ux;
                EXPECT_LT(u.meas[0], u.bbox.right - u.bbox.left) << "unit " << ux;
            }
            Rect r{};
            Calc_Unit_Bounds(u, r);
            EXPECT_GT(r.right, 0);
            EXPECT_GT(r.bottom, 0);
            for (uint32_t vx = ux + 1; vx <= t.nunits; ++vx) {
                const a_unit& v = t.unit(vx);
                if (Has_Flag(u.uflags, UNIT_CLOBBERS) || Has_Flag(v.uflags, UNIT_CLOBBERS)) continue;
                EXPECT_FALSE(Overlap(u.bbox, v.bbox)) << "units " << ux << " and " << vx;
            }
        }
        if (Has_Flag(t.tflags, IS_CDPRINTER)) {
            EXPECT_NE(Calc_Direct_Print_KindT(t), NOT_DIRECT);
        }
    }
}

TEST(Catalog_Sweep, holds_plain_paper_trays_and_branded_stock) {
    // catches: the converted stock or the generic rows missing from the build, or plain paper
    // not sorted first
    Build_Template_List();
    const uint32_t n = Template_List_Count();
    ASSERT_EQ(n, NTEMPLATES);
    std::set<std::string> labels, brands;
    std::set<int> tray_kinds, generic_kinds;
    uint32_t branded = 0, special = 0;
    for (uint32_t tx = 1; tx <= n; ++tx) {
        const a_ctemplate& c = Template_List_Get(tx);
        const std::string brand = Extract_Brand(Label(c));
        EXPECT_TRUE(labels.insert(Label(c)).second) << Label(c);
        if (brand == "@A") {
            EXPECT_EQ(std::string(c.sort, 5), "-AAA_") << Label(c);
            for (uint32_t g = 0; g < c.nunits; ++g)
                generic_kinds.insert(c.units[g].kind);
        } else if (Has_Flag(c.tflags, IS_CDPRINTER)) {
            tray_kinds.insert(c.units[0].kind);
            special |=
                c.tflags & (Flag_Bit(IS_ORVO_VESTA) | Flag_Bit(IS_LIGHTSCRIBE) | Flag_Bit(IS_QUILLON_JOLT));
        } else {
            ++branded;
            brands.insert(brand);
        }
        if (tx > 1) {
            EXPECT_FALSE(CTemplate_Less(c, Template_List_Get(tx - 1))) << tx;
        }
    }
    EXPECT_EQ(Extract_Brand(Label(Template_List_Get(1))), "@A");
    EXPECT_GE(branded, 150u);
    EXPECT_GE(brands.size(), 10u);
    EXPECT_EQ(tray_kinds, (std::set<int>{UNIT_CD, UNIT_MINICD_RING, UNIT_MINICD_HOCKEY, UNIT_MINICD_RECT}));
    EXPECT_EQ(special, Flag_Bit(IS_ORVO_VESTA) | Flag_Bit(IS_LIGHTSCRIBE) | Flag_Bit(IS_QUILLON_JOLT));
    for (int kind : {UNIT_RECT, UNIT_CD, UNIT_JEWEL_LID1, UNIT_JEWEL_LID2, UNIT_JEWEL_LID3, UNIT_JEWEL_BASE,
                     UNIT_JEWEL_SLIMLINE, UNIT_MINICD_RING, UNIT_DVDBOX_WRAP, UNIT_DVDBOX_INSERT,
                     UNIT_MINICD_HOCKEY, UNIT_MINICD_RECT, UNIT_AUDIO_JCARD, UNIT_AUDIO_FACE, UNIT_VHS_FACE,
                     UNIT_VHS_SPINE, UNIT_MD_FACE, UNIT_FLOPPY, UNIT_VISITING})
        EXPECT_TRUE(generic_kinds.count(kind)) << Unit_Kind_Id(kind);
    Template_List_Reset();
}

TEST(Catalog_Sweep, catalog_index_is_checked) {
    // catches: Get_CTemplate reading outside the table for index 0 or NTEMPLATES + 1
    a_fail_record fails;
    fails.Install();
    a_ctemplate c{};
    EXPECT_FALSE(Get_CTemplate(0, c));
    EXPECT_FALSE(Get_CTemplate(NTEMPLATES + 1, c));
    EXPECT_EQ(fails.internal_errors, 2);
    EXPECT_EQ(c.nunits, 0u);
    Fail_Reset();
}
