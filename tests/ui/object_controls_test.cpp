// The controls of the photo, symbol and text tools follow the selection: a selection change
// shows the selected object's settings, a moved control changes that object only.
#include <cstring>

#include "content/object_table.h"
#include "content/photo.h"
#include "content/photo_rec.h"
#include "content/selection.h"
#include "content/text_create.h"
#include "content/text_state.h"
#include "content/unit_content.h"
#include "control_fixture.h"
#include "disc_document.h"
#include "document/doc.h"
#include "effects/render_cache.h"
#include "history/history_op.h"
#include "ui/control_buttons.h"
#include "ui/control_grid.h"
#include "ui/object_controls.h"
#include "ui/paint_status.h"

using namespace tamrin;
using namespace tamrin::ui;
using namespace tamrin::content;
using namespace tamrin::document;

namespace {

class Object_Controls : public a_control_world {
  protected:
    void SetUp() override {
        a_control_world::SetUp();
        ASSERT_TRUE(Start_Object_Document(Load_Selection_Controls));
        Bind_Object_Controls();
    }
    void TearDown() override {
        Stop_Object_Document();
        PStatus_Reset();
        a_control_world::TearDown();
    }
    a_oj_master& Table() { return g_doc.up->content->oj; }

    // A photo entry whose picture is an image file that is not there (its box stays empty).
    int32_t Photo(int16_t scalingh, int16_t scalingv, int16_t opacity, const char* path) {
        const int32_t omx = PH_New(Table(), PHOTO_BLOCK);
        a_ph_rec& ph = *Table().at(omx).ph;
        ph.spec.source.kind = effects::SOURCE_EXTFILE;
        ph.spec.source.path.name[0] = uint8_t(std::strlen(path));
        std::memcpy(ph.spec.source.path.name + 1, path, std::strlen(path));
        ph.spec.scalingh = scalingh;
        ph.spec.scalingv = scalingv;
        ph.spec.opacity = opacity;
        ph.spec.darkness = 50;
        ph.spec.shad_opacity = 75;
        return omx;
    }
    void Select(int32_t omx) {
        Begin_Selection_Change(Table());
        Selection_Set1(Table(), omx);
        End_Selection_Change();
    }
};

} // namespace

// catches: a selection change that leaves the controls showing the previous object, takes
// the vertical size for the horizontal sliders, or writes the shown values back as a change
// (an undo step or a changed record) while loading
TEST_F(Object_Controls, selection_loads_the_selected_objects_settings) {
    const int32_t a = Photo(2500, 1200, 40, "/nowhere/a.png");
    Table().at(a).ph->spec.edge_kind = effects::PHOTOEDGE_SCALLOP;
    Table().at(a).ph->spec.shadf = 1;
    const int32_t b = Photo(700, 700, 90, "/nowhere/b.png");
    const int32_t text = OM_New(Table());
    ASSERT_GT(text, 0);
    Table().at(text).om->size = 30;
    Table().at(text).om->hspacing = 150;
    Table().at(text).om->glowf = 1;

    struct {
        int32_t omx;
        a_slider_enum slider;
        int16_t shown;
    } const rows[] = {
        {a, PHOTO_SIZEH_SLIDER, 2500}, {a, PHOTO_SIZE_SLIDER, 2500},      {a, PHOTO_SIZEV_SLIDER, 1200},
        {a, PHOTO_OPACITY_SLIDER, 40}, {b, PHOTO_SIZEV_SLIDER, 700},      {b, PHOTO_OPACITY_SLIDER, 90},
        {text, TEXT_SIZE_SLIDER, 30},  {text, TEXT_HSPACING_SLIDER, 150},
    };
    for (const auto& r : rows) {
        Select(r.omx);
        EXPECT_EQ(gs.slider_vals[r.slider], r.shown) << "object " << r.omx << ", slider " << int(r.slider);
    }
    Select(a);
    EXPECT_EQ(gs.grid_vals[PHOTO_EDGE_GRID], effects::PHOTOEDGE_SCALLOP);
    EXPECT_TRUE(gs.toggle_vals[PHOTO_SHAD_TOGGLE]);
    Select(text);
    EXPECT_TRUE(gs.toggle_vals[TEXT_GLOW_TOGGLE]);
    EXPECT_EQ(Table().at(b).ph->spec.opacity, 90);
    EXPECT_EQ(Table().at(a).ph->spec.scalingv, 1200);
    EXPECT_TRUE(pending.empty());
}

// catches: a slider that changes no object, changes the other objects too, writes a symbol's
// size through the photo sliders, or ignores the constrain toggle
TEST_F(Object_Controls, a_moved_slider_changes_the_selected_object_only) {
    const int32_t a = Photo(1000, 1000, 100, "/nowhere/a.png");
    const int32_t b = Photo(1000, 1000, 100, "/nowhere/b.png");
    Select(a);
    Slider_SetVal(PHOTO_OPACITY_SLIDER, 40);
    EXPECT_EQ(Table().at(a).ph->spec.opacity, 40);
    EXPECT_EQ(Table().at(b).ph->spec.opacity, 100);
    Toggle_Blast(PHOTO_CONSTRAIN_TOGGLE, true);
    Slider_SetVal(PHOTO_SIZE_SLIDER, 2000);
    EXPECT_EQ(Table().at(a).ph->spec.scalingh, 2000);
    EXPECT_EQ(Table().at(a).ph->spec.scalingv, 2000);
    Toggle_Blast(PHOTO_CONSTRAIN_TOGGLE, false);
    Slider_SetVal(PHOTO_SIZEV_SLIDER, 600);
    EXPECT_EQ(Table().at(a).ph->spec.scalingh, 2000);
    EXPECT_EQ(Table().at(a).ph->spec.scalingv, 600);
    EXPECT_EQ(pending, (std::vector<uint8_t>{history::OP_PHOTO_OPACITY, history::OP_PHOTO_SIZE,
                                             history::OP_PHOTO_SIZE}));

    // A symbol takes only the symbol sliders.
    const int32_t sym = PH_New(Table(), SYMBOL_BLOCK);
    Table().at(sym).ph->spec.is_symbol = true;
    Table().at(sym).ph->spec.scalingh = Table().at(sym).ph->spec.scalingv = 800;
    Select(sym);
    Slider_SetVal(PHOTO_SIZE_SLIDER, 3000);
    EXPECT_EQ(Table().at(sym).ph->spec.scalingh, 800);
    Slider_SetVal(SYMBOL_ANGLE_SLIDER, 450);
    Slider_SetVal(SYMBOL_SIZE_SLIDER, 1200);
    EXPECT_EQ(Table().at(sym).ph->spec.angle, 450);
    EXPECT_EQ(Table().at(sym).ph->spec.scalingv, 1200);
    EXPECT_EQ(Table().at(a).ph->spec.angle, 0);
}

// catches: a status line that names the wrong object, shows a missing picture's file as if
// it were there, or keeps a description after the selection is gone
TEST_F(Object_Controls, the_status_line_describes_the_single_selection) {
    const int32_t photo = Photo(1000, 1000, 100, "/nowhere/holiday.jpg");
    const int32_t text = OM_New(Table());
    Select(photo);
    EXPECT_EQ(PStatus_Text(), "holiday.jpg (MISSING)");
    Select(text);
    EXPECT_EQ(PStatus_Text(), "Text object");
    Begin_Selection_Change(Table());
    Obj_Select_None(Table());
    End_Selection_Change();
    EXPECT_EQ(PStatus_Text(), "");
}
