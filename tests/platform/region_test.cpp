#include "platform/draw.h"
#include "platform/owner_internal.h"
#include "platform_fixture.h"
#include "region_text.h"

using namespace tamrin;
using namespace tamrin::platform;

namespace {

using Region_Ops = Platform_Test;

TEST_F(Region_Ops, set_operations_give_exact_spans) {
    // catches: a wrong boolean per band, bands split at the wrong row, or touching spans not merged
    a_test_rgn a(0, 0, 10, 10), b(5, 5, 15, 15), hole(3, 3, 6, 6), right(10, 0, 20, 10);
    struct Case {
        const char* name;
        void (*op)(RgnHandle, RgnHandle, RgnHandle);
        RgnHandle x, y;
        const char* spans;
        Rect bounds;
    } cases[] = {
        {"union", UnionRgn, a, b, "0-5:0-10|5-10:0-15|10-15:5-15", {0, 0, 15, 15}},
        {"sect", SectRgn, a, b, "5-10:5-10", {5, 5, 10, 10}},
        {"diff", DiffRgn, a, b, "0-5:0-10|5-10:0-5", {0, 0, 10, 10}},
        {"xor", XorRgn, a, b, "0-5:0-10|5-10:0-5,10-15|10-15:5-15", {0, 0, 15, 15}},
        {"hole", DiffRgn, a, hole, "0-3:0-10|3-6:0-3,6-10|6-10:0-10", {0, 0, 10, 10}},
        {"touching", UnionRgn, a, right, "0-10:0-20", {0, 0, 10, 20}}, // one span, one band
        {"disjoint", SectRgn, a, right, "", {0, 0, 0, 0}},
    };
    for (const Case& k : cases) {
        a_test_rgn out;
        k.op(k.x, k.y, out);
        EXPECT_EQ(Rgn_Text(out), k.spans) << k.name;
        EXPECT_TRUE(EqualRect(GetRegionBounds(out), k.bounds)) << k.name;
        EXPECT_EQ(EmptyRgn(out), k.spans[0] == 0) << k.name;
    }
    a_test_rgn same(0, 0, 10, 10);
    DiffRgn(same, hole, same); // destination aliases a source
    UnionRgn(same, hole, same);
    EXPECT_TRUE(EqualRgn(same, a));
}

TEST_F(Region_Ops, point_tests_on_rectangles_and_polygons) {
    // catches: inclusive right/bottom edges, or a polygon filled by non-zero winding instead of
    // even-odd, or sampled at pixel corners (the rectangle polygon would grow by one pixel)
    a_test_rgn holed(0, 0, 10, 10), hole(3, 3, 6, 6);
    DiffRgn(holed, hole, holed);
    const Point rect_pts[] = {{0, 0}, {0, 10}, {5, 10}, {5, 0}};
    a_test_rgn rect_poly, rect(0, 0, 10, 5);
    ASSERT_EQ(PolygonRgn(rect_poly, rect_pts, 4), noErr);
    EXPECT_TRUE(EqualRgn(rect_poly, rect));
    const Point tri_pts[] = {{0, 0}, {0, 8}, {8, 0}};
    a_test_rgn tri;
    PolygonRgn(tri, tri_pts, 3);
    EXPECT_EQ(Rgn_Text(tri), "0-1:0-7|1-2:0-6|2-3:0-5|3-4:0-4|4-5:0-3|5-6:0-2|6-7:0-1");
    // A pentagram: its centre is enclosed twice, so even-odd leaves it out.
    const Point star[] = {{0, 50}, {95, 79}, {31, 2}, {31, 98}, {95, 21}};
    a_test_rgn st;
    PolygonRgn(st, star, 5);
    struct Case {
        RgnHandle r;
        Point p;
        bool in;
    } cases[] = {
        {holed, {2, 4}, true},   {holed, {4, 4}, false},  {holed, {9, 9}, true}, {holed, {9, 10}, false},
        {holed, {10, 9}, false}, {holed, {-1, 0}, false}, {tri, {0, 6}, true},   {tri, {0, 7}, false},
        {tri, {6, 0}, true},     {tri, {7, 0}, false},    {tri, {3, 3}, true},   {tri, {4, 4}, false},
        {st, {45, 50}, false},   {st, {10, 50}, true},    {st, {33, 10}, true},
    };
    for (const Case& k : cases)
        EXPECT_EQ(PtInRgn(k.p, k.r), k.in) << "v " << k.p.v << " h " << k.p.h;
    EXPECT_TRUE(RectInRgn(MakeRect(5, 5, 7, 7), holed));  // meets the ring
    EXPECT_FALSE(RectInRgn(MakeRect(3, 3, 6, 6), holed)); // only the hole
}

TEST_F(Region_Ops, offset_and_inset_shrink_and_grow) {
    // catches: inset shrinking one side only, erosion keeping pixels the pen cannot cover, or
    // growth that leaves a filled-over hole open
    a_test_rgn l_shape(0, 0, 10, 4), leg(0, 0, 4, 10);
    UnionRgn(l_shape, leg, l_shape);
    InsetRgn(l_shape, 1, 1);
    EXPECT_EQ(Rgn_Text(l_shape), "1-3:1-9|3-9:1-3");
    OffsetRgn(l_shape, -1, 5);
    EXPECT_EQ(Rgn_Text(l_shape), "6-8:0-8|8-14:0-2");
    EXPECT_TRUE(EqualRect(GetRegionBounds(l_shape), MakeRect(0, 6, 8, 14)));

    a_test_rgn holed(0, 0, 10, 10), hole(3, 3, 6, 6);
    DiffRgn(holed, hole, holed);
    InsetRgn(holed, -2, -2);
    EXPECT_EQ(Rgn_Text(holed), "-2-12:-2-12");
    a_test_rgn thin(0, 0, 10, 2);
    InsetRgn(thin, 0, 1); // two rows high: nothing survives a vertical inset of 1
    EXPECT_TRUE(EmptyRgn(thin));
    a_test_rgn bar(0, 0, 10, 10);
    InsetRgn(bar, 2, 3);
    EXPECT_EQ(Rgn_Text(bar), "3-7:2-8");
}

TEST_F(Region_Ops, curves_stay_inside_their_rectangle_and_are_symmetric) {
    // catches: ovals or rounded corners spilling outside the rectangle, or lopsided rasterisation
    Rect r = MakeRect(10, 20, 41, 37); // odd width, odd height
    a_test_rgn oval, box, outside;
    OvalRgn(oval, r);
    RectRgn(box, r);
    DiffRgn(oval, box, outside);
    EXPECT_TRUE(EmptyRgn(outside));
    EXPECT_TRUE(EqualRect(GetRegionBounds(oval), r));
    EXPECT_FALSE(PtInRgn(Point{20, 10}, oval)); // corner
    EXPECT_TRUE(PtInRgn(Point{28, 25}, oval));  // centre
    for (int32_t y = r.top; y < r.bottom; ++y)
        for (int32_t x = r.left; x < r.right; ++x) {
            Point p{int16_t(y), int16_t(x)},
                mirror{int16_t(r.top + r.bottom - 1 - y), int16_t(r.left + r.right - 1 - x)};
            ASSERT_EQ(PtInRgn(p, oval), PtInRgn(mirror, oval)) << x << "," << y;
        }
    a_test_rgn rr, plain;
    RoundRectRgn(rr, r, 0, 0);
    EXPECT_TRUE(EqualRgn(rr, box)); // no corner: a rectangle
    RoundRectRgn(rr, r, 10, 8);
    DiffRgn(box, rr, plain);
    EXPECT_TRUE(PtInRgn(Point{20, 10}, plain)); // the corner is cut
    EXPECT_TRUE(PtInRgn(Point{28, 10}, rr));    // the middle of the left edge is kept
    a_test_rgn arc;
    ArcRgn(arc, MakeRect(0, 0, 20, 20), 0, 90); // the top-right quarter
    EXPECT_TRUE(PtInRgn(Point{5, 14}, arc));
    EXPECT_FALSE(PtInRgn(Point{14, 5}, arc));
    EXPECT_FALSE(PtInRgn(Point{5, 5}, arc));
}

TEST_F(Region_Ops, accumulation_and_bit_map_round_trip) {
    // catches: recorded lines drawn into the world, a closed path not enclosing its polygon, or
    // nested frames not combining by even-odd
    a_gworld_rec* w = nullptr;
    ASSERT_EQ(New_GWorld(MakeRect(0, 0, 30, 30), 8, nullptr, w), noErr);
    Set_GWorld(w);
    a_test_rgn path, rect(2, 1, 12, 6);
    OpenRgn();
    MoveTo(2, 1);
    LineTo(12, 1);
    LineTo(12, 6);
    LineTo(2, 6);
    LineTo(2, 1);
    CloseRgn(path);
    EXPECT_TRUE(EqualRgn(path, rect));
    a_test_rgn ring;
    OpenRgn();
    FrameRect(MakeRect(0, 0, 20, 20));
    FrameRect(MakeRect(5, 5, 15, 15));
    CloseRgn(ring);
    EXPECT_EQ(Rgn_Text(ring), "0-5:0-20|5-15:0-5,15-20|15-20:0-20");
    for (int32_t i = 0; i < PixMap_Len(w->pix); ++i)
        ASSERT_EQ(w->pix.baseAddr[i], 0);
    CloseRgn(ring); // nothing open
    EXPECT_EQ(fails.internal_errors, 1);
    EXPECT_TRUE(EmptyRgn(ring));

    a_test_rgn holed(-3, 2, 12, 9), hole(0, 4, 5, 6), back;
    DiffRgn(holed, hole, holed);
    PixMap bits{};
    ASSERT_EQ(Rgn_To_BitMap(holed, bits), noErr);
    EXPECT_TRUE(EqualRect(bits.bounds, GetRegionBounds(holed)));
    BitMapToRegion(back, bits);
    EXPECT_TRUE(EqualRgn(back, holed));
    Dispose_PixMap(bits);
    Dispose_GWorld(w);
}

} // namespace
