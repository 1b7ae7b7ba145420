// The font layer on the fonts the install script installs (fonts-dejavu-core: DejaVu Sans,
// DejaVu Sans Mono and DejaVu Serif, each with its bold face).
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/font_draw.h"
#include "platform/font_glyphs.h"
#include "platform/font_list.h"
#include "platform/gworld_owner.h"
#include "platform/port_guard.h"
#include "platform_fixture.h"

using namespace tamrin;
using namespace tamrin::platform;

namespace {

class Fonts : public Platform_Test {
  protected:
    static void SetUpTestSuite() { Fonts_Init(a_font_inputs{}); }
    static void TearDownTestSuite() { Fonts_Shutdown(); }
    void SetUp() override {
        Platform_Test::SetUp();
        Fonts_Reset();
        sans = Name_To_FontX(u"DejaVu Sans");
        ASSERT_NE(sans, 0) << "fonts-dejavu-core is not installed";
    }
    a_fontspec Spec(int32_t size, int16_t angle = 0, uint8_t effects = 0) const {
        a_fontspec s;
        s.fontID = sans;
        s.size = size;
        s.angle = angle;
        s.effects = effects;
        return s;
    }
    int32_t sans = 0;
};

} // namespace

TEST(Font_List, naming_rules) {
    // catches: vertical variants or system-only families listed, a prefix rule applied as an
    // exact match (or the other way round), picture fonts sorted among the ordinary ones
    struct {
        const char16_t* name;
        bool skipped;
        uint16_t attrib;
        int16_t group;
    } rows[] = {
        {u"@MS Mincho", true, 0, 1},                 // vertical variant
        {u"System", true, 0, 1},                     // exact name only...
        {u"SystemSans", false, 0, 1},                // ...so this one is listed
        {u"Symbol Neu", false, 1u << IS_PI_FONT, 3}, // prefix: a picture font, sorted last
        {u"Mangal Pro", false, 1u << IS_SP_FONT, 1}, // a script the interface cannot name
        {u"DejaVu Sans", false, 0, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.name, r.name + std::char_traits<char16_t>::length(r.name)));
        EXPECT_EQ(Is_Skipped_Font_Name(r.name), r.skipped);
        const uint16_t a = Font_Name_Attribs(r.name, CHARSET_ROMAN);
        EXPECT_EQ(a, r.attrib);
        EXPECT_EQ(Font_Sort_Group(a, false), r.group);
    }
    const uint16_t japanese = Font_Name_Attribs(u"Noto Sans CJK JP", CHARSET_SHIFTJIS);
    EXPECT_EQ(japanese, 1u << IS_ASIAN_FONT);
    EXPECT_EQ(Font_Sort_Group(japanese, true), 0);
    EXPECT_EQ(Font_Sort_Group(japanese, false), 2);
    EXPECT_EQ(Font_Name_Attribs(u"Noto Sans Arabic", CHARSET_OTHER), 1u << IS_NONROMAN_FONT);
}

TEST_F(Fonts, list_is_sorted_and_lookup_is_exact) {
    // catches: an unsorted list (indices that change between runs), a lookup that ignores case
    // or substitutes another family for one that is not installed
    ASSERT_GE(Count_Fonts(), 3);
    for (int32_t f = 2; f <= Count_Fonts(); ++f)
        EXPECT_FALSE(Font_Entry_Less(*Font_Entry(f), *Font_Entry(f - 1))) << f;
    EXPECT_EQ(FontX_To_Name(sans), u"DejaVu Sans");
    EXPECT_NE(Name_To_FontX(u"DejaVu Serif"), 0);
    EXPECT_NE(Name_To_FontX(u"DejaVu Sans Mono"), 0);
    EXPECT_EQ(Name_To_FontX(u"dejavu sans"), 0);
    EXPECT_EQ(Name_To_FontX(u"No Such Family"), 0);
    EXPECT_EQ(Find_Font_Name("DejaVu Sans"), sans);
    EXPECT_EQ(Font_Entry(0), nullptr);
    EXPECT_EQ(Font_Entry(Count_Fonts() + 1), nullptr);
    EXPECT_GE(Default_FontX(), 1);
    EXPECT_LE(Default_FontX(), Count_Fonts());
    EXPECT_EQ(Font_Entry(Name_To_FontX(u"DejaVu Sans Mono"))->pitch_family, FIXED_PITCH);
}

TEST_F(Fonts, advances_and_metrics_are_unhinted_and_repeatable) {
    // catches: hinted or fractional advances (numbers that differ between the window and the
    // tool), a cache that answers for another size or style, an angle that changes the advance
    struct {
        char16_t code;
        int32_t size, width;
    } rows[] = {{u' ', 20, 6},  {u'a', 20, 12}, {u'W', 20, 20},   {u'i', 20, 6},
                {u'm', 20, 19}, {u'H', 20, 15}, {u'a', 200, 123}, {u'W', 2, 2}};
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& r : rows) {
            EXPECT_EQ(Font_Char_Width(Spec(r.size), r.code), r.width) << char(r.code) << " at " << r.size;
            EXPECT_EQ(Font_Char_Width(Spec(r.size, 450), r.code), r.width);
        }
        Fonts_Reset();
    }
    int32_t ascent = 0, descent = 0;
    ASSERT_TRUE(Font_Ascent_Descent(Spec(20), ascent, descent));
    EXPECT_EQ(ascent, 19);
    EXPECT_EQ(descent, 5);
    // Bold comes from the family's bold face and is wider.
    EXPECT_GT(Font_Char_Width(Spec(200, 0, EFFECT_BOLD), u'a'), 123);
}

TEST_F(Fonts, missing_fonts_and_glyphs_are_not_substituted) {
    // catches: another font answering for an index outside the list, or a glyph taken from a
    // fallback font when the family has none
    a_fontspec none = Spec(20);
    none.fontID = Count_Fonts() + 1;
    EXPECT_EQ(Font_Char_Width(none, u'a'), 0);
    a_glyph_coverage g;
    EXPECT_FALSE(Font_Glyph(none, u'a', g));
    int32_t a = 1, d = 1;
    EXPECT_FALSE(Font_Ascent_Descent(none, a, d));
    EXPECT_EQ(a + d, 0);
    EXPECT_TRUE(Is_Glyph_Avail(sans, u'A'));
    EXPECT_TRUE(Is_Glyph_Avail(sans, u'\u00E9'));
    EXPECT_FALSE(Is_Glyph_Avail(sans, u'\u4E00'));
    EXPECT_FALSE(Is_Glyph_Avail(0, u'A'));
}

TEST_F(Fonts, glyphs_turn_about_their_origin) {
    // catches: a rotation the wrong way round (clockwise on the label), about the wrong point,
    // or offsets measured from the glyph's corner instead of its baseline origin
    a_glyph_coverage g;
    ASSERT_TRUE(Font_Glyph(Spec(100), u'l', g));
    // Upright: a tall stroke standing on the baseline, right of the origin.
    EXPECT_GT(g.height, 3 * g.width);
    EXPECT_LT(g.top, -60);
    EXPECT_LE(std::abs(g.top + g.height), 1);
    EXPECT_GE(g.left, 0);
    ASSERT_TRUE(Font_Glyph(Spec(100, 900), u'l', g));
    // A quarter turn counter-clockwise: the stroke lies left of the origin, just above it.
    EXPECT_GT(g.width, 3 * g.height);
    EXPECT_LE(g.left + g.width, 1);
    EXPECT_LT(g.left, -60);
    EXPECT_LE(g.top + g.height, 1);
    int32_t sum = 0;
    for (int32_t y = 0; y < g.height; ++y)
        for (int32_t x = 0; x < g.width; ++x)
            sum += g.bits[y * g.pitch + x];
    EXPECT_GT(sum, 0);
}

TEST_F(Fonts, glyphs_from_two_to_five_thousand_pixels) {
    // catches: sizes at the ends of the range failing (nothing drawn at print scale, or a
    // crash on a tiny size)
    a_glyph_coverage g;
    ASSERT_TRUE(Font_Glyph(Spec(2), u'H', g));
    EXPECT_LE(g.height, 3);
    ASSERT_TRUE(Font_Glyph(Spec(5000, 300), u'H', g));
    EXPECT_GT(g.height, 3000);
    EXPECT_EQ(Font_Char_Width(Spec(5000), u'H'), 3760);
}

TEST_F(Fonts, interface_words_are_drawn_in_the_fore_colour_within_the_clip) {
    // catches: words drawn outside the clip (the missing-picture pattern spilling out of its
    // box) or in another colour than the pen's
    a_gworld_ptr w;
    ASSERT_EQ(New_GWorld(MakeRect(0, 0, 200, 40), 32, nullptr, w), noErr);
    {
        const a_port_guard port(w.get());
        ASSERT_TRUE(port.ok());
        SetBackColor(255, 255, 255);
        EraseRect(MakeRect(0, 0, 200, 40));
        SetForeColor(242, 87, 185);
        ClipRect(MakeRect(0, 0, 30, 40));
        EXPECT_GT(Interface_Text_Width("MISSING"), 50);
        Interface_Draw_Text("MISSING", 2, 20);
    }
    int32_t inked = 0, outside = 0;
    for (int32_t y = 0; y < 40; ++y) {
        const auto* row = reinterpret_cast<const a_win_pixel32*>(PixMap_Row(w->pix, y));
        for (int32_t x = 0; x < 200; ++x) {
            const bool ink = row[x].g != 255;
            inked += ink;
            outside += ink && x >= 30;
            if (ink && row[x].g == 87) EXPECT_EQ(row[x].r, 242);
        }
    }
    EXPECT_GT(inked, 20);
    EXPECT_EQ(outside, 0);
}
