#include <gtest/gtest.h>

#include "platform/types.h"

using namespace tamrin;

namespace {

bool Same(const Rect& a, const Rect& b) {
    return EqualRect(a, b);
}

TEST(Rect_Helpers, intersection_union_and_point_tests) {
    // catches: inclusive right/bottom edges, an empty intersection left non-zero, or empty inputs
    // widening a union
    struct Case {
        Rect a, b, sect, uni;
        bool meets;
    } cases[] = {
        // fields are top, left, bottom, right
        {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, {0, 0, 15, 15}, true},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, {0, 0, 20, 10}, false}, // touching rows
        {{0, 0, 10, 10}, {3, 3, 3, 8}, {0, 0, 0, 0}, {0, 0, 10, 10}, false},    // empty b
        {{-5, -5, 5, 5}, {-10, 0, 0, 10}, {-5, 0, 0, 5}, {-10, -5, 5, 10}, true},
    };
    for (const Case& k : cases) {
        Rect s, u;
        EXPECT_EQ(SectRect(k.a, k.b, s), k.meets);
        EXPECT_TRUE(Same(s, k.sect));
        UnionRect(k.a, k.b, u);
        EXPECT_TRUE(Same(u, k.uni));
    }
    Rect r = MakeRect(0, 0, 10, 5); // left, top, right, bottom
    EXPECT_TRUE(PtInRect(Point{4, 9}, r));
    EXPECT_FALSE(PtInRect(Point{5, 9}, r));  // bottom is exclusive
    EXPECT_FALSE(PtInRect(Point{4, 10}, r)); // right is exclusive
    EXPECT_EQ(Rect_Width(r), 10);
    EXPECT_EQ(Rect_Height(r), 5);
}

TEST(Rect_Helpers, offset_inset_and_clamping) {
    // catches: inset applied to one side only, or 16-bit wrap-around on large offsets
    Rect r = MakeRect(10, 20, 30, 40);
    InsetRect(r, 2, 3);
    EXPECT_TRUE(Same(r, MakeRect(12, 23, 28, 37)));
    InsetRect(r, -2, -3);
    OffsetRect(r, -10, 5);
    EXPECT_TRUE(Same(r, MakeRect(0, 25, 20, 45)));
    OffsetRect(r, 40000, 0);
    EXPECT_EQ(r.right, 32767); // clamped, not wrapped to a negative value
    EXPECT_TRUE(EmptyRect(MakeRect(5, 5, 5, 9)));
    Rect p;
    Pt2Rect(Point{9, 1}, Point{2, 7}, p);
    EXPECT_TRUE(Same(p, MakeRect(1, 2, 7, 9)));
}

TEST(Rect_Helpers, pascal_strings_truncate_to_capacity) {
    // catches: a Pascal string overflowing its 63-character buffer
    Str63 s;
    std::string longer(100, 'x');
    CToPStr(longer.c_str(), s, 63);
    EXPECT_EQ(s[0], 63);
    char back[80];
    PToCStr(s, back, sizeof back);
    EXPECT_EQ(std::string(back), std::string(63, 'x'));
}

} // namespace
