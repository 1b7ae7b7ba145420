// The sheet's picture: where each unit lands (nudged, without bleed), which unit a point hits,
// clones drawn from their master's scaled picture, unprinted units and the faint outlines.
#include <gtest/gtest.h>

#include "document/clone.h"
#include "platform/port_guard.h"
#include "render/dirty.h"
#include "render_fixture.h"
#include "render/sheet_picture.h"

using namespace tamrin::platform;
using namespace tamrin::layouts;
using namespace tamrin::document;

namespace tamrin::render {

namespace {

// Sheet millimetres onto pixels, one to one, from the paper's corner.
a_coord_mapping One_To_One() {
    a_coord_mapping m{};
    m.multx = m.multy = 1.0f;
    m.netbox = MakeRect(0, 0, 210, 297);
    return m;
}

a_unit Rect_Unit(float left, float top, float w, float h, float bleed = 0.0f) {
    a_unit u{};
    u.kind = UNIT_RECT;
    u.bbox = a_frect{left, top, left + w, top + h};
    u.bleed = a_frect{bleed, bleed, bleed, bleed};
    return u;
}

// A document of three 40 × 20 mm labels stacked down the sheet (unit 1 independent, 2 and 3
// its clones), with content made by the content module.
class Sheet_Test : public Render_Test {
  protected:
    void SetUp() override {
        Render_Test::SetUp();
        a_doc_plugins plugins;
        plugins.new_content = [](a_doc_unit& u, const a_unit& spec) {
            u.content = content::New_Unit_Content(spec.kind);
        };
        plugins.dispose_content = [](a_doc_unit& u) { content::Dispose_Unit_Content(u.content); };
        Doc_Init(plugins);
        a_template sheet{};
        sheet.papersize = a_fpoint{210.0f, 297.0f};
        sheet.nunits = 3;
        for (int i = 0; i < 3; ++i)
            sheet.units[i] = Rect_Unit(10.0f, 10.0f + 30.0f * i, 40.0f, 20.0f);
        ASSERT_TRUE(Doc_New(sheet));
        ASSERT_EQ(New_GWorld(MakeRect(0, 0, 210, 297), 32, nullptr, target), noErr);
        ASSERT_NE(target, nullptr);
    }
    void TearDown() override {
        cache.Clear();
        target.reset();
        Doc_Shutdown();
        Render_Test::TearDown();
    }
    // A red square over the middle of unit 1 (its canvas is 640 × 320 cells).
    void Paint_Master() {
        a_doc_unit& u = g_doc.unit(1);
        symbol = content::Symbol_New_At(u.content->oj, SYM_A, MakePoint(320, 160), 12000, RED, u.paintbounds);
        ASSERT_GT(symbol, 0);
        Unit_PostRender(u);
    }
    void Paint(const a_sheet_look& look) {
        const a_port_guard port(target);
        ASSERT_TRUE(port.ok());
        PrintPreview_Paint2(look, One_To_One(), cache, nullptr);
    }
    uint32_t At(int x, int y) { return Rgb(Pixel(target, x, y)); }

    a_preview_cache cache;
    a_gworld_ptr target;
    int32_t symbol = 0;
};

} // namespace

TEST(Sheet_Placement, units_sit_at_their_nudged_place_without_bleed) {
    // catches: the preview drawing units grown by their bleed, ignoring the medium's nudge, or
    // moving them the wrong way
    Mapping_Stack_Init();
    a_template t{};
    t.papersize = a_fpoint{210.0f, 297.0f};
    t.nunits = 2;
    t.units[0] = Rect_Unit(10.0f, 10.0f, 40.0f, 20.0f, 3.0f);
    t.units[1] = Rect_Unit(60.0f, 10.0f, 40.0f, 20.0f);
    a_coord_mapping twice = One_To_One();
    twice.multx = twice.multy = 2.0f;
    struct {
        Point nudge; // tenths of a millimetre
        uint32_t ux;
        Rect box;
    } const cases[] = {
        {{0, 0}, 1, MakeRect(20, 20, 100, 60)}, // the 3 mm bleed is not drawn
        {{0, 0}, 2, MakeRect(120, 20, 200, 60)},
        {{-20, 10}, 1, MakeRect(22, 16, 102, 56)}, // v −20 (up 2 mm), h 10 (right 1 mm), × 2
        {{-20, 10}, 2, MakeRect(122, 16, 202, 56)},
    };
    for (const auto& c : cases) {
        a_shape_context ctx;
        ctx.doc_template = &t;
        ctx.nudge = c.nudge;
        const Rect box = Preview_Unit_Box(ctx, t, twice, c.ux);
        EXPECT_TRUE(EqualRect(box, c.box))
            << "unit " << c.ux << " nudge " << c.nudge.h << "," << c.nudge.v << ": " << box.left << ","
            << box.top << "," << box.right << "," << box.bottom;
    }
    Mapping_Stack_Shutdown();
}

TEST(Sheet_Placement, a_point_hits_the_unit_whose_shape_holds_it) {
    // catches: a press in a disc's hub hole missing the disc, a press between units choosing
    // one, or the corner outside a disc counting as the disc
    Mapping_Stack_Init();
    a_template t{};
    t.papersize = a_fpoint{210.0f, 297.0f};
    t.nunits = 2;
    t.units[0].kind = UNIT_CD;
    t.units[0].bbox = a_frect{10.0f, 10.0f, 130.0f, 130.0f};
    t.units[0].meas[0] = 40.0f;
    t.units[1] = Rect_Unit(10.0f, 150.0f, 100.0f, 50.0f);
    a_shape_context ctx;
    ctx.doc_template = &t;
    struct {
        Point pt; // v, h in pixels = mm
        uint32_t ux;
    } const cases[] = {
        {{70, 70}, 1},  // the hub hole
        {{70, 30}, 1},  // 40 mm left of the centre: on the disc
        {{12, 12}, 0},  // the corner outside the disc
        {{175, 60}, 2}, // the label
        {{140, 60}, 0}, // between them
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintPreview_Find2(ctx, t, One_To_One(), c.pt), c.ux) << c.pt.h << "," << c.pt.v;
    Mapping_Stack_Shutdown();
}

TEST_F(Sheet_Test, clones_copy_the_masters_picture_scaled_once) {
    // catches: clones drawn blank or from their own empty content, the master scaled again for
    // every clone or every redraw, or a changed master left stale on the sheet
    Paint_Master();
    a_sheet_look look;
    Paint(look);
    EXPECT_EQ(cache.Scalings(), 1u);
    for (int y : {20, 50, 80}) // the middle of each unit
        EXPECT_EQ(At(30, y), Rgb(RED)) << y;
    EXPECT_EQ(At(5, 5), 0xFFFFFFu); // paper
    Paint(look);
    EXPECT_EQ(cache.Scalings(), 1u) << "a redraw with nothing changed scales nothing";
    // The master changes: its picture is made again, once, and every clone shows the change.
    a_doc_unit& u = g_doc.unit(1);
    u.content->oj.at(symbol).flags &= ~content::VISIBLE_FLAG;
    Unit_PostRender(u);
    Paint(look);
    EXPECT_EQ(cache.Scalings(), 2u);
    for (int y : {20, 50, 80})
        EXPECT_NE(At(30, y), Rgb(RED)) << y;
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Sheet_Test, unprinted_units_show_only_their_outline) {
    // catches: a unit left out of printing still showing its content, or its outline missing
    Paint_Master();
    Toggle_Print(2);
    a_sheet_look look;
    Paint(look);
    EXPECT_EQ(At(30, 50), 0xFFFFFFu); // unit 2: no content
    EXPECT_EQ(At(10, 50), 0xC8C8C8u); // its left edge in (200, 200, 200)
    EXPECT_EQ(At(30, 80), Rgb(RED));  // unit 3, a clone of the printed master
}

TEST_F(Sheet_Test, faint_outlines_only_on_screen_with_a_nudge) {
    // catches: the nudge's faint outlines missing on screen, drawn without a nudge, or drawn
    // into a picture of the sheet (which would then depend on this printer's alignment)
    a_shape_context shape;
    shape.nudge = MakePoint(50, 0); // 5 mm right
    Render_Set_Shape(shape);
    struct {
        bool showck;
        uint32_t at_unnudged_edge;
    } const cases[] = {
        {true, 0xB4B4B4u},  // (180, 180, 180)
        {false, 0xFFFFFFu}, // a picture of the sheet: paper
    };
    for (const auto& c : cases) {
        a_sheet_look look;
        look.showck = c.showck;
        Paint(look);
        EXPECT_EQ(At(10, 20), c.at_unnudged_edge) << c.showck; // unit 1's left edge without the nudge
    }
}

TEST_F(Sheet_Test, the_files_picture_shows_content_and_not_the_printers_alignment) {
    // catches: the picture kept in project files drawn as bare outlines, with markers, or with
    // the faint outlines of this printer's nudge (the file would then change with the printer)
    Paint_Master();
    a_shape_context shape;
    shape.nudge = MakePoint(50, 0);
    Render_Set_Shape(shape);
    const a_gworld_ptr picture = Sheet_Thumbnail(140, 190);
    ASSERT_NE(picture, nullptr);
    const Rect b = Get_GWorld_Bounds(picture.get());
    EXPECT_EQ(Rect_Width(b), 140);
    EXPECT_EQ(Rect_Height(b), 190);
    int red = 0, faint = 0;
    for (int y = 0; y < 190; ++y)
        for (int x = 0; x < 140; ++x) {
            const uint32_t p = Rgb(Pixel(picture, x, y));
            red += p == Rgb(RED);
            faint += p == 0xB4B4B4u;
        }
    EXPECT_GT(red, 3 * 10); // the symbol on each of the three units
    EXPECT_EQ(faint, 0);
}

} // namespace tamrin::render
