#include "content/arrange.h"
#include "content/text_rec.h"
#include "render/text_size.h"
#include "render/unit_render.h"
#include "render_fixture.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::layouts;
using namespace tamrin::document;
using namespace tamrin::content;
using namespace tamrin::render;

namespace {

// A text drawn by the stand-in hook below as its box filled with its colour.
a_om_ptr Box_Text(Rect box, a_win_pixel32 colour) {
    a_om_ptr om = New_OM_Rec();
    om->bbox = box;
    om->base_color = colour;
    return om;
}

float g_last_text_size = -1.0f; // the text size mapping seen by the last text drawn

void Draw_Box_Text(a_om_rec& om, const a_text_draw& how) {
    g_last_text_size = Current_TextSize_Mapping();
    Rect r = MakeRect(int(om.bbox.left * how.hscale), int(om.bbox.top * how.vscale),
                      int(om.bbox.right * how.hscale), int(om.bbox.bottom * how.vscale));
    if (!SectRect(r, how.dirty, r)) return;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            reinterpret_cast<a_win_pixel32*>(PixMap_Row(how.dest->pix, y))[x] = om.base_color;
}

} // namespace

TEST_F(Render_Test, edited_text_is_drawn_above_everything_until_editing_stops) {
    // catches: the edited text kept at its layer place, MINUS_LAYER left behind after editing,
    // or a change of the edited text not redrawing the unit
    a_oj_hooks hooks;
    int updates = 0;
    hooks.text.bring_up_to_date = [&updates](a_om_rec&) { ++updates; };
    Obj_Init(hooks);
    Make_Unit(UNIT_CD, 120.0f, 120.0f, 40.0f, MakeRect(0, 0, 240, 240));
    a_render_settings settings;
    settings.draw_text = Draw_Box_Text;
    Render_Init(settings);
    a_oj_master& m = up.content->oj;
    ASSERT_EQ(Obj_Append(m, TEXT_BLOCK, nullptr, Box_Text(MakeRect(20, 100, 100, 140), BLUE)), 2);
    ASSERT_EQ(Symbol(SYM_A, 60, 120, RED), 2); // new symbols go below the texts
    Layer_Arrange(m, 2, 3);                    // the symbol on top of the text
    const uint32_t text_id = m.list[2].objid;
    a_gworld_rec* w = Unit_Merge_Check(t, 1, up, up.paintbounds);
    EXPECT_EQ(Rgb(Pixel(w, 60, 120)), Rgb(RED));
    EXPECT_EQ(Rgb(Pixel(w, 30, 120)), Rgb(BLUE));
    EXPECT_EQ(updates, 1); // the text's layout is brought up to date before each composite
    // Editing the text: drawn above the symbol and above the outer mask (at the corner).
    g_render.edit_ux = 1;
    g_render.edit_objid = text_id;
    m.list[2].om->bbox = MakeRect(0, 0, 100, 140);
    w = Unit_Merge_Check(t, 1, up, up.paintbounds); // the change of edited text redraws all
    EXPECT_EQ(Rgb(Pixel(w, 60, 120)), Rgb(BLUE));
    EXPECT_EQ(Rgb(Pixel(w, 1, 1)), Rgb(BLUE));
    ASSERT_NE(up.layers[MINUS_LAYER].world, nullptr);
    EXPECT_EQ(Rgb(Pixel(up.layers[MINUS_LAYER].world, 60, 120)), Rgb(RED));
    EXPECT_EQ(up.excluded_id, text_id);
    EXPECT_NEAR(g_last_text_size, 240.0 * 25.4 / 72.0 / 120.0, 1e-5);
    // Editing stops: the text returns to its place under the symbol; MINUS_LAYER goes.
    g_render.edit_objid = 0;
    w = Unit_Merge_Check(t, 1, up, up.paintbounds);
    EXPECT_EQ(Rgb(Pixel(w, 60, 120)), Rgb(RED));
    EXPECT_NE(Rgb(Pixel(w, 1, 1)), Rgb(BLUE)); // the corner is masked again
    EXPECT_EQ(up.layers[MINUS_LAYER].world, nullptr);
    // Print draws every text at print scale in its layer place, editing or not.
    g_render.edit_objid = text_id;
    a_gworld_ptr p = Render_Unit_Print(t, 1, up, MakeRect(0, 0, 480, 480));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Rgb(Pixel(p, 20, 250)), Rgb(BLUE));
    EXPECT_EQ(Rgb(Pixel(p, 120, 240)), Rgb(RED));
    // Texts see pixels per point of the render: 480 px for 120 mm, 25.4 ÷ 72 mm a point.
    EXPECT_NEAR(g_last_text_size, 480.0 * 25.4 / 72.0 / 120.0, 1e-5);
    EXPECT_EQ(Current_TextSize_Mapping(), 0.0f);
}
