#include "art/art_file.h"
#include "art/art_palette.h"
#include "tests/art/art_image.h"

#include <gtest/gtest.h>

using namespace tamrin::platform;
using namespace tamrin::art;

namespace {

// Triple i = (i, 255 − i, i / 2).
std::vector<uint8_t> Ramp_Palette() {
    std::vector<uint8_t> v;
    for (int i = 0; i < 256; ++i)
        v.insert(v.end(), {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)});
    return v;
}

} // namespace

TEST(Art_Palette, ends_trade_places) {
    // catches: triple 0 and 255 used for pixel values 0 and 255 instead of each other's
    std::vector<uint8_t> item = Ramp_Palette();
    a_8_to_32_mapping m{};
    ASSERT_TRUE(Palette_From_Item(item.data(), item.size(), m));
    struct {
        int value, r, g, b;
    } rows[] = {
        {0, 255, 0, 127}, // triple 255
        {255, 0, 255, 0}, // triple 0
        {1, 1, 254, 0},
        {254, 254, 1, 127},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(m.c[r.value].r, r.r) << r.value;
        EXPECT_EQ(m.c[r.value].g, r.g) << r.value;
        EXPECT_EQ(m.c[r.value].b, r.b) << r.value;
        EXPECT_EQ(m.c[r.value].a, 0) << r.value;
    }
    EXPECT_FALSE(Palette_From_Item(item.data(), 767, m));
}

TEST(Art_Palette, picture_finds_its_palette_or_falls_back_to_gray) {
    // catches: the palette looked up under the wrong key, or a short palette item read past its end
    OP_Init();
    std::vector<uint8_t> item = Ramp_Palette();
    ASSERT_EQ(
        OP_OpenMemory(Build_Art({{{4, 2, 7, 1}, item}, {{4, 2, 8, 0}, std::vector<uint8_t>(700, 9)}}), "art"),
        OPEN_OKAY);
    a_8_to_32_mapping m{};
    EXPECT_TRUE(Palette_For_Picture({1, 2, 7, 1}, m));
    EXPECT_EQ(m.c[0].r, 255);
    EXPECT_FALSE(Palette_For_Picture({1, 2, 8, 0}, m)); // too short: gray ramp
    EXPECT_EQ(m.c[9].r, 9);
    EXPECT_EQ(m.c[9].b, 9);
    EXPECT_FALSE(Palette_For_Picture({1, 2, 7, 2}, m)); // absent
    EXPECT_EQ(m.c[200].g, 200);
    OP_Stop();
}
