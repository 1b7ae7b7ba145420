#include "decor/stamp.h"
#include "canvas_fixture.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::art;
using namespace tamrin::decor;

namespace {

const a_win_pixel32 RED = Make_Pixel32(255, 0, 0);
const a_win_pixel32 BLUE = Make_Pixel32(0, 0, 255);
const a_win_pixel32 WHITE = Make_Pixel32(255, 255, 255);

int g_notices = 0;
void Count_Notice(const char*) {
    ++g_notices;
}

a_gworld_ptr World32(int w, int h, a_win_pixel32 c) {
    a_gworld_ptr g;
    EXPECT_EQ(New_GWorld(MakeRect(0, 0, w, h), 32, nullptr, g), noErr);
    PixMap32_Fill(g->pix, c);
    return g;
}

a_gworld_ptr Mask8(const std::vector<uint8_t>& row) {
    a_gworld_ptr g;
    EXPECT_EQ(New_GWorld(MakeRect(0, 0, int(row.size()), 1), 8, gray_ctable, g), noErr);
    for (size_t x = 0; x < row.size(); ++x)
        PixMap_Row(g->pix, 0)[x] = row[x];
    return g;
}

int Width(const a_gworld_rec* g) {
    return Rect_Width(g->pix.bounds);
}
int Height(const a_gworld_rec* g) {
    return Rect_Height(g->pix.bounds);
}
int Width(const a_gworld_ptr& g) {
    return Width(g.get());
}
int Height(const a_gworld_ptr& g) {
    return Height(g.get());
}

class Stamp_Test : public Canvas_Test {
  protected:
    void SetUp() override {
        Canvas_Test::SetUp();
        g_notices = 0;
        Stamp_Cache_Init(100000000, Count_Notice);
    }
};
class Warp_Stamp : public Stamp_Test {};
class Fill_Stamp : public Stamp_Test {};

} // namespace

TEST(Warp_Commands, settings_stay_in_their_ranges) {
    // catches: a rotation left outside −180..180, a size index past 1..19, or two distortions
    // in effect at once
    a_warp_settings w = Warp_Defaults();
    EXPECT_TRUE(Is_Warp_Null(w));
    w.rotate = -180;
    Stamp_RotateCW(w);
    EXPECT_EQ(w.rotate, 90);
    Stamp_RotateCCW(w);
    Stamp_RotateCCW(w);
    EXPECT_EQ(w.rotate, -90);
    w.size = 19;
    Stamp_Plus2(w);
    EXPECT_EQ(w.size, 19);
    w.size = 1;
    Stamp_Minus2(w);
    EXPECT_EQ(w.size, 1);
    Warp_Set_Distortion(w, 0, 40);
    Warp_Set_Distortion(w, 3, -20);
    EXPECT_EQ(w.skewx, 0);
    EXPECT_EQ(w.bendy, -20);
    EXPECT_EQ(SliderToScaling(10), 100);
    EXPECT_EQ(SliderToScaling(1), 33);
    EXPECT_EQ(SliderToScaling(19), 300);
    EXPECT_EQ(SliderToScaling(40), 300);
    a_warp_settings f = Warp_Defaults();
    Stamp_FlipX(f);
    EXPECT_FALSE(Is_Warp_Null(f));
    f.size = 4;
    f.rotate = 30;
    f.stretch = -10;
    f.darkness = 20;
    Warp_Slider_Default(f);
    EXPECT_EQ(f.flipx, 0);
    EXPECT_EQ(f.size, 10);
    EXPECT_EQ(f.rotate, 0);
    EXPECT_EQ(f.stretch, 0);
    EXPECT_EQ(f.darkness, 20); // outside size .. stretch: kept
}

TEST(Warp_Size, estimates_of_skews_and_rotations) {
    // catches: an estimate that overflows on large sides or ignores a negative amount
    struct Case {
        Point in;
        int amount;
        bool along_x;
        int w, h;
    } skews[] = {
        {MakePoint(100, 50), 50, true, 150, 50},
        {MakePoint(100, 50), -50, false, 100, 100},
        {MakePoint(30000, 30000), 100, true, 32767, 30000},
    };
    for (const Case& c : skews) {
        const Point p = Rect_Skew_Size(c.in, c.amount, c.along_x);
        EXPECT_EQ(p.h, c.w);
        EXPECT_EQ(p.v, c.h);
    }
    EXPECT_EQ(Rect_Rotate_Size(MakePoint(100, 50), 900).h, 50);
    EXPECT_EQ(Rect_Rotate_Size(MakePoint(100, 50), 900).v, 100);
    EXPECT_EQ(Rect_Rotate_Size(MakePoint(100, 50), 450).h, 106); // (150 × 11585 + 8192) div 16384
}

TEST_F(Warp_Stamp, warp_stays_within_the_memory_limit_in_bytes) {
    // catches: the limit compared with a pixel count (five times too much memory), a side
    // past what a 32-bit map can hold, or a step kept that passes the limit
    struct Case {
        const char* what;
        int w, h, scaling, skewx;
        int64_t limit;
        bool truncated;
        int out_w, out_h;
    } cases[] = {
        {"fits", 100, 100, 300, 0, 300 * 300 * 5, false, 300, 300},
        {"one byte short: 9/10", 100, 100, 300, 0, 300 * 300 * 5 - 1, true, 270, 270},
        {"a side past 4095", 2000, 2, 300, 0, int64_t(1) << 40, true, 3936, 2},
        {"a skew that would pass is left out", 100, 100, 100, 100, 60000, true, 100, 100},
        {"a skew that fits is made", 100, 100, 100, 100, 100000, false, 200, 100},
    };
    for (const Case& c : cases) {
        a_gworld_ptr pix = World32(c.w, c.h, RED);
        a_gworld_ptr mask = Stamp_To_Mask1(pix.get());
        a_gworld_ptr op, om;
        const bool t = Warp_GenStamp2(false, false, c.scaling, 0, 0, 50, 0, c.skewx, 0, 0, 0, pix.get(),
                                      mask.get(), op, om, c.limit);
        EXPECT_EQ(t, c.truncated) << c.what;
        ASSERT_NE(op, nullptr) << c.what;
        ASSERT_NE(om, nullptr) << c.what;
        EXPECT_EQ(Width(op), c.out_w) << c.what;
        EXPECT_EQ(Height(op), c.out_h) << c.what;
        EXPECT_EQ(om->pix.pixelSize, 1);
        EXPECT_TRUE(EqualRect(om->pix.bounds, op->pix.bounds));
    }
}

TEST_F(Warp_Stamp, warp_flips_darkens_and_thresholds_the_mask) {
    // catches: the mask not following the picture's flip, the darkness left out, or a soft
    // mask reduced at the wrong threshold
    a_gworld_ptr pix = World32(3, 1, RED);
    reinterpret_cast<a_win_pixel32*>(PixMap_Row(pix->pix, 0))[2] = BLUE;
    a_gworld_ptr mask = Mask8({128, 129, 255});
    a_gworld_ptr op, om;
    EXPECT_FALSE(
        Warp_GenStamp2(true, false, 100, 0, 0, 50, 0, 0, 0, 0, 0, pix.get(), mask.get(), op, om, 100000000));
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(Rgb(At32(op, 0, 0)), Rgb(BLUE));
    EXPECT_EQ(Rgb(At32(op, 2, 0)), Rgb(RED));
    EXPECT_TRUE(Bit1(om->pix, 0, 0));  // 255
    EXPECT_TRUE(Bit1(om->pix, 1, 0));  // 129
    EXPECT_FALSE(Bit1(om->pix, 2, 0)); // 128 is not above the threshold
    EXPECT_FALSE(
        Warp_GenStamp2(false, false, 100, 0, 0, 0, 0, 0, 0, 0, 0, pix.get(), mask.get(), op, om, 100000000));
    EXPECT_EQ(Rgb(At32(op, 1, 0)), Rgb(Make_Pixel32(0, 0, 0)));
}

TEST_F(Fill_Stamp, fill_stamp_is_rebuilt_only_when_stale) {
    // catches: neutral settings losing the custom stamp's soft mask, a stale stamp kept after
    // the custom stamp or the settings changed, or a rebuild on every call
    a_custom_stamp custom{World32(3, 1, RED), Mask8({0, 100, 255}), 1, true};
    a_fill_request req{};
    req.kind = FILL_STAMP;
    req.stamp_id = 0;
    req.warp = Warp_Defaults();
    req.custom = &custom;
    a_gworld_rec *s = nullptr, *m = nullptr;
    Get_Fill_Stamp(req, s, m);
    ASSERT_EQ(m->pix.pixelSize, 8);
    EXPECT_EQ(PixMap_Row(m->pix, 0)[1], 100);
    a_gworld_rec* first = s;
    Get_Fill_Stamp(req, s, m);
    EXPECT_EQ(s, first); // nothing changed: the same prepared picture

    req.warp.flipx = 1;
    Get_Fill_Stamp(req, s, m);
    ASSERT_EQ(m->pix.pixelSize, 1);
    EXPECT_TRUE(Bit1(m->pix, 0, 0));
    EXPECT_FALSE(Bit1(m->pix, 1, 0)); // 100 ≤ 128
    EXPECT_FALSE(Bit1(m->pix, 2, 0));

    PixMap_Row(custom.mask->pix, 0)[1] = 255;
    custom.seq = 2;
    Get_Fill_Stamp(req, s, m);
    EXPECT_TRUE(Bit1(m->pix, 1, 0));
    EXPECT_EQ(gsc.stamp_seq, 2u);
}

TEST_F(Fill_Stamp, art_stamps_and_patterns_with_their_masks) {
    // catches: a stamp id counted from 0, white pixels painted by a stamp, a pattern warped,
    // or an unknown stamp set accepted
    Open_Items({{a_keyset{8, 0, 0, 3}, Pixt32(2, 1, [](int x, int) { return x ? WHITE : RED; })},
                {a_keyset{8, 0, 0, 7}, Solid32(4, 4, BLUE)},
                {a_keyset{10, 0, 0, 2}, Solid32(5, 2, BLUE)}});
    a_gworld_ptr pix, mask;
    ASSERT_TRUE(Stamp_Get(STAMP_STAMPSET, 1, nullptr, pix, mask));
    EXPECT_EQ(Width(pix), 2);
    EXPECT_TRUE(Bit1(mask->pix, 0, 0));
    EXPECT_FALSE(Bit1(mask->pix, 1, 0));
    EXPECT_FALSE(Stamp_Get(STAMP_STAMPSET, 3, nullptr, pix, mask));
    EXPECT_EQ(pix, nullptr);
    a_keyset key;
    EXPECT_FALSE(StampID_To_Key(2, 1, key));
    EXPECT_EQ(fails.internal_errors, 1);

    a_fill_request req{};
    req.kind = FILL_PATTERN;
    req.pattern_id = 1;
    req.warp = Warp_Defaults();
    req.warp.size = 19; // patterns are never warped
    a_gworld_rec *s = nullptr, *m = nullptr;
    Get_Fill_Stamp(req, s, m);
    EXPECT_EQ(Width(s), 5);
    EXPECT_EQ(gsc.stamp_set, PATTERN_STAMPSET);

    req.kind = FILL_STAMP;
    req.stamp_id = 2;
    Get_Fill_Stamp(req, s, m);
    EXPECT_EQ(Width(s), 4 * 300 / 100);
}

TEST_F(Fill_Stamp, size_message_is_shown_once_a_run) {
    // catches: the message repeated on every limited warp, or never shown
    Stamp_Cache_Init(4 * 4 * 5 * 4, Count_Notice); // room for a stamp up to 8 × 8
    Open_Items({{a_keyset{8, 0, 0, 1}, Solid32(4, 4, BLUE)}});
    a_fill_request req{};
    req.kind = FILL_STAMP;
    req.stamp_id = 1;
    req.warp = Warp_Defaults();
    req.warp.size = 19; // 12 × 12 does not fit
    a_gworld_rec *s = nullptr, *m = nullptr;
    Get_Fill_Stamp(req, s, m);
    EXPECT_LE(int64_t(Width(s)) * Height(s) * 5, 320);
    req.warp.size = 18;
    Get_Fill_Stamp(req, s, m);
    EXPECT_EQ(g_notices, 1);
}
