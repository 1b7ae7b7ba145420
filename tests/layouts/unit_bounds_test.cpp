#include <gtest/gtest.h>

#include "layouts/template.h"
#include "platform/fail.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::layouts;

namespace {

a_unit Unit(int kind, float width, float height, float bleed = 0) {
    a_unit u{};
    u.kind = static_cast<uint8_t>(kind);
    u.bbox = {10, 20, 10 + width, 20 + height};
    u.bleed = {bleed, bleed, bleed, bleed};
    return u;
}

} // namespace

TEST(Unit_Bounds, canvas_sizes_by_kind) {
    // catches: wrong fixed canvases, the nice size applied to the shorter side, or bad rounding
    struct a_case {
        const char* name;
        a_unit unit;
        int width, height;
    };
    const a_case cases[] = {
        {"disc", Unit(UNIT_CD, 117, 117), 1200, 1200},
        {"lid", Unit(UNIT_JEWEL_LID1, 120, 120), 1200, 1200},
        {"mini disc", Unit(UNIT_MINICD_RING, 78, 78), 800, 800},
        {"hockey", Unit(UNIT_MINICD_HOCKEY, 80, 59), 800, 590},
        {"card disc", Unit(UNIT_MINICD_RECT, 85, 59), 850, 590},
        {"base", Unit(UNIT_JEWEL_BASE, 151, 118), 1540, 1200},
        {"booklet", Unit(UNIT_JEWEL_LID2, 240, 120), 2400, 1200},
        {"3 panels", Unit(UNIT_JEWEL_LID3, 360, 120), 3600, 1200},
        {"dvd wrap", Unit(UNIT_DVDBOX_WRAP, 274, 183, 2), 2740, 1850},
        {"dvd insert", Unit(UNIT_DVDBOX_INSERT, 125, 185), 1250, 1850},
        // 300 pixels per inch: 50.8 mm = 600 pixels, 25.4 mm = 300
        {"video title", Unit(UNIT_VIDEOTITLE, 50.8f, 25.4f), 600, 300},
        // fh = 1040, fv = 540: 540 × 1280 / 1040 = 664.6
        {"rect with bleed", Unit(UNIT_RECT, 100, 50, 2), 1280, 665},
        {"small rect", Unit(UNIT_RECT, 20, 10), 320, 160},
        // taller than wide: the height is made nice
        {"tall", Unit(UNIT_RECT, 10, 50), 128, 640},
        {"square", Unit(UNIT_FLOPPY, 70, 70), 1280, 1280},
        {"longer than 128 mm", Unit(UNIT_VHS_SPINE, 147.3f, 19.1f), 2000, 259},
        {"no size", Unit(UNIT_RECT, 0, 0), 0, 0},
    };
    for (const a_case& c : cases) {
        SCOPED_TRACE(c.name);
        Rect r{};
        Calc_Unit_Bounds(c.unit, r);
        EXPECT_EQ(r.left, 0);
        EXPECT_EQ(r.top, 0);
        EXPECT_EQ(r.right, c.width);
        EXPECT_EQ(r.bottom, c.height);
    }
}

TEST(Unit_Bounds, nice_numbers_at_their_limits) {
    // catches: off-by-one limits (320 must stay 320, just above must grow)
    const float in[] = {0, 320, 320.5f, 640, 641, 1280, 1280.5f, 5000};
    const float out[] = {320, 320, 640, 640, 1280, 1280, 2000, 2000};
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(Make_Nice_Number(in[i]), out[i]) << in[i];
}

TEST(Unit_Bounds, mapping_sends_the_box_onto_the_canvas) {
    // catches: mult inverted, origin or decrement mixed up, or a division by a zero width
    const a_unit u = Unit(UNIT_RECT, 100, 50, 2);
    Rect bounds{};
    Calc_Unit_Bounds(u, bounds);
    a_coord_mapping m{};
    Calc_Unit_Mapping(u, bounds, m);
    EXPECT_FLOAT_EQ(m.fdecx, 10.0f);
    EXPECT_FLOAT_EQ(m.fdecy, 20.0f);
    EXPECT_FLOAT_EQ(m.multx, 12.8f);
    EXPECT_FLOAT_EQ(m.multy, 13.3f);
    EXPECT_FLOAT_EQ((u.bbox.right - m.fdecx) * m.multx + m.originx, 1280.0f);
    EXPECT_FLOAT_EQ((u.bbox.bottom - m.fdecy) * m.multy + m.originy, 665.0f);
    EXPECT_TRUE(EqualRect(m.netbox, bounds));
    Calc_Unit_Mapping(Unit(UNIT_RECT, 0, 0), bounds, m);
    EXPECT_EQ(m.multx, 0.0f);
    EXPECT_EQ(m.multy, 0.0f);
}

TEST(Unit_Bounds, direct_print_kind_from_the_first_unit) {
    // catches: a wrong print path for a tray, or a crash on a tray that starts with another kind
    struct a_case {
        uint32_t tflags;
        int kind;
        a_direct_print_kind expected;
        int internal_errors;
    };
    const uint32_t tray = Flag_Bit(IS_CDPRINTER);
    const a_case cases[] = {
        {0, UNIT_CD, NOT_DIRECT, 0},
        {tray, UNIT_CD, CD_DIRECT, 0},
        {tray, UNIT_MINICD_RING, MINICD_DIRECT, 0},
        {tray, UNIT_MINICD_HOCKEY, HOCKEY_DIRECT, 0},
        {tray, UNIT_MINICD_RECT, RECT_DIRECT, 0},
        {tray, UNIT_RECT, NOT_DIRECT, 1},
    };
    for (const a_case& c : cases) {
        a_fail_record fails;
        fails.Install();
        a_template t{};
        t.tflags = c.tflags;
        t.nunits = 1;
        t.units[0] = Unit(c.kind, 100, 100);
        EXPECT_EQ(Calc_Direct_Print_KindT(t), c.expected) << c.kind;
        EXPECT_EQ(fails.internal_errors, c.internal_errors) << c.kind;
        Fail_Reset();
    }
}

TEST(Unit_Bounds, swap_exchanges_axes) {
    // catches: SwapFRect exchanging the wrong pairs
    a_frect r{1, 2, 3, 4};
    SwapFRect(r);
    EXPECT_EQ((std::vector<float>{r.left, r.top, r.right, r.bottom}), (std::vector<float>{2, 1, 4, 3}));
}
