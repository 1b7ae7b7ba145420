#include "effects/object_spec.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tamrin;
using namespace tamrin::art;
using namespace tamrin::effects;

namespace {

a_spec Base_Spec() {
    a_spec s;
    Null_Spec(s);
    s.source.kind = SOURCE_DATABASE;
    s.source.key = a_keyset{10, 1, 2, 3};
    s.subset = MakeRect(0, 0, 40, 30);
    return s;
}

struct a_spec_case {
    const char* what;
    std::function<void(a_spec&)> change;
    bool equal;
};

} // namespace

TEST(Spec_Equal, fields_that_matter_and_fields_that_do_not) {
    // catches: a lookup that misses an entry it should share, or shares one it must not
    const a_spec_case cases[] = {
        {"constrainf", [](a_spec& s) { s.constrainf = !s.constrainf; }, true},
        {"hintx", [](a_spec& s) { s.hintx = 77; }, true},
        {"symbol flag", [](a_spec& s) { s.is_symbol = 1; }, false},
        {"shadow fields with the shadow off",
         [](a_spec& s) {
             s.shad_dx = 30;
             s.shad_radius = 7;
         },
         true},
        {"symbol colour of a non-symbol", [](a_spec& s) { s.symbol_color.r = 200; }, true},
        {"edge border with no edge", [](a_spec& s) { s.edge_border = 33; }, true},
        {"angle", [](a_spec& s) { s.angle = 1; }, false},
        {"scalingv", [](a_spec& s) { s.scalingv = 999; }, false},
        {"opacity", [](a_spec& s) { s.opacity = 99; }, false},
        {"color_dist", [](a_spec& s) { s.color_dist = 3; }, false},
        {"shadow offset with the shadow on",
         [](a_spec& s) {
             s.shadf = 1;
             s.shad_dx = 9;
         },
         false},
        {"invert", [](a_spec& s) { s.invert = 1; }, false},
        {"subset", [](a_spec& s) { s.subset.right = 41; }, false},
        {"key", [](a_spec& s) { s.source.key.d = 4; }, false},
        {"sid", [](a_spec& s) { s.source.sid = 5; }, false},
    };
    for (const a_spec_case& c : cases) {
        a_spec a = Base_Spec(), b = Base_Spec();
        c.change(b);
        EXPECT_EQ(Equal_Spec(true, a, b), c.equal) << c.what;
        EXPECT_EQ(Equal_Spec(true, b, a), c.equal) << c.what;
    }
}

TEST(Spec_Equal, edge_kinds_compare_only_their_own_fields) {
    // catches: a rough edge compared by its border width, or a solid edge ignoring its colour
    a_spec a = Base_Spec(), b = Base_Spec();
    a.edge_kind = b.edge_kind = PHOTOEDGE_ROUGH;
    b.edge_border = 3;
    b.edge_bord_color.g = 1;
    EXPECT_TRUE(Equal_Spec(true, a, b));
    b.edge_rough = 11;
    EXPECT_FALSE(Equal_Spec(true, a, b));

    a = Base_Spec(), b = Base_Spec();
    a.edge_kind = b.edge_kind = PHOTOEDGE_SOLID;
    b.edge_scallop = 20; // not a solid edge's field
    EXPECT_TRUE(Equal_Spec(true, a, b));
    b.edge_outl_color.b = 7;
    EXPECT_FALSE(Equal_Spec(true, a, b));
    b = a;
    b.edge_outl_color.a = 7; // the fourth byte never counts
    EXPECT_TRUE(Equal_Spec(true, a, b));

    a.edge_kind = b.edge_kind = PHOTOEDGE_SCALLOP;
    b.edge_scallop = 20;
    EXPECT_FALSE(Equal_Spec(true, a, b));

    a = Base_Spec(), b = Base_Spec();
    a.is_symbol = b.is_symbol = 1;
    b.symbol_color.a = 9;
    EXPECT_TRUE(Equal_Spec(true, a, b));
    b.symbol_color.r = 9;
    EXPECT_FALSE(Equal_Spec(true, a, b));
}

TEST(Spec_Equal, unknown_edge_kind_and_subset_flag) {
    // catches: an edge kind read from a damaged file ending the program in the comparison
    a_spec a = Base_Spec(), b = Base_Spec();
    a.edge_kind = b.edge_kind = 31000;
    b.edge_border = 5;
    EXPECT_TRUE(Equal_Spec(true, a, b));
    b.edge_kind = -4;
    EXPECT_FALSE(Equal_Spec(true, a, b));
    b = a;
    b.subset.bottom = 1;
    EXPECT_FALSE(Equal_Spec(true, a, b));
    EXPECT_TRUE(Equal_Spec(false, a, b));
}

TEST(Spec_Source, clean_and_compare_by_kind) {
    // catches: stale key or path bytes making two equal sources differ
    a_spec a = Base_Spec();
    a.source.kind = SOURCE_CLIPBOARD;
    a.source.sid = 1300;
    a_spec b = a;
    b.source.key.b = 99; // unused by a pasted picture
    b.source.path.name[0] = 3;
    Clean_Spec(b);
    EXPECT_EQ(b.source.key.b, 0);
    EXPECT_EQ(b.source.path.name[0], 0);
    EXPECT_TRUE(Equal_Source(a.source, b.source));

    a.source.kind = b.source.kind = SOURCE_EXTFILE;
    CToPStr("/photos/a.jpg", a.source.path.name, 255);
    CToPStr("/photos/b.jpg", b.source.path.name, 255);
    EXPECT_FALSE(Equal_Source(a.source, b.source));
    CToPStr("/photos/a.jpg", b.source.path.name, 255);
    b.source.path.name[40] = 'x'; // beyond the name's length
    EXPECT_TRUE(Equal_Source(a.source, b.source));
    b.source.path.dirid = 4;
    EXPECT_FALSE(Equal_Source(a.source, b.source));
}

TEST(Spec_Clamp, stored_values_are_held_to_their_ranges) {
    // catches: file values that overflow the effects' tables or rectangles, or mirror a picture
    a_spec s = Base_Spec();
    s.edge_kind = 9;
    s.opacity = 500;
    s.darkness = -20;
    s.scalingh = -300;
    s.scalingv = 0;
    s.edge_border = 32767;
    s.edge_scallop = -50;
    s.shad_dx = -32768;
    s.shad_radius = 32767;
    s.color_hue = 400;
    s.source.kind = static_cast<a_source_kind>(42);
    a_spec e = s;
    EXPECT_TRUE(Clamp_Spec(s));
    EXPECT_EQ(s.edge_kind, PHOTOEDGE_NONE);
    EXPECT_EQ(s.opacity, 100);
    EXPECT_EQ(s.darkness, 0);
    EXPECT_EQ(s.scalingh, 1);
    EXPECT_EQ(s.scalingv, 1);
    EXPECT_EQ(s.edge_border, 40);
    EXPECT_EQ(s.edge_scallop, 10);
    EXPECT_EQ(s.shad_dx, -40);
    EXPECT_EQ(s.shad_radius, 8);
    EXPECT_EQ(s.color_hue, 359);
    EXPECT_EQ(s.source.kind, SOURCE_NULL);
    EXPECT_FALSE(Clamp_Spec(s));

    // The effects' own limits leave room for specs converted to printer resolution.
    EXPECT_TRUE(Clamp_Effect_Spec(e));
    EXPECT_EQ(e.edge_border, EFFECT_PIXEL_LIMIT);
    EXPECT_EQ(e.shad_dx, -EFFECT_PIXEL_LIMIT);
    EXPECT_EQ(e.shad_radius, EFFECT_BLUR_LIMIT);
    EXPECT_EQ(e.edge_scallop, 0);
    EXPECT_EQ(e.opacity, 100);
    EXPECT_EQ(e.edge_kind, PHOTOEDGE_NONE);
    a_spec ok = Base_Spec();
    ok.edge_border = 160; // 40 cells at four printer dots each
    EXPECT_FALSE(Clamp_Effect_Spec(ok));
}

TEST(Spec_Scaling, scaling_point_rounds_half_up) {
    // catches: truncating instead of rounding, or 16-bit overflow of the product
    Point out;
    Apply_Scaling_Pt(1500, 333, MakePoint(3, 5), out);
    EXPECT_EQ(out.h, 5); // 4.5 → 5
    EXPECT_EQ(out.v, 2); // 1.665 → 2
    Apply_Scaling_Pt(6000, 6000, MakePoint(4000, 30000), out);
    EXPECT_EQ(out.h, 24000);
    EXPECT_EQ(out.v, 32767);
}
