#include <gtest/gtest.h>

#include <cstring>

#include "document/clone.h"
#include "document/layout_switch.h"
#include "document/static_layer.h"
#include "platform/pixmap.h"
#include "tests/document/fake_content.h"

using namespace tamrin;
using namespace tamrin::platform;
using namespace tamrin::layouts;
using namespace tamrin::document;

namespace {

class Static_Layer : public ::testing::Test {
  protected:
    void SetUp() override {
        Pixels_Init(nullptr);
        world_.Install();
    }
    void TearDown() override {
        Doc_Shutdown();
        Pixels_Shutdown();
    }
    a_fake_world world_;
};

uint8_t* Pixel32(const a_gworld_ptr& w, int row, int col) {
    const PixMap& p = w->pix;
    return p.baseAddr + row * (p.rowBytes & ROWBYTES_MASK) + col * 4;
}

uint8_t* Pixel8(const a_gworld_ptr& w, int row, int col) {
    const PixMap& p = w->pix;
    return p.baseAddr + row * (p.rowBytes & ROWBYTES_MASK) + col;
}

// Paints unit ux's paint layer: one red pixel at (row, col) with full coverage.
void Paint_Dot(uint32_t ux, int row, int col) {
    a_doc_unit& u = g_doc.unit(ux);
    ASSERT_TRUE(Sync_Existence(true, u, PAINT1_LAYER));
    u.paintinuse = true;
    uint8_t* p = Pixel32(u.layers[PAINT1_LAYER].world, row, col);
    p[0] = 0, p[1] = 0, p[2] = 255;
    *Pixel8(u.layers[PAINT1_LAYER].mask, row, col) = 255;
    u.layers[PAINT1_LAYER].curr_seq = u.layers[PAINT1_LAYER].targ_seq = 7;
}

} // namespace

TEST_F(Static_Layer, created_white_over_the_canvas_and_removed) {
    // catches: a layer of the wrong size, not erased to white, or left behind after removal
    ASSERT_TRUE(Doc_New(Template_Of({UNIT_RECT}))); // 50 x 50 mm: 640 x 640 pixels
    a_doc_unit& u = g_doc.unit(1);
    EXPECT_EQ(u.layers[TOTAL_LAYER].targ_seq, 1u); // an original starts stale
    ASSERT_TRUE(Sync_Existence(true, u, MINUS_LAYER));
    const a_cached_gworld& l = u.layers[MINUS_LAYER];
    EXPECT_TRUE(EqualRect(l.bounds, u.paintbounds));
    EXPECT_TRUE(EqualRect(Get_GWorld_Bounds(l.world.get()), u.paintbounds));
    EXPECT_EQ(Get_GWorld_PixelSize(l.mask.get()), 8);
    EXPECT_EQ(Pixel32(l.world, 639, 639)[1], 255);
    EXPECT_EQ(*Pixel8(l.mask, 0, 0), 0);
    a_gworld_rec* same = l.world.get();
    ASSERT_TRUE(Sync_Existence(true, u, MINUS_LAYER));
    EXPECT_EQ(l.world.get(), same); // an existing layer is kept
    Sync_Existence(false, u, MINUS_LAYER);
    EXPECT_EQ(l.world, nullptr);
    EXPECT_EQ(l.mask, nullptr);
}

TEST_F(Static_Layer, unclone_copies_the_painting_deeply) {
    // catches: a clone made independent sharing its master's paint pixels
    ASSERT_TRUE(Doc_New(Template_Of({UNIT_RECT, UNIT_RECT})));
    Paint_Dot(1, 10, 20);
    Toggle_Clone(2, world_.Clone_Steps());
    const a_cached_gworld& copy = g_doc.unit(2).layers[PAINT1_LAYER];
    ASSERT_NE(copy.world, nullptr);
    EXPECT_NE(copy.world, g_doc.unit(1).layers[PAINT1_LAYER].world);
    EXPECT_EQ(copy.curr_seq, 7u);
    EXPECT_TRUE(g_doc.unit(2).paintinuse);
    EXPECT_EQ(Pixel32(copy.world, 10, 20)[2], 255);
    EXPECT_EQ(*Pixel8(copy.mask, 10, 20), 255);
    Pixel32(g_doc.unit(1).layers[PAINT1_LAYER].world, 10, 20)[2] = 0;
    EXPECT_EQ(Pixel32(copy.world, 10, 20)[2], 255);
}

TEST_F(Static_Layer, remap_fits_the_painting_to_the_new_canvas) {
    // catches: painting copied by reference into a unit whose old owner is then disposed of,
    // or kept at the old canvas size
    ASSERT_TRUE(Doc_New(Template_Of({UNIT_RECT}))); // 640 x 640
    Paint_Dot(1, 0, 0);
    a_template wide = Template_Of({UNIT_RECT});
    wide.units[0].bbox.right = wide.units[0].bbox.left + 100; // 100 x 50 mm: 1280 x 640
    a_template_mapping map;
    a_sig_list sig;
    bool exact = false;
    Calc_Template_Mapping(wide, map, sig, exact);
    ASSERT_TRUE(exact);
    Do_Remap(wide, map);
    const a_cached_gworld& l = g_doc.unit(1).layers[PAINT1_LAYER];
    ASSERT_NE(l.world, nullptr);
    EXPECT_TRUE(EqualRect(l.bounds, g_doc.unit(1).paintbounds));
    EXPECT_EQ(g_doc.unit(1).paintbounds.right, 1280);
    EXPECT_EQ(Pixel32(l.world, 0, 0)[2], 255); // the dot, stretched over the first columns
    EXPECT_EQ(Pixel32(l.world, 0, 1)[2], 255);
    EXPECT_EQ(*Pixel8(l.mask, 0, 1), 255);
    EXPECT_EQ(*Pixel8(l.mask, 5, 5), 0);
}

TEST_F(Static_Layer, scroll_and_centre_go_through_the_view) {
    // catches: a zero scroll moving the focus, or a scroll not starting from the view's focus
    std::vector<Point> set;
    a_doc_view_steps view;
    view.view_focus = [] { return MakePoint(100, 50); };
    view.set_edit_focus = [&](Point p) { set.push_back(p); };
    int centred = 0;
    view.center_pointer = [&] { ++centred; };
    Doc_Scroll(0, 0, view);
    EXPECT_TRUE(set.empty());
    Doc_Scroll(5, -3, view);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].h, 105);
    EXPECT_EQ(set[0].v, 47);
    Doc_Center(MakePoint(7, 8), view);
    EXPECT_EQ(set.back().h, 7);
    EXPECT_EQ(centred, 1);
    EXPECT_EQ(world_.sounds.back(), 172);
}
