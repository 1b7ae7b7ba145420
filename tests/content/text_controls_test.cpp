// The mapping between the text controls (a plain record of their values) and a text.
#include "content/text_controls.h"
#include "text_fixture.h"

using namespace tamrin;
using namespace tamrin::content;
using namespace tamrin::platform;

namespace {

const std::vector<a_win_pixel32> k_palette = {Make_Pixel32(0, 0, 0), Make_Pixel32(255, 255, 255),
                                              Make_Pixel32(200, 0, 0), Make_Pixel32(0, 0, 200)};

} // namespace

TEST_F(Text_Test, controls_set_layout_dependent_fields) {
    // catches: a turned layout keeping the rotation slider's angle, spoke sliders overwriting
    // other layouts' fields, a new circular text not centred, a size above the layout's largest
    struct {
        uint8_t layout;
        int16_t lineangle;
        uint8_t justify;
        int16_t spoke_twist;
    } rows[] = {
        {LAYOUT_HORZ, 300, JUST_RIGHT, 9}, // rotation and justification from the controls
        {LAYOUT_90, 900, JUST_RIGHT, 9},       {LAYOUT_270, 2700, JUST_RIGHT, 9},
        {LAYOUT_CIRC_CW, 300, JUST_CENTER, 9}, // a text turning circular is centred first
        {LAYOUT_CONTOUR, 0, JUST_RIGHT, 9},    // contour grid 1 is right
        {LAYOUT_VERT, 0, JUST_CENTER, 9},      // the vertical grid
        {LAYOUT_SPOKE, 300, JUST_LEFT, 20},    // only spoke text takes the spoke sliders
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(int(r.layout));
        a_om_ptr om = Make(u"a");
        om->lineangle = 300;
        om->spoke_twist = 9;
        a_text_controls c = Default_Text_Controls(sans);
        c.layout = r.layout;
        c.value[TP_LINEANGLE] = 300;
        c.value[TP_SPOKE_TWIST] = 20;
        c.value[TP_SIZE] = 200;
        c.hjust = JUST_RIGHT;
        c.vjust = JUST_CENTER;
        c.cjust = 1;
        Sliders_To_OM(c, k_palette, NO_COLORBAR, *om);
        EXPECT_EQ(om->lineangle, r.lineangle);
        EXPECT_EQ(om->justify, r.justify);
        EXPECT_EQ(om->spoke_twist, r.spoke_twist);
        EXPECT_EQ(om->size, std::min<int16_t>(200, TEXT_LAYOUT_SIZE_LIMITS[r.layout]));
        EXPECT_EQ(c.value[TP_SIZE], om->size); // the slider shows the lowered size
        EXPECT_EQ(om->glow_style, -1);
        EXPECT_EQ(om->cache.progress, 0);
    }
}

TEST_F(Text_Test, a_slider_change_keeps_colours_outside_the_palette) {
    // catches: every colour rewritten from its nearest palette entry whenever any control
    // changes, so a colour not in the palette changes on its own
    a_om_ptr om = Make(u"a");
    om->base_color = Make_Pixel32(10, 20, 30); // nearest palette entry: black
    om->glow_color = Make_Pixel32(250, 250, 240);
    a_text_controls c;
    OM_To_Sliders(*om, k_palette, c);
    EXPECT_EQ(c.colorx[BASE_COLORBAR], 0);
    EXPECT_EQ(c.colorx[GLOW_COLORBAR], 1);
    c.value[TP_HSPACING] = 150;
    Sliders_To_OM(c, k_palette, NO_COLORBAR, *om);
    EXPECT_EQ(om->hspacing, 150);
    EXPECT_EQ(om->base_color.raw, Make_Pixel32(10, 20, 30).raw);
    c.colorx[SHAD_COLORBAR] = 2;
    Sliders_To_OM(c, k_palette, SHAD_COLORBAR, *om);
    EXPECT_EQ(om->shad_color.raw, Make_Pixel32(200, 0, 0).raw);
    EXPECT_EQ(om->glow_color.raw, Make_Pixel32(250, 250, 240).raw);
    Sliders_To_OM(c, k_palette, ALL_COLORBARS, *om);
    EXPECT_EQ(om->base_color.raw, Make_Pixel32(0, 0, 0).raw);
}

TEST_F(Text_Test, showing_a_text_on_the_controls) {
    // catches: a contour text justified centre shown as it is, justification grids of other
    // layouts changed, effect sliders that do not switch their effect on
    a_om_ptr om = Make(u"a", LAYOUT_CONTOUR);
    om->justify = JUST_CENTER;
    om->spoke_totangle = 90;
    a_text_controls c = Default_Text_Controls(sans);
    c.hjust = JUST_RIGHT;
    OM_To_Sliders(*om, k_palette, c);
    EXPECT_EQ(om->justify, JUST_LEFT);
    EXPECT_EQ(c.cjust, 0);
    EXPECT_EQ(c.hjust, JUST_RIGHT);
    EXPECT_EQ(c.value[TP_SPOKE_TOTANGLE], 90);
    EXPECT_EQ(c.size_max, 144);
    EXPECT_FALSE(c.glow);
    Effect_Slider_Moved(c, TP_GLOW_RADIUS);
    Effect_Slider_Moved(c, TP_SHAD_DY);
    EXPECT_TRUE(c.glow && c.shad && !c.outl);
    c.value[TP_LINEANGLE] = 450;
    Text_Layout_Chosen(c, LAYOUT_HORZ);
    EXPECT_EQ(c.value[TP_LINEANGLE], 0);
    c.value[TP_SIZE] = 72;
    Text_Size_Step(c, +1);
    EXPECT_EQ(c.value[TP_SIZE], 73);
    Text_Layout_Chosen(c, LAYOUT_SPOKE);
    Text_Size_Step(c, +1);
    EXPECT_EQ(c.value[TP_SIZE], 72);
}

TEST_F(Text_Test, changing_justification_keeps_the_text_in_place) {
    // catches: the anchor left where it was, so a justification change moves the text
    a_om_ptr om = Laid_Out(u"ab\rc");
    const int16_t first = om->xyl[1].mm_x;
    Set_Text_Block_HJust(JUST_RIGHT, *om);
    EXPECT_EQ(om->anchor.h, 125); // moved by the widest line, 25
    OM_Recalc(1, *om);
    EXPECT_EQ(om->xyl[1].mm_x, first);
    om->lineangle = 900;
    Set_Text_Block_HJust(JUST_LEFT, *om);
    OM_Recalc(1, *om);
    EXPECT_EQ(om->anchor.h, 125);
    EXPECT_EQ(om->anchor.v, 125); // along the turned line
}
