#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "imaging/transfer_plan.h"
#include "imaging/transfer_rows.h"
#include "imaging/transfer_scaled.h"
#include "pix_fixture.h"

using namespace tamrin;
using namespace tamrin::imaging;

namespace {

using Scaled_Copy = ImagingTest;

Rect R(int left, int top, int right, int bottom) {
    return MakeRect(left, top, right, bottom);
}

// Every pixel different in every byte the depth holds (16-bit values use the top bit too).
void Fill_Distinct(a_test_map& m) {
    for (int y = 0; y < Pix_Height(m.pix); ++y)
        for (int x = 0; x < Pix_Width(m.pix); ++x)
            Row_Put(Pix_Row(m.pix, y), x, m.pix.pixelSize, 0x9E3779B9u * (y * 131 + x + 7) ^ 0x5A5A8001u);
}

std::vector<uint8_t> Bytes(const a_test_map& m) {
    const uint8_t* p = Pix_Row(m.pix, 0);
    return std::vector<uint8_t>(p, p + static_cast<size_t>(Pix_Row_Bytes(m.pix)) * Pix_Height(m.pix));
}

} // namespace

TEST_F(Scaled_Copy, matches_the_general_rows_on_awkward_geometry) {
    // catches: the scaled fast path reading the wrong column or row, reusing a stale row, writing outside the
    // window, or dropping bits of a depth
    struct Case {
        const char* name;
        int sw, sh, dw, dh;      // map sizes
        Rect src_rect, dst_rect; // map coordinates (both maps start at 0,0 except where noted)
        bool clip;
        Rect clip_box;
        a_step_rule rule;
    };
    const Case cases[] = {
        {"odd upscale", 5, 3, 13, 7, R(0, 0, 5, 3), R(0, 0, 13, 7), false, {}, STEP_NEAREST},
        {"odd downscale", 11, 9, 4, 5, R(0, 0, 11, 9), R(0, 0, 4, 5), false, {}, STEP_NEAREST},
        {"destination partly outside", 6, 6, 9, 9, R(0, 0, 6, 6), R(-4, -3, 13, 11), false, {}, STEP_NEAREST},
        {"source partly outside", 6, 5, 12, 12, R(-3, -2, 9, 8), R(0, 0, 12, 12), false, {}, STEP_NEAREST},
        {"clip starts on a repeated row", 4, 4, 16, 16, R(0, 0, 4, 4), R(0, 0, 16, 16), true, R(3, 5, 14, 15),
         STEP_NEAREST},
        {"half keeps its phase", 10, 8, 5, 4, R(0, 0, 10, 8), R(0, 0, 5, 4), false, {}, STEP_HALF_QUARTER},
        {"quarter keeps its phase", 12, 8, 3, 2, R(0, 0, 12, 8), R(0, 0, 3, 2), false, {}, STEP_HALF_QUARTER},
        {"one pixel spread", 1, 1, 7, 5, R(0, 0, 1, 1), R(0, 0, 7, 5), false, {}, STEP_NEAREST},
        {"one pixel map written", 9, 7, 1, 1, R(0, 0, 9, 7), R(-2, -1, 3, 2), false, {}, STEP_NEAREST},
        {"stretch one axis only", 7, 3, 7, 10, R(0, 0, 7, 3), R(0, 0, 7, 10), false, {}, STEP_NEAREST},
        {"wide rows", 37, 3, 101, 4, R(2, 1, 35, 3), R(1, 0, 100, 4), false, {}, STEP_NEAREST},
    };
    for (int depth : {8, 16, 32}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << depth << "-bit, " << c.name);
            a_test_map src(depth, c.sw, c.sh), fast(depth, c.dw, c.dh), general(depth, c.dw, c.dh);
            Fill_Distinct(src);
            fast.Fill(0x2B2B2B2Bu);
            general.Fill(0x2B2B2B2Bu);
            a_transfer_plan plan;
            ASSERT_TRUE(Plan_Transfer(src.pix, fast.pix, nullptr, c.src_rect, c.dst_rect, nullptr,
                                      c.clip ? &c.clip_box : nullptr, c.rule, plan));
            const a_transfer_ops ops; // srcCopy on the raw path, no mask
            ASSERT_TRUE(Scaled_Copy_Rows(plan, src.pix, fast.pix, ops));
            Run_Transfer_General(plan, src.pix, general.pix, nullptr, ops);
            EXPECT_EQ(Bytes(fast), Bytes(general));
        }
    }
}

TEST_F(Scaled_Copy, declines_what_it_does_not_serve) {
    // catches: the fast path taking a copy it would get wrong (other modes, masks, 24-bit maps, one map read
    // after writing) instead of leaving it to the general rows
    a_test_map src32(32, 4, 4), dst32(32, 8, 8), src24(24, 4, 4), dst24(24, 8, 8), mask(8, 4, 4);
    Fill_Distinct(src32);
    Fill_Distinct(src24);
    a_transfer_plan plan, plan24;
    ASSERT_TRUE(Plan_Transfer(src32.pix, dst32.pix, nullptr, R(0, 0, 4, 4), R(0, 0, 8, 8), nullptr, nullptr,
                              STEP_NEAREST, plan));
    ASSERT_TRUE(Plan_Transfer(src24.pix, dst24.pix, nullptr, R(0, 0, 4, 4), R(0, 0, 8, 8), nullptr, nullptr,
                              STEP_NEAREST, plan24));
    a_transfer_ops boolean, colour, masked;
    boolean.mode = srcXor;
    colour.path = PATH_COLOR;
    masked.mask_kind = MASK_COVERAGE;
    const std::vector<uint8_t> before = Bytes(dst32);
    EXPECT_FALSE(Scaled_Copy_Rows(plan, src32.pix, dst32.pix, boolean));
    EXPECT_FALSE(Scaled_Copy_Rows(plan, src32.pix, dst32.pix, colour));
    EXPECT_FALSE(Scaled_Copy_Rows(plan, src32.pix, dst32.pix, masked));
    EXPECT_FALSE(Scaled_Copy_Rows(plan, dst32.pix, dst32.pix, a_transfer_ops{}));
    EXPECT_FALSE(Scaled_Copy_Rows(plan24, src24.pix, dst24.pix, a_transfer_ops{}));
    EXPECT_EQ(Bytes(dst32), before);
}

TEST_F(Scaled_Copy, run_transfer_takes_it_with_the_same_result) {
    // catches: Run_Transfer routing a scaled copy to a path whose result differs from the general rows
    a_test_map src(32, 13, 9), fast(32, 31, 23), general(32, 31, 23);
    Fill_Distinct(src);
    a_transfer_plan plan;
    ASSERT_TRUE(Plan_Transfer(src.pix, fast.pix, nullptr, R(-1, 0, 13, 10), R(2, -3, 30, 21), nullptr,
                              nullptr, STEP_NEAREST, plan));
    Run_Transfer(plan, src.pix, fast.pix, nullptr, a_transfer_ops{});
    Run_Transfer_General(plan, src.pix, general.pix, nullptr, a_transfer_ops{});
    EXPECT_EQ(Bytes(fast), Bytes(general));
    EXPECT_NE(fast.At(5, 5), 0u); // the copy did write
}
