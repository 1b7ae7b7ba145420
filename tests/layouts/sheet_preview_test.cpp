#include "layouts/sheet_preview.h"

#include "shape_fixture.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::layouts;

namespace {

a_template One_Disc(uint32_t tflags) {
    a_template t{};
    t.tflags = tflags;
    t.papersize = {210, 297};
    t.nunits = 1;
    t.units[0].kind = UNIT_CD;
    t.units[0].bbox = {40, 50, 160, 170};
    t.units[0].bleed = {1, 1, 1, 1};
    t.units[0].meas[0] = 41;
    return t;
}

} // namespace

using Sheet_Preview = Shape_Test;

TEST_F(Sheet_Preview, paper_is_skipped_for_no_paper_layouts_and_disc_printer_thumbnails) {
    // catches: the thumbnail condition applied outside thumbnails, or the unit count ignored
    struct a_case {
        uint32_t tflags;
        uint32_t nunits;
        bool is_thumb, skip;
    } cases[] = {
        {Flag_Bit(IS_CDPRINTER), 1, true, true},
        {Flag_Bit(IS_CDPRINTER), 1, false, false},
        {Flag_Bit(IS_CDPRINTER), 2, true, false},
        {Flag_Bit(IS_CDPRINTER) | Flag_Bit(IS_SHOWNOPAPER), 1, false, true},
        {Flag_Bit(IS_SHOWNOPAPER), 2, false, true},
        {0, 1, true, false},
    };
    for (const a_case& c : cases) {
        a_template t = One_Disc(c.tflags);
        t.nunits = c.nunits;
        EXPECT_EQ(Is_Skipping_Paper_Display(t, c.is_thumb), c.skip);
    }
}

TEST_F(Sheet_Preview, paper_turns_with_landscape_and_the_lone_disc_is_inset) {
    // catches: landscape paper not turned; the single unit fitted without the 2-pixel inset or
    // with its bleed
    a_template t = One_Disc(Flag_Bit(IS_LANDSCAPE));
    a_frect paper;
    Calc_Paper_Rect(t, paper);
    EXPECT_FLOAT_EQ(paper.right, 297.0f);
    EXPECT_FLOAT_EQ(paper.bottom, 210.0f);
    const a_shape_context ctx;
    a_coord_mapping m;
    a_frect fused;
    PaperEcho_Calc_Mapping(ctx, t, MakeRect(0, 0, 594, 420), m, fused);
    EXPECT_FLOAT_EQ(m.multx, 2.0f);
    t.tflags = Flag_Bit(IS_SHOWNOPAPER);
    PaperEcho_Calc_Mapping(ctx, t, MakeRect(0, 0, 124, 124), m, fused);
    EXPECT_FLOAT_EQ(fused.left, 40.0f);
    EXPECT_FLOAT_EQ(m.multx, 1.0f);
    EXPECT_TRUE(EqualRect(m.netbox, MakeRect(2, 2, 122, 122)));
    PrintPreview_Calc_Mapping(ctx, t, MakeRect(0, 0, 124, 124), false, m, fused);
    EXPECT_FLOAT_EQ(fused.left, 39.0f); // the open project's preview shows the bleed
}

TEST_F(Sheet_Preview, preview_draws_paper_and_outlines_and_survives_a_zero_paper) {
    // catches: outlines missing from the preview, a zero paper size drawing through an inf
    // mapping or leaving the mapping stack unbalanced
    a_template t = One_Disc(0);
    const a_shape_context ctx;
    EXPECT_EQ(Sheet_Preview_Height(ctx, t, 210, 1000), 297);
    Open_World(MakeRect(0, 0, 210, 297));
    Draw_Sheet_Preview(ctx, t, world.get());
    EXPECT_EQ(Pixel(5, 5), PALETTE_WHITE);
    EXPECT_EQ(Pixel(110, 118), PALETTE_WHITE);      // inside the hub, off the crosshair
    EXPECT_NE(Pixel(40, 110), PALETTE_WHITE);       // the disc's left edge
    EXPECT_NE(Pixel(100, 110 - 20), PALETTE_WHITE); // the hub's edge, 20.5 mm up
    EXPECT_EQ(Mapping_Stack_Depth(), 0);
    t.papersize = {0, 0};
    EXPECT_EQ(Sheet_Preview_Height(ctx, t, 210, 1000), 0);
    Draw_Sheet_Preview(ctx, t, world.get());
    EXPECT_NE(Pixel(110, 118), PALETTE_WHITE); // only the surround
    EXPECT_EQ(Mapping_Stack_Depth(), 0);
    EXPECT_EQ(fails.internal_errors, 0);
}
