// The document view's state: the origin held within its limits with the focus pulled back,
// the focus a zoom change chooses, and the document area laid out in a window squeezed small.
#include "control_fixture.h"
#include "disc_document.h"
#include "document/doc.h"
#include "layouts/template_list.h"
#include "ui/edit_view.h"
#include "ui/view_geometry.h"
#include "ui/window_config.h"

using namespace tamrin;
using namespace tamrin::document;
using namespace tamrin::layouts;
using namespace tamrin::ui;

namespace {

class Edit_View : public a_control_world {
  protected:
    a_recording_backend backend;

    void SetUp() override {
        a_control_world::SetUp();
        Node_Init(&backend, &Control_Items());
        SV_Init(SV_Gs_Refs(), a_sv_reactions{});
        ASSERT_TRUE(Open_Disc_Document());
        gs.nviews = 1;
        gs.curr_phase = SYMBOL_PHASE;
    }
    void TearDown() override {
        Doc_Shutdown();
        a_control_world::TearDown();
    }
    a_panel_state State() {
        a_panel_state s;
        s.phase = gs.curr_phase;
        s.has_doc = true;
        return s;
    }
};

} // namespace

TEST_F(Edit_View, origin_held_and_focus_pulled_back) {
    // catches: an origin past its limit, or a focus left beyond it, so that the first step back
    // would not move the view
    a_view& v = gs.views[0];
    v.bounds = MakeRect(0, 0, 800, 600);
    v.zoom_factor = {1, 1};
    const Rect pb = g_doc.up->paintbounds;
    ASSERT_GT(Rect_Width(pb), 800);
    Point lo, hi;
    Calc_ScrollBar_Limits(v, pb, lo, hi);
    gs.view_focus = MakePoint(hi.h + 400 + 5000, 300);
    Recalc_Edit_Origin();
    EXPECT_EQ(v.origin.h, hi.h);
    EXPECT_EQ(gs.view_focus.h, hi.h + 400); // the focus matching the clamped origin
    gs.view_focus.h = static_cast<int16_t>(gs.view_focus.h - 50);
    Recalc_Edit_Origin();
    EXPECT_EQ(v.origin.h, hi.h - 50); // one step back moves the view at once
}

TEST_F(Edit_View, zoom_change_focus) {
    // catches: fit and 100 % not re-centring the unit, or a further zoom losing the point under
    // the view's centre
    const Rect pb = g_doc.up->paintbounds;
    gs.view_focus = MakePoint(40, 50);
    const Point centre = Calc_Default_Focus(0);
    EXPECT_EQ(centre.h, (pb.left + pb.right) / 2);
    EXPECT_EQ(centre.v, (pb.top + pb.bottom) / 2);
    EXPECT_EQ(Calc_Default_Focus(1).h, centre.h);
    EXPECT_EQ(Calc_Default_Focus(3).h, 40);
    EXPECT_EQ(Calc_Default_Focus(3).v, 50);
    gs.curr_phase = COLLAGE_PHASE;
    EXPECT_EQ(Calc_Default_Focus(3).h, COLLAGE_FOCUS.h);
}

TEST_F(Edit_View, tiny_window) {
    // catches: a division by a zero zoom numerator when the window is squeezed until the view
    // has no room, or a view node with an empty or inverted rectangle
    for (Rect total : {MakeRect(0, 0, 360, 120), MakeRect(0, 0, 352, 60), MakeRect(0, 0, 100, 100)}) {
        backend.total = total;
        gs.grid_vals[ZOOM_GRID] = 0;
        gs.pref.history_option = true;
        gs.toggle_vals[RULERS_TOGGLE] = true;
        Config_All_For(State());
        EXPECT_EQ(fails.internal_errors, 0);
        EXPECT_GE(gs.zoomx_factor[0].v, 1);
        EXPECT_GE(gs.views[0].zoom_factor.v, 1);
        const Point size = Visible_Size(gs.views[0]);
        EXPECT_GE(size.h, 0);
        for (uint16_t i = 1; i <= MAXNODES && g_curr[i].kind != UNUSED_NODE; ++i) {
            EXPECT_LE(g_curr[i].nbounds.left, g_curr[i].nbounds.right) << Rect_Str(total);
            EXPECT_LE(g_curr[i].nbounds.top, g_curr[i].nbounds.bottom) << Rect_Str(total);
        }
        Recalc_Edit_Origin();
    }
}
