// The phase strip's tabs and presses, and the copies box's digits, steps and keys.
#include "control_fixture.h"
#include "disc_document.h"
#include "document/clone.h"
#include "document/doc.h"
#include "layouts/template_list.h"
#include "ui/copies_box.h"
#include "ui/phase_strip.h"

using namespace tamrin;
using namespace tamrin::document;
using namespace tamrin::layouts;
using namespace tamrin::platform;
using namespace tamrin::ui;

namespace {

class Phase_Strip : public a_control_world {
  protected:
    void SetUp() override {
        a_control_world::SetUp();
        SV_Init(SV_Gs_Refs(), a_sv_reactions{});
        ASSERT_TRUE(Open_Disc_Document());
        ASSERT_GE(g_doc.doc_template.nunits, 2u);
    }
    void TearDown() override {
        Doc_Shutdown();
        a_control_world::TearDown();
    }
    static a_mousestroke Press(int16_t h, int16_t v) {
        a_mousestroke s;
        s.button1 = true;
        s.lmouse = MakePoint(h, v);
        return s;
    }
};

} // namespace

TEST(Phase_Tabs, hit_test) {
    // catches: a tab's rectangle off by one at its edges, or a point between tabs taken
    const Rect total = MakeRect(10, 20, 10 + PHASE_STRIP_WIDTH, 20 + PHASE_STRIP_HEIGHT);
    struct a_case {
        int16_t h, v;
        uint8_t phase;
    } cases[] = {
        {10, 20, PAINT_PHASE},   {96, 46, PAINT_PHASE},    {97, 20, SYMBOL_PHASE},  {10, 47, CANVAS_PHASE},
        {184, 75, TEXT_PHASE},   {271, 20, PREVIEW_PHASE}, {270, 20, GRID_PHASE},   {359, 75, PREVIEW_PHASE},
        {360, 20, NO_PHASE_TAB}, {9, 20, NO_PHASE_TAB},    {100, 76, NO_PHASE_TAB},
    };
    for (const a_case& c : cases)
        EXPECT_EQ(Phase_Calc_Part(MakePoint(c.h, c.v), total), c.phase) << c.h << "," << c.v;
}

TEST_F(Phase_Strip, presses) {
    // catches: a press on the current tab that plays or changes anything, a press outside the
    // tabs without its sound, or leaving the preview on a clone that keeps the clone current
    // (or plays the sound)
    gs.curr_phase = PREVIEW_PHASE;
    Select_Doc_Unit(2);
    ASSERT_TRUE(g_doc.up->clonef);
    Phase_MouseDown(Press(300, 30)); // the preview tab: the current phase
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(gs.curr_phase, PREVIEW_PHASE);
    Phase_MouseDown(Press(40, 10)); // paint, leaving the preview on a clone
    EXPECT_EQ(gs.curr_phase, PAINT_PHASE);
    EXPECT_EQ(g_doc.upx, Find_Clone_Master(2));
    EXPECT_TRUE(Sounds().empty());
    Phase_MouseDown(Press(130, 40)); // photos
    EXPECT_EQ(gs.curr_phase, PHOTO_PHASE);
    EXPECT_EQ(Sounds(), (std::vector<int16_t>{130}));
    Phase_MouseDown(Press(200, 60)); // below the tabs
    EXPECT_EQ(gs.curr_phase, PHOTO_PHASE);
    EXPECT_EQ(Sounds(), (std::vector<int16_t>{130, 136}));
}

TEST_F(Phase_Strip, copies_box) {
    // catches: digits shown for leading zeros, copies outside 0..999, a limit without its
    // sound, or arrow keys that step by the wrong amount or take other keys
    struct a_digits {
        int16_t n;
        int d[3];
    } shown[] = {{7, {-1, -1, 7}}, {40, {-1, 4, 0}}, {100, {1, 0, 0}}, {0, {-1, -1, 0}}, {999, {9, 9, 9}}};
    for (const a_digits& c : shown)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(QC_Digit(c.n, i), c.d[i]) << c.n << " column " << i;
    struct a_step {
        int16_t from;
        int32_t delta;
        int16_t to, sound;
    } steps[] = {{995, 10, 999, 136}, {3, -10, 0, 136}, {5, 100, 105, 130}, {0, -1, 0, 136}};
    for (const a_step& c : steps) {
        g_doc.doc_ncopies = c.from;
        QC_Delta(c.delta);
        EXPECT_EQ(g_doc.doc_ncopies, c.to) << c.from << " + " << c.delta;
        EXPECT_EQ(Sounds().back(), c.sound) << c.from << " + " << c.delta;
    }
    g_doc.doc_ncopies = 20;
    a_keystroke up;
    up.virtcode = VKEY_UP;
    up.mods = SHIFTKEY;
    EXPECT_TRUE(QCombo_KeyFilter(up));
    EXPECT_EQ(g_doc.doc_ncopies, 30);
    a_keystroke down;
    down.virtcode = VKEY_DOWN;
    EXPECT_TRUE(QCombo_KeyFilter(down));
    EXPECT_EQ(g_doc.doc_ncopies, 29);
    a_keystroke left;
    left.virtcode = VKEY_LEFT;
    EXPECT_FALSE(QCombo_KeyFilter(left));
    EXPECT_EQ(g_doc.doc_ncopies, 29);
}
