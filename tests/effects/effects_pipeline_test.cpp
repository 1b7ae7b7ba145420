#include "effects/effects.h"

#include <cstring>
#include <utility>

#include "effects_fixture.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::effects;

namespace {

a_masked_gworld_owner Picture(int w, int h, bool with_mask) {
    a_gworld_ptr fore =
        Make_World32(w, h, [](int x, int y) { return Make_Pixel32(uint8_t(10 * x), uint8_t(10 * y), 60); });
    if (!with_mask) return MW_Of(std::move(fore));
    return MW_Of(std::move(fore), Make_World8(std::vector<std::vector<uint8_t>>(
                                      size_t(h), std::vector<uint8_t>(size_t(w), 200))));
}

a_spec Scallop_Spec(int angle) {
    a_spec s;
    Null_Spec(s);
    s.angle = int16_t(angle);
    s.edge_kind = PHOTOEDGE_SCALLOP;
    s.edge_border = 3;
    s.edge_outline = 1;
    return s;
}

} // namespace

using Effects_Pipeline = Effects_Test;

TEST_F(Effects_Pipeline, quarter_turns_rotate_first_other_angles_last) {
    // catches: the border drawn around the wrong (turned or unturned) picture
    const a_masked_gworld_owner in = Picture(6, 4, false);
    a_masked_gworld_owner body, shad;
    Apply_Effects(FOR_SCREEN, Scallop_Spec(900), *in, body, shad);
    // Turned to 4 × 6 during sizing, then a band of 3 + 1 around it.
    EXPECT_TRUE(Same_Rect(body->bounds, -4, -4, 8, 10));
    ASSERT_NE(body->mask, nullptr);

    Apply_Effects(FOR_SCREEN, Scallop_Spec(450), *in, body, shad);
    Rect want;
    a_gworld_ptr none;
    Rotate_GWorld(450, MakeRect(-4, -4, 10, 8), nullptr, want, none); // the edged 14 × 12 object
    EXPECT_TRUE(EqualRect(body->bounds, want));
    EXPECT_EQ(Rect_Width(body->bounds), Rect_Width(body->fore->pix.bounds));
    a_masked_gworld_owner sized, sized_shad;
    Apply_Effects(FOR_SIZING, Scallop_Spec(450), *in, sized, sized_shad);
    EXPECT_TRUE(EqualRect(sized->bounds, body->bounds));
    EXPECT_EQ(sized->fore, nullptr);
}

TEST_F(Effects_Pipeline, input_is_never_changed) {
    // catches: a stage writing into the caller's (the cache's basis) worlds
    const a_masked_gworld_owner in = Picture(8, 5, true);
    std::vector<uint8_t> fore_before(in->fore->pix.baseAddr,
                                     in->fore->pix.baseAddr + PixMap_Len(in->fore->pix));
    std::vector<uint8_t> mask_before(in->mask->pix.baseAddr,
                                     in->mask->pix.baseAddr + PixMap_Len(in->mask->pix));
    a_spec s;
    Null_Spec(s);
    s.darkness = 70;
    s.wtransp = s.invert = s.shadf = 1;
    s.color_dist = 30;
    s.corner = 50;
    s.opacity = 40;
    a_masked_gworld_owner body, shad;
    Apply_Effects(FOR_SCREEN, s, *in, body, shad);
    EXPECT_NE(body->fore, in->fore);
    EXPECT_EQ(std::memcmp(fore_before.data(), in->fore->pix.baseAddr, fore_before.size()), 0);
    EXPECT_EQ(std::memcmp(mask_before.data(), in->mask->pix.baseAddr, mask_before.size()), 0);
    EXPECT_NE(shad->fore, nullptr); // a masked object's shadow is separate
}

TEST_F(Effects_Pipeline, separate_shadow_turns_with_the_object) {
    // catches: a separate shadow left upright when the object is rotated last
    const a_masked_gworld_owner in = Picture(10, 4, true);
    a_spec s;
    Null_Spec(s);
    s.shadf = 1;
    s.shad_radius = 0;
    s.angle = 300;
    a_masked_gworld_owner body, shad;
    Apply_Effects(FOR_SCREEN, s, *in, body, shad);
    ASSERT_NE(shad->fore, nullptr);
    EXPECT_TRUE(EqualRect(shad->bounds, body->bounds)); // same size, each about its own centre
    EXPECT_GT(Rect_Height(body->bounds), 4);
}

TEST_F(Effects_Pipeline, stored_values_out_of_range_are_held) {
    // catches: a damaged spec ending the program or asking for huge worlds and blurs
    const a_masked_gworld_owner in = Picture(6, 4, false);
    a_spec s;
    Null_Spec(s);
    s.edge_kind = 77;
    s.edge_border = 32767;
    s.shadf = 1;
    s.shad_dx = 32767;
    s.shad_radius = 32767;
    s.opacity = 1000;
    s.darkness = -9;
    s.scalingv = -2000;
    a_masked_gworld_owner body, shad;
    Apply_Effects(FOR_SCREEN, s, *in, body, shad);
    EXPECT_EQ(fails.internal_errors, 0);
    EXPECT_EQ(fails.out_of_memory, 0);
    ASSERT_NE(body->fore, nullptr);
    // Unknown edge → none; the size is at least 1 and never mirrored; the shadow within limits.
    EXPECT_LE(Rect_Width(body->bounds), 6 + EFFECT_PIXEL_LIMIT + 2 * EFFECT_BLUR_LIMIT);
    EXPECT_EQ(Rect_Height(body->bounds), 2 + 2 * EFFECT_BLUR_LIMIT);
}

TEST_F(Effects_Pipeline, collage_items_ignore_the_source_mask) {
    // catches: a collage item cut by its source picture's mask
    const a_masked_gworld_owner in = Picture(3, 3, true);
    a_spec s;
    Null_Spec(s);
    a_masked_gworld_owner body, shad;
    Apply_Effects(FOR_COLLAGE, s, *in, body, shad);
    EXPECT_EQ(body->mask, nullptr);
    Apply_Effects(FOR_SCREEN, s, *in, body, shad);
    ASSERT_NE(body->mask, nullptr);
    EXPECT_EQ(Px8(body->mask, 1, 1), 200);
}

TEST_F(Effects_Pipeline, finished_object_fits_a_world) {
    // catches: a 4000-pixel picture with a border or a turn asking for a world too wide to exist
    struct {
        int angle, border, h;
        bool shadow;
    } cases[] = {
        {0, 60, 20, false},   // 4000 + 2 × 60 = 4120 wide
        {100, 0, 1000, true}, // 4006 × 1006 turned by 10 degrees: 4120 wide
    };
    for (const auto& c : cases) {
        const a_masked_gworld_owner in = Picture(2000, c.h, false);
        a_spec s;
        Null_Spec(s);
        s.scalingh = 2000;
        s.angle = int16_t(c.angle);
        s.edge_kind = c.border ? PHOTOEDGE_SOLID : PHOTOEDGE_NONE;
        s.edge_border = int16_t(c.border);
        s.shadf = c.shadow;
        a_masked_gworld_owner body, shad, sized, sized_shad;
        Apply_Effects(FOR_SCREEN, s, *in, body, shad);
        Apply_Effects(FOR_SIZING, s, *in, sized, sized_shad);
        EXPECT_EQ(fails.out_of_memory, 0) << c.angle;
        ASSERT_NE(body->fore, nullptr) << c.angle;
        EXPECT_LE(Rect_Width(body->bounds), WORLD_MAX_PIXELS) << c.angle;
        EXPECT_GT(Rect_Width(body->bounds), 3600) << c.angle;
        EXPECT_TRUE(EqualRect(body->bounds, sized->bounds)) << c.angle;
    }
}

TEST_F(Effects_Pipeline, crops_are_held_to_the_picture) {
    // catches: a stored crop asking for pixels (and a world) far beyond the source picture
    struct {
        Rect subset;
        int want_w, want_h;
    } cases[] = {
        {MakeRect(-500, -500, 30000, 30000), 6, 4}, // reaches past every side: the whole picture
        {MakeRect(2, 1, 5, 3), 3, 2},               // inside: kept
        {MakeRect(4, 2, 900, 3), 2, 1},             // cut at the right edge
        {MakeRect(100, 100, 200, 200), 6, 4},       // outside entirely: the whole picture
    };
    const a_masked_gworld_owner in = Picture(6, 4, false);
    for (const auto& c : cases) {
        a_spec s;
        Null_Spec(s);
        s.subset = c.subset;
        s.scalingh = s.scalingv = 2000; // doubled, so every result is at least 2 pixels
        a_masked_gworld_owner body, shad;
        Apply_Effects(FOR_SCREEN, s, *in, body, shad);
        EXPECT_TRUE(Same_Rect(body->bounds, 0, 0, 2 * c.want_w, 2 * c.want_h)) << c.subset.left;
    }
}
