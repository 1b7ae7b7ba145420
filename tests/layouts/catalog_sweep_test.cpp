#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "layouts/catalog.h"
#include "layouts/template.h"
#include "layouts/template_list.h"
#include "layouts/template_name.h"
#include "platform/fail.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::layouts;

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
    std::set<int> tray_kinds;
    uint32_t branded = 0, special = 0;
    for (uint32_t tx = 1; tx <= n; ++tx) {
        const a_ctemplate& c = Template_List_Get(tx);
        const std::string brand = Extract_Brand(Label(c));
        EXPECT_TRUE(labels.insert(Label(c)).second) << Label(c);
        if (brand == "@A") {
            EXPECT_EQ(std::string(c.sort, 5), "-AAA_") << Label(c);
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
    EXPECT_GE(branded, 1000u);
    EXPECT_GE(brands.size(), 25u);
    EXPECT_EQ(tray_kinds, (std::set<int>{UNIT_CD, UNIT_MINICD_RING, UNIT_MINICD_HOCKEY, UNIT_MINICD_RECT}));
    EXPECT_EQ(special, Flag_Bit(IS_ORVO_VESTA) | Flag_Bit(IS_LIGHTSCRIBE) | Flag_Bit(IS_QUILLON_JOLT));
    Template_List_Reset();
}

namespace {

constexpr a_fpoint A4 = {210.0f, 297.0f}, A3 = {297.0f, 420.0f};
constexpr a_fpoint LETTER = {215.9f, 279.4f}, TABLOID = {279.4f, 431.8f};

bool Same_Paper(const a_fpoint& a, const a_fpoint& b) {
    return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f;
}

// Whether a w x h unit fits either way round inside the part of the sheet that printers reach
// (5 mm from every edge).
bool Fits(float w, float h, const a_fpoint& paper) {
    const float x = paper.x - 10.0f, y = paper.y - 10.0f;
    return (w <= x && h <= y) || (w <= y && h <= x);
}

} // namespace

TEST(Catalog_Sweep, every_kind_has_plain_paper_on_a4_and_letter) {
    // catches: a unit kind with no plain-paper layout on one of the two paper families, or one
    // put on the larger sheet although it fits the usual one
    for (int kind = UNIT_EMPTY + 1; kind < NUNITKINDS; ++kind) {
        SCOPED_TRACE(Unit_Kind_Id(kind));
        bool iso = false, us = false;
        for (uint32_t i = 1; i <= NTEMPLATES; ++i) {
            const a_ctemplate& c = g_catalog_rows[i - 1];
            if (std::string(c.sort, 5) != "-AAA_") continue;
            for (uint32_t g = 0; g < c.nunits; ++g) {
                const a_cunit& u = c.units[g];
                if (u.kind != kind) continue;
                iso |= Same_Paper(c.papersize, A4) ||
                       (Same_Paper(c.papersize, A3) && !Fits(u.bboxwidth, u.bboxheight, A4));
                us |= Same_Paper(c.papersize, LETTER) ||
                      (Same_Paper(c.papersize, TABLOID) && !Fits(u.bboxwidth, u.bboxheight, LETTER));
            }
        }
        EXPECT_TRUE(iso) << "no layout on A4 (or A3 for a unit larger than A4)";
        EXPECT_TRUE(us) << "no layout on US Letter (or 11 x 17 for a unit larger than Letter)";
    }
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
