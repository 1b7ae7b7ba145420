// The procedures bound to the modules that exist: the canvas buttons and sliders change the
// current unit's canvas, the stamp warp buttons the stamp controls, the object buttons' states
// follow the selection.
#include "content/unit_content.h"
#include "control_fixture.h"
#include "disc_document.h"
#include "document/doc.h"
#include "history/history_op.h"
#include "layouts/record/layout_ids.h"
#include "ui/control_buttons.h"

using namespace tamrin;
using namespace tamrin::ui;
using namespace tamrin::document;

namespace {

class Control_Bindings : public a_control_world {
  protected:
    void SetUp() override {
        a_control_world::SetUp();
        ASSERT_TRUE(Open_Rect_Document());
    }
    void TearDown() override {
        Doc_Shutdown();
        a_control_world::TearDown();
    }
    decor::a_canvas_spec& Canvas() { return g_doc.up->content->canv.cv; }
};

} // namespace

// catches: canvas controls that do nothing to the open document, or change it without
// recording their undo step
TEST_F(Control_Bindings, canvas_buttons_and_sliders_change_the_current_unit) {
    Oneshot_Click(CANV_FLIPX_BUTTON);
    EXPECT_TRUE(Canvas().canvas_flipx);
    Oneshot_Click(CANV_ROTATECW_BUTTON);
    EXPECT_EQ(Canvas().canvas_nrot, 1);
    Slider_SetVal(CANV_DARKNESS_SLIDER, 70);
    EXPECT_EQ(Canvas().canvas_darkness, 70);
    Slider_SetVal(CANV_FUZZ_OUT_SLIDER, 4);
    EXPECT_EQ(Canvas().canvas_fuzz_out, 4);
    EXPECT_EQ(pending, (std::vector<uint8_t>{history::OP_CANVAS_FLIP, history::OP_CANVAS_ROTATE,
                                             history::OP_CANVAS_ADJUST, history::OP_CANVAS_ADJUST}));
    EXPECT_TRUE(logged.empty());
}

// catches: the stamp warp buttons not reaching the stamp controls, or the object buttons
// enabled with nothing to act on
TEST_F(Control_Bindings, stamp_warp_and_object_states) {
    Oneshot_Click(WARP_FLIPX_BUTTON);
    EXPECT_TRUE(gs.toggle_vals[FLIPX_TOGGLE]);
    Oneshot_Click(WARP_ROTATECW_BUTTON);
    EXPECT_EQ(gs.slider_vals[STAMP_ROTATE_SLIDER], -90);
    EXPECT_EQ(OneShot_Get_State(OBJ_DEL_BUTTON), DIM_BUTTON); // nothing selected
    EXPECT_EQ(OneShot_Get_State(TEXT_NEW_BUTTON), PLAIN_BUTTON);
}
