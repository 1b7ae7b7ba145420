// Where units land on the page: dots from millimetres, bleeds, nudges, landscape layouts turned
// onto the fed paper, small paper in a letter-wide slot, the printer's unprintable margin,
// media sizes of disc printers, clones, overlapping discs and pictures made in tiles.
#include "tests/print/print_fixture.h"

#include "document/doc.h"
#include "print/nudge.h"
#include "print/print_job.h"

using namespace tamrin;
using namespace tamrin::print;
using namespace tamrin::layouts;
using namespace tamrin::document;
using namespace tamrin::platform;
using namespace tamrin::platform::headless;

namespace {

class Print_Placement : public Print_Test_Base {};

struct a_place_case {
    const char* what;
    bool landscape, laserjet;
    a_frect bbox, bleed;
    Point nudge;   // {v, h} in the layout's orientation, tenths of a millimetre
    Point offset;  // {v, h}: the printer's unprintable margin, dots
    Rect dest;     // {top, left, bottom, right}: the picture's place in drawing dots
    Rect on_paper; // the red pixels on the fed sheet
};

// 254 dpi: ten dots per millimetre. Paper 100.9 × 150 mm as fed (1009 × 1500 dots), narrower
// than A4: 57.5 mm from a 215.9 mm slot's edge when the printer centres it.
const a_place_case PLACE_CASES[] = {
    {"plain", false, false, {10, 20, 60, 50}, {}, {0, 0}, {0, 0}, {200, 100, 500, 600}, {200, 100, 500, 600}},
    // The bleed grows the picture on every side.
    {"bled",
     false,
     false,
     {10, 20, 60, 50},
     {2, 2, 2, 2},
     {0, 0},
     {0, 0},
     {180, 80, 520, 620},
     {180, 80, 520, 620}},
    {"nudged",
     false,
     false,
     {10, 20, 60, 50},
     {},
     {-5, 15},
     {0, 0},
     {195, 115, 495, 615},
     {195, 115, 495, 615}},
    // 0 mm is the paper's corner, not the printable area's.
    {"margin",
     false,
     false,
     {10, 20, 60, 50},
     {},
     {0, 0},
     {30, 50},
     {170, 50, 470, 550},
     {200, 100, 500, 600}},
    // Turned a quarter counter-clockwise: the layout's top edge runs up the paper's left edge.
    {"landscape",
     true,
     false,
     {10, 20, 60, 50},
     {},
     {0, 0},
     {0, 0},
     {200, 100, 500, 600},
     {900, 200, 1400, 500}},
    // Right in the layout is up on the fed paper.
    {"landscape nudged",
     true,
     false,
     {10, 20, 60, 50},
     {},
     {0, 15},
     {0, 0},
     {200, 115, 500, 615},
     {885, 200, 1385, 500}},
    {"small paper", false, true, {0, 0, 40, 30}, {}, {0, 0}, {0, 0}, {0, 575, 300, 975}, {0, 575, 300, 975}},
    {"small paper without the toggle",
     false,
     false,
     {0, 0, 40, 30},
     {},
     {0, 0},
     {0, 0},
     {0, 0, 300, 400},
     {0, 0, 300, 400}},
};

// catches: units off their millimetres: bleed, nudge, margin, landscape turn or small-paper shift wrong
TEST_F(Print_Placement, units_land_at_their_millimetres) {
    for (const a_place_case& c : PLACE_CASES) {
        SCOPED_TRACE(c.what);
        a_page_recorder_setup setup;
        setup.offset = c.offset;
        Use_Device(setup, 254, c.laserjet);
        a_test_template s(100.9f, 150.0f, c.landscape ? Flag_Bit(IS_LANDSCAPE) : 0);
        s.Add(UNIT_RECT, c.bbox, c.bleed);
        Open(s.t);
        if (c.nudge.h || c.nudge.v) {
            ASSERT_TRUE(Set_Nudge(s.t, g_doc.doc_mediax, c.nudge.h, c.nudge.v));
        }
        ASSERT_EQ(Print1_Doc(), PRINT_DONE);
        const auto blts = device->Calls_Of(PAGE_CALL_BLT);
        ASSERT_EQ(blts.size(), 1u);
        EXPECT_TRUE(EqualRect(blts[0].rect, c.dest)) << blts[0].rect.left << "," << blts[0].rect.top << ","
                                                     << blts[0].rect.right << "," << blts[0].rect.bottom;
        ASSERT_EQ(device->Pages().size(), 1u);
        const Rect red = Red_Box(0);
        EXPECT_TRUE(EqualRect(red, c.on_paper))
            << red.left << "," << red.top << "," << red.right << "," << red.bottom;
        Doc_Dispose();
    }
}

// catches: a landscape nudge kept in the layout's orientation, not on the fed paper
TEST_F(Print_Placement, landscape_nudge_is_kept_on_the_fed_paper) {
    a_test_template s(100.0f, 150.0f, Flag_Bit(IS_LANDSCAPE));
    s.Add(UNIT_RECT, {10, 20, 60, 50});
    Open(s.t);
    ASSERT_TRUE(Print_Nudge(NUDGE_RIGHT, false));
    const a_print_media_spec stored = g_print.media.kinds[NOT_DIRECT].list[g_doc.doc_mediax];
    EXPECT_EQ(stored.nudge.h, 0);
    EXPECT_EQ(stored.nudge.v, -5);
    EXPECT_EQ(Get_Media_Specs(s.t, g_doc.doc_mediax).nudge.h, 5);
}

// catches: disc-printer trays printed at the tray's box, not the medium's disc sizes, or with the hub painted
TEST_F(Print_Placement, disc_printer_prints_the_medium_sized_disc) {
    a_test_template s(122.0f, 122.0f, Flag_Bit(IS_CDPRINTER));
    s.Add(UNIT_CD, {2, 2, 118, 118}, {2, 2, 2, 2}, 0, 15.0f);
    Open(s.t);
    ASSERT_EQ(Print1_Doc(), PRINT_DONE);
    const auto blts = device->Calls_Of(PAGE_CALL_BLT);
    ASSERT_EQ(blts.size(), 1u);
    // Slot 0: a 118 mm disc with an 18 mm hub, centred on the tray's disc.
    EXPECT_TRUE(EqualRect(blts[0].rect, MakeRect(10, 10, 1190, 1190)));
    const Rect red = Red_Box(0);
    EXPECT_LE(std::abs(red.left - 10), 1);
    EXPECT_LE(std::abs(red.right - 1190), 1);
    EXPECT_FALSE(Is_Red(0, 600, 600));      // the hub
    EXPECT_FALSE(Is_Red(0, 600 + 85, 600)); // inside the 18 mm hub
    EXPECT_TRUE(Is_Red(0, 600 + 95, 600));  // just outside it
    EXPECT_FALSE(Is_Red(0, 15, 15));        // the corner outside the disc
}

// catches: clones printed empty, a clone of an empty master printing, or units switched off still printed
TEST_F(Print_Placement, clones_print_their_master_and_switched_off_units_do_not) {
    a_test_template s(100.0f, 150.0f);
    s.Add(UNIT_RECT, {10, 10, 40, 40}).Add(UNIT_RECT, {50, 10, 80, 40}).Add(UNIT_RECT, {10, 50, 40, 80});
    Open(s.t);
    ASSERT_TRUE(g_doc.unit(2).clonef);
    g_doc.unit(3).printf = false;
    ASSERT_EQ(Print1_Doc(), PRINT_DONE);
    EXPECT_EQ(device->Calls_Of(PAGE_CALL_BLT).size(), 2u);
    EXPECT_TRUE(Is_Red(0, 650, 250));  // the clone
    EXPECT_FALSE(Is_Red(0, 250, 650)); // switched off

    Doc_Dispose();
    device = std::make_unique<a_page_recorder>();
    Print_Set_Device(device.get());
    ASSERT_TRUE(Doc_New(s.t)); // white canvases: nothing to print
    ASSERT_EQ(Print1_Doc(), PRINT_DONE);
    EXPECT_TRUE(device->Calls_Of(PAGE_CALL_BLT).empty());
}

// catches: a disc set closer than its box painting over its neighbour outside its circle
TEST_F(Print_Placement, overlapping_discs_keep_inside_their_ellipse) {
    a_test_template s(100.0f, 150.0f);
    s.Add(UNIT_CIRCLE, {10, 10, 50, 50}, {}, Flag_Bit(UNIT_CLOBBERS));
    Open(s.t);
    ASSERT_EQ(Print1_Doc(), PRINT_DONE);
    const auto blts = device->Calls_Of(PAGE_CALL_BLT);
    ASSERT_EQ(blts.size(), 1u);
    ASSERT_TRUE(blts[0].clipped);
    EXPECT_TRUE(EqualRect(blts[0].clip, blts[0].rect));
    EXPECT_TRUE(Is_Red(0, 300, 300));
    EXPECT_FALSE(Is_Red(0, 105, 105)); // the box's corner lies outside the ellipse
}

// catches: a unit wider than a world can hold failing to print, or its tiles leaving gaps or overlapping
TEST_F(Print_Placement, wide_units_print_in_tiles) {
    a_test_template s(430.0f, 20.0f);
    s.Add(UNIT_RECT, {5, 5, 425, 15});
    Open(s.t);
    ASSERT_EQ(Print1_Doc(), PRINT_DONE);
    const auto blts = device->Calls_Of(PAGE_CALL_BLT);
    ASSERT_GE(blts.size(), 3u);
    int64_t area = 0;
    Rect all{};
    for (const a_page_call& b : blts) {
        area += int64_t(Rect_Width(b.rect)) * Rect_Height(b.rect);
        UnionRect(all, b.rect, all);
    }
    EXPECT_TRUE(EqualRect(all, MakeRect(50, 50, 4250, 150)));
    EXPECT_EQ(area, int64_t(4200) * 100);
    EXPECT_TRUE(EqualRect(Red_Box(0), MakeRect(50, 50, 4250, 150)));
}

} // namespace
