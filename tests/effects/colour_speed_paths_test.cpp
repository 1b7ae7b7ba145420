#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "effects/effect_colour.h"
#include "effects_fixture.h"
#include "imaging/transform.h"
#include "vector_paths.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::imaging;
using namespace tamrin::effects;

namespace {

using Colour_Paths = Effects_Test;

struct a_hsv_args {
    int32_t hue, dist, dark, sat;
};

// One colour converted alone: a 1 × 1 map has nothing to remember, so the memo cannot help or
// mislead.
uint32_t Convert_Alone(uint32_t raw, const a_hsv_args& a) {
    a_pixmap_owner pix;
    EXPECT_EQ(New_PixMap(pix, MakeRect(0, 0, 1, 1), 32, nullptr), noErr);
    std::memcpy(PixMap_Row(*pix, 0), &raw, 4);
    PixMap32_HSV_On(HSV_PATH_PORTABLE, *pix, a.hue, a.dist, a.dark, a.sat);
    uint32_t out;
    std::memcpy(&out, PixMap_Row(*pix, 0), 4);
    return out;
}

// Pixels drawn from a few hundred colours (alpha bytes included, 0 and 1 among them) in short
// runs, so a map of a few hundred pixels has colours that share memo slots, colours that come
// back within one group of eight, and runs of one colour.
std::vector<uint32_t> Palette_Pixels(int count) {
    std::vector<uint32_t> palette = {0, 1, 0xFFFFFFFFu, 0x00808080u, 0xFF000000u};
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    while (palette.size() < 300)
        palette.push_back(next() ^ (next() >> 16));
    std::vector<uint32_t> px;
    while (static_cast<int>(px.size()) < count) {
        const uint32_t c = palette[(next() >> 8) % palette.size()];
        const int run = (next() >> 12) % 4 == 0 ? 1 + static_cast<int>((next() >> 8) % 11) : 1;
        for (int k = 0; k < run && static_cast<int>(px.size()) < count; ++k)
            px.push_back(c);
    }
    return px;
}

struct a_shape {
    int left, top, w, h;
};

// A 32-bit map over the shape's bounds holding pixels row by row.
a_pixmap_owner Map_Of(const a_shape& sh, const std::vector<uint32_t>& px) {
    a_pixmap_owner pix;
    EXPECT_EQ(New_PixMap(pix, MakeRect(sh.left, sh.top, sh.left + sh.w, sh.top + sh.h), 32, nullptr), noErr);
    for (int y = 0; y < sh.h; ++y)
        std::memcpy(PixMap_Row(*pix, sh.top + y), &px[size_t(y) * sh.w], 4 * size_t(sh.w));
    return pix;
}

uint32_t Pixel_At(const PixMap& pix, int x, int y) {
    uint32_t v;
    std::memcpy(&v, PixMap_Row(pix, pix.bounds.top + y) + 4 * x, 4);
    return v;
}

} // namespace

namespace {

// Maps of several shapes converted on path under several settings, every pixel compared with
// its colour converted alone. No shape is 1 × 1: that is the reference itself.
void Expect_Every_Pixel_Matches_Alone(a_hsv_path path) {
    const a_shape shapes[] = {
        {0, 0, 7, 3}, {0, 0, 8, 2}, {3, -2, 9, 5}, {0, 0, 17, 4}, {-5, 7, 61, 37}, {0, 0, 1, 9},
    };
    const a_hsv_args settings[] = {{120, 36, 50, 50}, {300, 72, 20, 80}, {0, 0, 100, 0}, {200, 50, 75, 100}};
    for (const auto& sh : shapes)
        for (const a_hsv_args& a : settings) {
            SCOPED_TRACE(testing::Message() << sh.w << "x" << sh.h << " hue " << a.hue << " dist " << a.dist
                                            << " dark " << a.dark << " sat " << a.sat);
            const std::vector<uint32_t> in = Palette_Pixels(sh.w * sh.h);
            std::map<uint32_t, uint32_t> alone;
            for (uint32_t c : in)
                if (!alone.count(c)) alone[c] = Convert_Alone(c, a);
            a_pixmap_owner pix = Map_Of(sh, in);
            PixMap32_HSV_On(path, *pix, a.hue, a.dist, a.dark, a.sat);
            int wrong = 0;
            for (int y = 0; y < sh.h; ++y)
                for (int x = 0; x < sh.w; ++x)
                    if (Pixel_At(*pix, x, y) != alone[in[size_t(y) * sh.w + x]] && wrong++ < 3)
                        ADD_FAILURE() << "pixel " << x << "," << y;
            EXPECT_EQ(wrong, 0);
        }
}

} // namespace

TEST_F(Colour_Paths, portable_pixels_match_their_colour_converted_alone) {
    // catches: a memo hit answering another colour's result (slot collisions, the empty-slot
    // marker), a run of one colour reusing a stale result, or rows that lose their tails or offsets
    Expect_Every_Pixel_Matches_Alone(HSV_PATH_PORTABLE);
}

TEST_F(Colour_Paths, vector_pixels_match_their_colour_converted_alone) {
    // catches: a vector path that regroups the gathered slots wrongly, takes a repeat within one
    // group of eight from a slot another pixel of the group just overwrote, or loses row tails
    SKIP_UNLESS_AVX2();
    Expect_Every_Pixel_Matches_Alone(HSV_PATH_VECTOR);
}

TEST_F(Colour_Paths, black_is_converted_not_taken_from_an_empty_memo_slot) {
    // catches: an empty memo slot that reads as "black gives black", so black pixels skip the darkness table
    const bool vector = Effect_Avx2_Usable();
    for (a_hsv_path path : {HSV_PATH_PORTABLE, HSV_PATH_VECTOR}) {
        if (path == HSV_PATH_VECTOR && !vector) continue;
        const a_gworld_ptr g = Make_World32(
            19, 2, [](int x, int) { return x == 9 ? Make_Pixel32(0, 0, 255) : a_win_pixel32{}; });
        PixMap32_HSV_On(path, g->pix, 0, 0, 75, 50); // darkness 75: black becomes grey 128
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 19; ++x)
                if (x != 9) {
                    EXPECT_EQ(Px32(g, x, y).raw, Make_Pixel32(128, 128, 128).raw) << x << "," << y;
                }
    }
}

TEST_F(Colour_Paths, darkness_vector_rows_match_the_table) {
    // catches: the four-pixel darkness path rounding differently from the darkness table, touching the fourth
    // byte, or mishandling row tails and offset bounds
    SKIP_UNLESS_VECTOR_BUILT();
    const a_shape shapes[] = {{0, 0, 1, 1}, {2, -3, 7, 3}, {0, 0, 13, 2}};
    const std::vector<uint32_t> in = Palette_Pixels(13 * 3);
    for (const auto& sh : shapes)
        for (int32_t val = 1; val <= 130; ++val) { // above 100 the table has no straight line
            SCOPED_TRACE(testing::Message() << sh.w << "x" << sh.h << " darkness " << val);
            a_pixmap_owner fast = Map_Of(sh, in), table = Map_Of(sh, in);
            Effect_Darkness(*fast, val);
            PixMap_Darkness(*table, val);
            for (int y = 0; y < sh.h; ++y)
                for (int x = 0; x < sh.w; ++x)
                    ASSERT_EQ(Pixel_At(*fast, x, y), Pixel_At(*table, x, y)) << x << "," << y;
        }
}
