#include <algorithm>
#include <random>
#include <vector>

#include "platform_fixture.h"
#include "region_text.h"

using namespace tamrin;
using namespace tamrin::platform;

namespace {

// A brute-force reference: the pixels of a 48 × 48 grid (offset by −8 so negative coordinates
// take part) as booleans.
constexpr int32_t kOrigin = -8, kSize = 48;
using a_grid = std::vector<bool>;

a_grid Grid_Of(RgnHandle r) {
    a_grid g(kSize * kSize);
    for (int32_t y = 0; y < kSize; ++y)
        for (int32_t x = 0; x < kSize; ++x)
            g[y * kSize + x] = PtInRgn(Point{int16_t(y + kOrigin), int16_t(x + kOrigin)}, r);
    return g;
}

bool At(const a_grid& g, int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < kSize && y < kSize && g[y * kSize + x];
}

// The stored form is canonical: bands top to bottom without overlap, spans sorted with gaps
// between them, no empty band, no two touching bands alike, and bounds that fit the spans.
::testing::AssertionResult Canonical(RgnHandle r) {
    int32_t l = INT32_MAX, t = INT32_MAX, rt = INT32_MIN, b = INT32_MIN;
    for (size_t i = 0; i < r->bands.size(); ++i) {
        const a_rgn_band& band = r->bands[i];
        if (band.bottom <= band.top || band.count == 0 || band.count % 2)
            return ::testing::AssertionFailure() << "bad band " << i;
        for (uint32_t k = 0; k + 1 < band.count; ++k)
            if (r->xs[band.first + k] >= r->xs[band.first + k + 1])
                return ::testing::AssertionFailure() << "spans not separated in band " << i;
        if (i > 0) {
            const a_rgn_band& prev = r->bands[i - 1];
            if (prev.bottom > band.top) return ::testing::AssertionFailure() << "overlap " << i;
            bool same = prev.count == band.count &&
                        std::equal(r->xs.begin() + prev.first, r->xs.begin() + prev.first + prev.count,
                                   r->xs.begin() + band.first);
            if (same && prev.bottom == band.top)
                return ::testing::AssertionFailure() << "bands " << i - 1 << " and " << i << " not merged";
        }
        l = std::min(l, r->xs[band.first]);
        rt = std::max(rt, r->xs[band.first + band.count - 1]);
        t = std::min(t, band.top);
        b = std::max(b, band.bottom);
    }
    Rect want = r->bands.empty() ? Rect{0, 0, 0, 0} : MakeRect(l, t, rt, b);
    if (!EqualRect(GetRegionBounds(r), want)) return ::testing::AssertionFailure() << "bounds";
    return ::testing::AssertionSuccess();
}

// A region made of a few random rectangles, unions and holes, kept inside the grid's middle.
void Random_Region(std::mt19937& rng, RgnHandle out) {
    std::uniform_int_distribution<int32_t> coord(kOrigin + 6, kOrigin + kSize - 6);
    SetEmptyRgn(out);
    a_test_rgn part;
    for (int i = 0; i < 4; ++i) {
        int32_t a = coord(rng), b = coord(rng), c = coord(rng), d = coord(rng);
        SetRectRgn(part, std::min(a, b), std::min(c, d), std::max(a, b) + 1, std::max(c, d) + 1);
        if (i == 3)
            DiffRgn(out, part, out);
        else
            UnionRgn(out, part, out);
    }
}

TEST(Region_Model, set_operations_and_inset_match_a_pixel_model) {
    // catches: band splitting, span merging or erosion errors that only show on irregular shapes
    std::mt19937 rng(12345);
    a_test_rgn a, b, out;
    for (int round = 0; round < 150; ++round) {
        Random_Region(rng, a);
        Random_Region(rng, b);
        a_grid ga = Grid_Of(a), gb = Grid_Of(b);
        struct Op {
            void (*f)(RgnHandle, RgnHandle, RgnHandle);
            bool (*model)(bool, bool);
        } ops[] = {
            {UnionRgn, [](bool x, bool y) { return x || y; }},
            {SectRgn, [](bool x, bool y) { return x && y; }},
            {DiffRgn, [](bool x, bool y) { return x && !y; }},
            {XorRgn, [](bool x, bool y) { return x != y; }},
        };
        for (const Op& op : ops) {
            op.f(a, b, out);
            ASSERT_TRUE(Canonical(out)) << "round " << round;
            a_grid g = Grid_Of(out);
            for (int32_t i = 0; i < kSize * kSize; ++i)
                ASSERT_EQ(g[i], op.model(ga[i], gb[i])) << "round " << round << " pixel " << i;
            a_test_rgn canonical; // the same set built another way compares equal
            UnionRgn(out, canonical, canonical);
            ASSERT_TRUE(EqualRgn(canonical, out));
        }
        int32_t dh = round % 3, dv = (round / 3) % 3;
        bool grow = round % 2 == 1;
        CopyRgn(a, out);
        InsetRgn(out, grow ? -dh : dh, grow ? -dv : dv);
        ASSERT_TRUE(Canonical(out)) << "inset, round " << round;
        a_grid g = Grid_Of(out);
        for (int32_t y = 0; y < kSize; ++y)
            for (int32_t x = 0; x < kSize; ++x) {
                bool all = true, any = false;
                for (int32_t j = -dv; j <= dv; ++j)
                    for (int32_t i = -dh; i <= dh; ++i) {
                        all = all && At(ga, x + i, y + j);
                        any = any || At(ga, x + i, y + j);
                    }
                ASSERT_EQ(g[y * kSize + x], grow ? any : all)
                    << "round " << round << " inset " << dh << "," << dv << " at " << x << "," << y;
            }
    }
}

// Even-odd test of the point (x, y) against a closed polygon by casting a ray to the right.
bool Inside_Polygon(const std::vector<Point>& pts, double x, double y) {
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        double xi = pts[i].h, yi = pts[i].v, xj = pts[j].h, yj = pts[j].v;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

TEST(Region_Model, polygons_match_an_even_odd_test_at_pixel_centres) {
    // catches: edges dropped or counted twice at shared vertices, or a row's crossings paired
    // wrongly in self-intersecting polygons
    std::mt19937 rng(777);
    std::uniform_int_distribution<int32_t> coord(kOrigin, kOrigin + kSize - 1);
    std::uniform_int_distribution<int32_t> count(3, 12);
    a_test_rgn poly;
    for (int round = 0; round < 200; ++round) {
        std::vector<Point> pts(size_t(count(rng)));
        for (Point& p : pts)
            p = Point{int16_t(coord(rng)), int16_t(coord(rng))};
        ASSERT_EQ(PolygonRgn(poly, pts.data(), int32_t(pts.size())), noErr);
        ASSERT_TRUE(Canonical(poly)) << "round " << round;
        a_grid g = Grid_Of(poly);
        for (int32_t y = 0; y < kSize; ++y)
            for (int32_t x = 0; x < kSize; ++x)
                ASSERT_EQ(g[y * kSize + x], Inside_Polygon(pts, x + kOrigin + 0.5, y + kOrigin + 0.5))
                    << "round " << round << " at " << x + kOrigin << "," << y + kOrigin;
    }
}

} // namespace
