// Crop and fold marks, and the test pages: outlines, colour chips, the layout's name and the
// corner marks, where the page says they go.
#include "tests/print/print_fixture.h"

#include <algorithm>

#include "print/marks.h"
#include "print/print_job.h"

using namespace tamrin;
using namespace tamrin::print;
using namespace tamrin::layouts;
using namespace tamrin::document;
using namespace tamrin::platform;
using namespace tamrin::platform::headless;

namespace {

class Print_Marks : public Print_Test_Base {
  protected:
    std::vector<Rect> Fills(a_page_colour c) const {
        std::vector<Rect> out;
        for (const a_page_call& f : device->Calls_Of(PAGE_CALL_FILL))
            if (f.colour.r == c.r && f.colour.g == c.g && f.colour.b == c.b) out.push_back(f.rect);
        return out;
    }
    static bool Has(const std::vector<Rect>& rects, const Rect& r) {
        return std::any_of(rects.begin(), rects.end(), [&](const Rect& x) { return EqualRect(x, r); });
    }
    const a_page_call* Text(const char* s) const {
        for (const a_page_call& c : device->Calls())
            if (c.kind == PAGE_CALL_TEXT && c.text == s) return &c;
        return nullptr;
    }
};

// catches: crop marks missing, misplaced, or drawn around shapes that are not cut straight
TEST_F(Print_Marks, crop_and_fold_marks_sit_around_the_cut) {
    // 254 dpi: marks 40 dots long, 10 dots off the cut, 2 dots thick; fold marks 30 long.
    a_test_template s(150.0f, 150.0f);
    s.Add(UNIT_VISITING2, {10, 20, 60, 50}, {1, 1, 1, 1}, Flag_Bit(UNIT_CROPMARKS))
        .Add(UNIT_CIRCLE, {80, 80, 120, 120}, {}, Flag_Bit(UNIT_CROPMARKS));
    Open(s.t);
    ASSERT_EQ(Print1_Doc(), PRINT_DONE);
    const std::vector<Rect> black = Fills({0, 0, 0});
    // The cut is the box without its bleed: (100, 200) - (600, 500).
    const Rect expected[] = {
        MakeRect(100, 150, 102, 190), MakeRect(100, 510, 102, 550), // left edge, above and below
        MakeRect(600, 150, 602, 190), MakeRect(600, 510, 602, 550), // right edge
        MakeRect(50, 200, 90, 202),   MakeRect(610, 200, 650, 202), // top edge, left and right
        MakeRect(50, 500, 90, 502),   MakeRect(610, 500, 650, 502), // bottom edge
        MakeRect(350, 160, 352, 190), MakeRect(350, 510, 352, 540), // the fold in the middle
    };
    for (const Rect& r : expected)
        EXPECT_TRUE(Has(black, r)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    EXPECT_EQ(black.size(), std::size(expected)); // nothing around the round label
    const std::vector<Rect> grey = Fills({200, 200, 200});
    ASSERT_EQ(grey.size(), 4u);
    Rect frame{};
    for (const Rect& r : grey)
        UnionRect(frame, r, frame);
    EXPECT_TRUE(EqualRect(frame, MakeRect(96, 196, 604, 504)));
}

// catches: colour chips, the layout name or the corner marks missing or misplaced on a test page
TEST_F(Print_Marks, test_page_puts_chips_name_and_corner_marks_in_place) {
    a_test_template s(210.0f, 297.0f);
    s.Add(UNIT_RECT, {10, 20, 70, 60}).Add(UNIT_RECT, {100, 20, 130, 40});
    Open(s.t);
    ASSERT_EQ(Print_Test(), PRINT_DONE);
    EXPECT_TRUE(device->Calls_Of(PAGE_CALL_BLT).empty());
    EXPECT_EQ(device->Calls_Of(PAGE_CALL_STENCIL).size(), 2u); // one outline per unit
    // The larger unit (100, 200) - (700, 600) carries the chips: 60 dots square, 20 apart, the
    // row of 540 centred, its top at 70 % of the height.
    const a_page_colour chips[] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255}, {0, 255, 255},
                                   {255, 0, 255}, {255, 255, 0}, {0, 0, 0}};
    for (int i = 0; i < 7; ++i) {
        const Rect chip = MakeRect(130 + 80 * i, 480, 190 + 80 * i, 540);
        EXPECT_TRUE(Has(Fills(chips[i]), chip)) << "chip " << i;
    }
    const a_page_call* r = Text("R");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->size, 42); // 12 points at 254 dpi
    EXPECT_EQ(r->origin.h, 160);
    EXPECT_EQ(r->origin.v, 480 - 42 / 4);
    const a_page_call* name = Text("Test Sheet");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->origin.h, 400);
    EXPECT_EQ(name->origin.v, 200 + 400 * 22 / 100);
    EXPECT_EQ(name->align, PAGE_TEXT_CENTRE);
    // The corner marks 20 mm and 1 inch from the paper's corner.
    const std::vector<Rect> black = Fills({0, 0, 0});
    EXPECT_TRUE(Has(black, MakeRect(160, 200, 242, 202)));
    EXPECT_TRUE(Has(black, MakeRect(200, 160, 202, 242)));
    EXPECT_TRUE(Has(black, MakeRect(214, 254, 296, 256)));
    const a_page_call* inch = Text("1 inch");
    ASSERT_NE(inch, nullptr);
    EXPECT_EQ(inch->origin.h, 264);
    EXPECT_EQ(inch->origin.v, 244);
}

// catches: the designer's outline page showing colour chips, or corner marks drawn on centred small paper
TEST_F(Print_Marks, outline_page_and_small_paper_leave_out_what_they_must) {
    a_test_template s(210.0f, 297.0f);
    s.Add(UNIT_RECT, {10, 20, 70, 60});
    ASSERT_EQ(Print_Template(s.t), PRINT_DONE);
    EXPECT_TRUE(Fills({255, 0, 0}).empty());
    EXPECT_NE(Text("Test Sheet"), nullptr);
    EXPECT_NE(Text("20 mm"), nullptr);

    Use_Device(a_page_recorder_setup{}, 254, true);
    a_test_template small(150.0f, 200.0f);
    small.Add(UNIT_RECT, {10, 20, 70, 60});
    ASSERT_EQ(Print_Template(small.t), PRINT_DONE);
    EXPECT_EQ(Text("20 mm"), nullptr);
    EXPECT_EQ(Text("1 inch"), nullptr);
}

// catches: the disc printer's test circle off centre, or the colour bars on the wrong one of equal units
TEST_F(Print_Marks, disc_test_circle_and_colour_bar_unit) {
    a_test_template tray(122.0f, 122.0f, Flag_Bit(IS_CDPRINTER));
    tray.Add(UNIT_CD, {2, 2, 118, 118}, {}, 0, 15.0f);
    Open(tray.t);
    ASSERT_EQ(Print_Test(), PRINT_DONE);
    const auto stencils = device->Calls_Of(PAGE_CALL_STENCIL);
    ASSERT_EQ(stencils.size(), 1u);
    EXPECT_TRUE(EqualRect(stencils[0].rect, MakeRect(50, 50, 1150, 1150))); // 110 mm round the centre
    EXPECT_NE(Text("R"), nullptr);

    a_test_template equal(210.0f, 297.0f);
    equal.Add(UNIT_RECT, {10, 10, 50, 50}).Add(UNIT_RECT, {60, 10, 100, 50}).Add(UNIT_RECT, {10, 60, 30, 70});
    EXPECT_EQ(Calc_Color_Bar_Unit(equal.t), 2u);
}

} // namespace
