// Measuring and line breaking with DejaVu Sans (at 20 pixels: W 20, a 12, b 13, c 11, i 6,
// space 6).
#include "content/text_lines.h"
#include "content/text_measure.h"
#include "text_fixture.h"

using namespace tamrin;
using namespace tamrin::content;

TEST_F(Text_Test, widths_follow_spacing_and_nudges) {
    // catches: advances not scaled by the letter spacing, a negative nudge pulling the rest of
    // the line back or moving the first character before the line's start
    a_om_ptr om = Make(u"Wa a");
    Categorize_Chars(0, *om);
    Scan_Widths(*om);
    const float plain_left[] = {0, 0, 20, 32, 38};
    for (int cx = 1; cx <= 4; ++cx)
        EXPECT_EQ(g_measure.ow[cx].ow_left, plain_left[cx]) << cx;
    EXPECT_EQ(g_measure.ow[5].ow_max, 50.0f);
    EXPECT_EQ(g_measure.ow[1].ow_ascent, 19);
    om->hspacing = 150;
    om->xyl[1].cc_nudgex = -5;  // cannot go before the start
    om->xyl[2].cc_nudgex = 4;   // opens a gap and pushes the rest along
    om->xyl[3].cc_nudgex = -10; // overlaps without pulling the rest back
    Scan_Widths(*om);
    EXPECT_EQ(g_measure.ow[1].ow_left, 0.0f);
    EXPECT_EQ(g_measure.ow[2].ow_left, 34.0f);
    EXPECT_EQ(g_measure.ow[3].ow_left, 42.0f);
    EXPECT_EQ(g_measure.ow[4].ow_left, 52.0f);
    EXPECT_EQ(om->xyl[2].mm_width, 18);
}

TEST_F(Text_Test, lines_end_at_breaks_and_the_end_marker) {
    // catches: a break or the end marker left out of its line, carriage returns breaking a
    // spiral, an empty text without its one line
    a_om_ptr om = Make(u"ab\r\ncd\r");
    ASSERT_EQ(om->nxyl, 7); // the line feed is dropped
    Categorize_Chars(0, *om);
    Scan_Widths(*om);
    Simple_Line_Breaks(*om);
    ASSERT_EQ(g_measure.nlines, 3);
    const int32_t ends[][2] = {{1, 3}, {4, 6}, {7, 7}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(g_measure.lines[k + 1].firstcx, ends[k][0]);
        EXPECT_EQ(g_measure.lines[k + 1].lastcx, ends[k][1]);
    }
    EXPECT_EQ(g_measure.lines[1].lastcum - g_measure.lines[1].firstcum, 25.0f);
    Categorize_Chars(TREAT_CR_AS_SPACE, *om);
    EXPECT_EQ(om->xyl[3].mm_cat, CC_SPACE);
    a_om_ptr empty = Make(u"");
    Categorize_Chars(0, *empty);
    Scan_Widths(*empty);
    Simple_Line_Breaks(*empty);
    ASSERT_EQ(g_measure.nlines, 1);
    EXPECT_EQ(g_measure.lines[1].lastcum, 0.0f);
}

TEST_F(Text_Test, characters_past_the_thousandth_line_are_never_drawn) {
    // catches: the characters of a line the table cannot hold left regular with stale
    // positions, so that they are drawn somewhere
    std::u16string s;
    for (int k = 0; k < 1000; ++k)
        s += u"x\r";
    s += u"yz";
    a_om_ptr om = Make(s);
    Categorize_Chars(0, *om);
    Scan_Widths(*om);
    Simple_Line_Breaks(*om);
    EXPECT_EQ(g_measure.nlines, MAXNLINES);
    EXPECT_EQ(om->xyl[2001].mm_cat, CC_IGNORE);
    EXPECT_EQ(om->xyl[2002].mm_cat, CC_IGNORE);
    EXPECT_EQ(om->xyl[2003].mm_cat, CC_OVERFLOW);
}

TEST_F(Text_Test, character_sizes_are_limited_by_the_texts_own_layout) {
    // catches: the largest size taken from the size control of whichever layout the text tool
    // was configured for last, so that one text renders differently depending on the selection
    scope.reset();
    unit.cells_per_point = 2.0f;
    scope = std::make_unique<a_text_unit_scope>(unit);
    g_text.controls.size_max = 288; // the controls show a horizontal text
    struct {
        int32_t size, cc_size;
        uint8_t layout;
        float pixels;
    } rows[] = {
        {20, 0, LAYOUT_HORZ, 40.0f},          {20, 100, LAYOUT_SPIRAL_CW, 40.0f}, // the text size, never held
        {100, 100, LAYOUT_SPIRAL_CW, 200.0f}, {20, 50, LAYOUT_HORZ, 20.0f},
        {20, 1, LAYOUT_HORZ, 2.0f},          // raised to 2 pixels
        {72, 500, LAYOUT_SPIRAL_CW, 144.0f}, // the spiral's 72 points
        {72, 500, LAYOUT_HORZ, 576.0f},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Calc_Text_Size(r.size, r.cc_size, r.layout), r.pixels) << r.size << " " << r.cc_size;
}

TEST_F(Text_Test, net_characters_use_valid_fonts_only) {
    // catches: a character font index from a file or another process naming a font outside
    // the list (or none) being measured and drawn
    a_om_ptr om = Make(u"ab");
    om->xyl[1].cc_fontx = uint32_t(platform::Count_Fonts() + 5);
    om->xyl[2].cc_fontx = uint32_t(platform::Name_To_FontX(u"DejaVu Serif"));
    EXPECT_EQ(Calc_Net_Char(*om, 1).nn_font.fontID, sans);
    EXPECT_EQ(Calc_Net_Char(*om, 2).nn_font.fontID, platform::Name_To_FontX(u"DejaVu Serif"));
    om->italf = true;
    om->xyl[2].cc_boldf = true;
    EXPECT_EQ(Calc_Net_Char(*om, 2).nn_font.effects, platform::EFFECT_BOLD | platform::EFFECT_ITALIC);
}

TEST_F(Text_Test, vertical_characters_keep_their_own_width) {
    // catches: vertical text leaving the advance of an earlier layout in mm_width, which the
    // highlight and the rotation nudge read
    a_om_ptr om = Laid_Out(u"Wi", LAYOUT_HORZ);
    om->hspacing = 200;
    OM_Recalc(1, *om);
    om->layout = LAYOUT_VERT;
    OM_Recalc(1, *om);
    EXPECT_EQ(om->xyl[1].mm_width, 20);
    EXPECT_EQ(om->xyl[2].mm_width, 6);
    EXPECT_NEAR(g_measure.ow[1].ow_width, 42.0f, 1e-4); // the column step: 2 × 1.05 × 20
}
