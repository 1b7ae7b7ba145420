#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "imaging/extract_channel.h"
#include "imaging/masked_copy.h"
#include "imaging/transfer.h"
#include "pix_fixture.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::imaging;

namespace {

using Masked_Copy = ImagingTest;
using Channel_Extract = ImagingTest;

using V = std::vector<uint32_t>;
Rect R(int left, int top, int right, int bottom) {
    return MakeRect(left, top, right, bottom);
}

} // namespace

TEST_F(Masked_Copy, bit_mask_selects_pixels) {
    // catches: mask bits read from the wrong position or polarity, or a mask rectangle beyond the mask map
    // read anyway
    const uint32_t d = Bgra(1, 1, 1);
    a_test_map src(32, 4, 1), dst(32, 4, 1), mask(1, 12, 1);
    src.Set({Bgra(10, 0, 0), Bgra(20, 0, 0), Bgra(30, 0, 0), Bgra(40, 0, 0)});
    dst.Set({d, d, d, d});
    mask.Set({0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1}); // the mask rectangle starts at column 9
    Pix_To_PixM(src.pix, mask.pix, dst.pix, R(0, 0, 4, 1), R(9, 0, 13, 1), R(0, 0, 4, 1));
    // Column 12 of the mask does not exist: the last pixel keeps the destination.
    EXPECT_EQ(dst.Row(0), (V{Bgra(10, 0, 0), d, Bgra(30, 0, 0), d}));
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Masked_Copy, enlargement_fills_blocks) {
    // catches: whole-multiple enlargements not replicating blocks, or non-integer ones ending the program
    a_test_map src(32, 10, 10), mask(1, 10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            Row_Put(Pix_Row(src.pix, y), x, 32, Bgra(x, y, 7));
            Row_Put(Pix_Row(mask.pix, y), x, 1, (x == 0 && y == 0) ? 0 : 1);
        }
    a_test_map big(32, 30, 30);
    Pix_To_PixM(src.pix, mask.pix, big.pix, R(0, 0, 10, 10), R(0, 0, 10, 10), R(0, 0, 30, 30));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            uint32_t expected = (x < 3 && y < 3) ? 0 : Bgra(x / 3, y / 3, 7);
            ASSERT_EQ(big.At(x, y), expected) << x << "," << y;
        }
    a_test_map odd(32, 25, 25);
    Pix_To_PixM(src.pix, mask.pix, odd.pix, R(0, 0, 10, 10), R(0, 0, 10, 10), R(0, 0, 25, 25));
    EXPECT_EQ(odd.At(24, 24), Bgra(9, 9, 7));
    EXPECT_EQ(odd.At(3, 2), Bgra(1, 0, 7)); // ⌊3 × 10 ÷ 25⌋ = 1
    EXPECT_EQ(fails.internal_errors, 0);
}

TEST_F(Masked_Copy, coverage_mixes) {
    // catches: coverage 255 not copying the whole pixel, 0 touching the destination, or mixing overwriting
    // the fourth byte (direct and scaled paths)
    const uint32_t s = Bgra(200, 100, 0, 5), d = Bgra(0, 100, 255, 9), mix = Bgra(100, 99, 126, 9);
    for (int scale : {1, 2}) {
        a_test_map src(32, 3, 1), mask(8, 3, 1, 0, 0, gray_ctable);
        src.Set({s, s, s});
        mask.Set({0, 128, 255});
        a_gworld_ptr world;
        ASSERT_EQ(New_GWorld(R(0, 0, 3 * scale, 1), 32, nullptr, world), noErr);
        PixMap32_Fill(world->pix, Make_Pixel32(0, 100, 255, 9));
        Pix_To_Port_Deep(src.pix, &mask.pix, world.get(), R(0, 0, 3, 1), R(0, 0, 3, 1), R(0, 0, 3 * scale, 1),
                         nullptr);
        V row;
        for (int x = 0; x < 3 * scale; x += scale)
            row.push_back(Row_Get(Pix_Row(world->pix, 0), x, 32));
        EXPECT_EQ(row, (V{d, mix, s})) << "scale " << scale;
    }
}

TEST_F(Channel_Extract, reports_used_bounds) {
    // catches: the wrong byte taken for a channel, or a used rectangle off by one at its exclusive edges
    a_gworld_ptr src, dst;
    ASSERT_EQ(New_GWorld(R(10, 10, 14, 13), 32, nullptr, src), noErr);
    ASSERT_EQ(New_GWorld(R(10, 10, 14, 13), 8, gray_ctable, dst), noErr);
    Row_Put(Pix_Row(src->pix, 1), 2, 32, Bgra(7, 0, 0, 3)); // pixel (12, 11)
    struct Case {
        a_channel channel;
        uint32_t value;
        Rect used;
    };
    const Case cases[] = {
        {R_CHANNEL, 7, R(12, 11, 13, 12)}, {A_CHANNEL, 3, R(12, 11, 13, 12)}, {G_CHANNEL, 0, R(0, 0, 0, 0)}};
    for (const Case& c : cases) {
        Rect used = R(1, 1, 1, 1);
        Extract_Channel(c.channel, src.get(), dst.get(), R(0, 0, 100, 100),
                        used); // box larger than both maps
        EXPECT_TRUE(EqualRect(used, c.used)) << int(c.channel);
        EXPECT_EQ(Row_Get(Pix_Row(dst->pix, 1), 2, 8), c.value);
    }
}
