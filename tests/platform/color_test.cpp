#include "platform/color.h"
#include "platform_fixture.h"

using namespace tamrin::platform;

namespace {

using Colour_Convert = Platform_Test;

TEST_F(Colour_Convert, depth_conversions_exact_values) {
    // catches: 5-bit components widened by a shift only (0x7FFF would not come back as white)
    struct Case {
        uint16_t p16;
        uint8_t r, g, b;
    } cases[] = {{0x7FFF, 255, 255, 255},
                 {0, 0, 0, 0},
                 {0x7C00, 255, 0, 0},
                 {0x0010, 0, 0, 132},
                 {(1 << 10) | (2 << 5) | 3, 8, 16, 24}};
    for (const Case& k : cases) {
        a_win_pixel32 p = RGB16_To_RGB32(k.p16);
        EXPECT_EQ(p.r, k.r);
        EXPECT_EQ(p.g, k.g);
        EXPECT_EQ(p.b, k.b);
        EXPECT_EQ(p.a, 0);
    }
    EXPECT_EQ(RGB32_To_RGB16(Make_Pixel32(255, 7, 8)), (31 << 10) | (0 << 5) | 1);
    a_win_pixel32 p = RGB24_To_RGB32(a_pixel24{1, 2, 3});
    EXPECT_EQ(p.raw, 0x00010203u); // b, g, r, 0 in memory
    RGBColor c = RGB32_To_RGB48(Make_Pixel32(255, 1, 0));
    EXPECT_EQ(c.red, 65535);
    EXPECT_EQ(c.green, 257);
    EXPECT_EQ(RGB48_To_RGB32(RGBColor{0x12FF, 0x3400, 0xFFFF}).raw, 0x0012'34FFu);
}

TEST_F(Colour_Convert, hsv_exact_values_and_round_trip_of_primaries_and_grays) {
    // catches: hue sectors mixed up, a gray given a hue, or division rounding instead of truncating
    struct Case {
        uint8_t r, g, b;
        int16_t h, s, v;
        bool round_trip;
    } cases[] = {
        {255, 0, 0, 0, 255, 255, true},        {0, 255, 0, 120, 255, 255, true},
        {0, 0, 255, 240, 255, 255, true},      {255, 255, 0, 60, 255, 255, true},
        {0, 255, 255, 180, 255, 255, true},    {255, 0, 255, 300, 255, 255, true},
        {128, 128, 128, 0, 0, 128, true},      {0, 0, 0, 0, 0, 0, true},
        {255, 255, 255, 0, 0, 255, true},      {255, 128, 0, 30, 255, 255, false}, // 7680 div 255 = 30
        {255, 0, 1, 0, 255, 255, false}, // −60 div 255 truncates to 0, not −1 (→ 359)
        {200, 100, 150, 330, 127, 200, false},
    };
    for (const Case& k : cases) {
        a_hsv_color hsv = RGB_To_HSV(Make_Pixel32(k.r, k.g, k.b));
        EXPECT_EQ(hsv.h, k.h) << int(k.r) << "," << int(k.g) << "," << int(k.b);
        EXPECT_EQ(hsv.s, k.s);
        EXPECT_EQ(hsv.v, k.v);
        if (!k.round_trip) continue;
        a_win_pixel32 back = Make_Pixel32(0, 0, 0, 77);
        HSV_To_RGB(hsv, back);
        EXPECT_EQ(back.r, k.r);
        EXPECT_EQ(back.g, k.g);
        EXPECT_EQ(back.b, k.b);
        EXPECT_EQ(back.a, 77); // the fourth byte is left alone
    }
}

TEST_F(Colour_Convert, hue_of_360_or_more_wraps) {
    // catches: a hue ≥ 360 indexing past the six sectors (undefined colour)
    a_win_pixel32 a = Make_Pixel32(0, 0, 0), b = Make_Pixel32(0, 0, 0);
    HSV_To_RGB(a_hsv_color{360, 255, 255}, a);
    HSV_To_RGB(a_hsv_color{0, 255, 255}, b);
    EXPECT_EQ(a.raw, b.raw);
    HSV_To_RGB(a_hsv_color{840, 255, 255}, a); // 840 mod 360 = 120: green
    EXPECT_EQ(a.g, 255);
    EXPECT_EQ(a.r, 0);
}

TEST_F(Colour_Convert, tables_and_nearest_index) {
    // catches: gray_ctable running the wrong way (masks would display inverted)
    a_8_to_32_mapping m;
    CTabHandle_To_Map(gray_ctable, m);
    EXPECT_EQ(m.c[0].r, 255);
    EXPECT_EQ(m.c[255].r, 0);
    EXPECT_EQ(m.c[55].g, 200);
    CTabHandle_To_Map(gray_ctable2, m);
    EXPECT_EQ(m.c[55].g, 55);
    EXPECT_EQ(Nearest_Index(gray_ctable, Make_Pixel32(0, 0, 0)), 255);
    EXPECT_EQ(Nearest_Index(gray_ctable, Make_Pixel32(250, 250, 250)), 5);
    EXPECT_EQ(Nearest_Index(mono_ctable, Make_Pixel32(30, 30, 30)), 1);
    ColorTable t;
    for (int i = 0; i < 256; ++i)
        m.c[i] = Make_Pixel32(uint8_t(i), 0, uint8_t(255 - i));
    RGBA_To_Colortable(m, t);
    EXPECT_EQ(t.ctSize, 255);
    EXPECT_EQ(t.ctTable[10].value, 10);
    EXPECT_EQ(t.ctTable[10].rgb.red, 10 * 257);
    EXPECT_EQ(t.ctTable[10].rgb.blue, 245 * 257);
    a_8_to_32_mapping back;
    CTabHandle_To_Map(&t, back);
    EXPECT_EQ(back.c[200].raw, m.c[200].raw);
    EXPECT_EQ(System_Palette().c[PALETTE_WHITE].raw, Make_Pixel32(255, 255, 255).raw);
    EXPECT_EQ(System_Palette().c[PALETTE_BLACK].raw, Make_Pixel32(0, 0, 0).raw);
}

} // namespace
