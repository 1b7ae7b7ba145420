// The art bars on a document: a chosen canvas becomes the unit's, chosen symbols are placed, a
// colour bar recolours the selected symbols, selections from outside are checked, the keys
// move and wrap, and redefining a user colour runs the current bar's own reaction.
#include <algorithm>

#include "content/object_table.h"
#include "content/photo_rec.h"
#include "content/selection.h"
#include "content/text_state.h"
#include "control_fixture.h"
#include "decor/canvas.h"
#include "decor/stamp.h"
#include "disc_document.h"
#include "document/doc.h"
#include "effects/render_cache.h"
#include "history/history_op.h"
#include "ui/art_bar_elements.h"
#include "ui/art_bar_paint.h"
#include "ui/art_bars.h"
#include "ui/art_thumbs.h"
#include "ui/color_palette.h"
#include "ui/object_controls.h"
#include "ui/paint_status.h"

using namespace tamrin;
using namespace tamrin::ui;
using namespace tamrin::content;
using namespace tamrin::document;

namespace {

class Art_Bars : public a_control_world {
  protected:
    void SetUp() override {
        a_control_world::SetUp();
        ASSERT_TRUE(Start_Object_Document());
        Art_Bars_Start();
        Bar_Calc_All_Desc(MakeRect(0, 0, 800, 100));
    }
    void TearDown() override {
        Thumbs_Reset();
        Stop_Object_Document();
        PStatus_Reset();
        a_control_world::TearDown();
    }
    a_oj_master& Table() { return g_doc.up->content->oj; }
    int32_t Kind() const { return g_doc.doc_template.unit(g_doc.upx).kind; }
    int Count(uint8_t op) const { return int(std::count(pending.begin(), pending.end(), op)); }
    int32_t Symbols() {
        int32_t n = 0;
        for (int32_t i = 1; i <= Table().nlist; ++i)
            n += Table().list[i].kind == SYMBOL_BLOCK;
        return n;
    }
};

} // namespace

// catches: a canvas choice that does not reach the unit, names no undo step, keeps the old
// adjustments on the sliders, or runs again when the framed choice is clicked a second time
TEST_F(Art_Bars, choosing_a_canvas_sets_the_units_canvas) {
    ASSERT_GE(g_bars.desc[CANVAS_BAR].last_id, 3);
    gs.curr_bar = CANVAS_BAR;
    gs.slider_vals[CANV_DARKNESS_SLIDER] = 80;
    Bar_JumpToID(3, CANVAS_BAR, a_slider_reset::KEEP);
    art::a_keyset want;
    ASSERT_TRUE(decor::CanvX_To_Key(Kind(), 3, want));
    EXPECT_TRUE(art::Equal_Keys(g_doc.up->content->canv.cv.canvas_key, want));
    EXPECT_EQ(Count(history::OP_CANVAS_SELECT), 1);
    EXPECT_EQ(gs.slider_vals[CANV_DARKNESS_SLIDER], decor::CANV_DARKNESS_DEFAULT);
    Bar_JumpToID(3, CANVAS_BAR, a_slider_reset::KEEP);
    EXPECT_EQ(Count(history::OP_CANVAS_SELECT), 1) << "the same framed canvas again changes nothing";
    // The bar follows the document: another unit state shows its own canvas.
    art::a_keyset second;
    ASSERT_TRUE(decor::CanvX_To_Key(Kind(), 2, second));
    decor::Canvas_Select(g_doc.up->content->canv.cv, second, false);
    Bar_Calc_All_Desc(MakeRect(0, 0, 800, 100));
    EXPECT_EQ(g_bars.selection[CANVAS_BAR], 2);
}

// catches: a symbol bar that places only on the first click (it frames no selection, so every
// click must place), places another symbol than the one clicked, or a symbol colour bar that
// recolours unselected symbols or records no undo step
TEST_F(Art_Bars, symbols_are_placed_and_recoloured) {
    ASSERT_GE(g_bars.desc[SYMBOL_BAR].last_id, 3);
    gs.curr_bar = SYMBOL_BAR;
    Bar_JumpToID(2, SYMBOL_BAR, a_slider_reset::KEEP);
    Bar_JumpToID(2, SYMBOL_BAR, a_slider_reset::KEEP);
    Bar_JumpToID(3, SYMBOL_BAR, a_slider_reset::KEEP);
    ASSERT_EQ(Symbols(), 3);
    art::a_keyset third;
    ASSERT_TRUE(decor::StampID_To_Key(decor::SYMBOL_STAMPSET, 3, third));
    int32_t selected = NULL_OMX;
    ASSERT_TRUE(Is_One_Selected(Table(), selected)) << "the newest symbol is the selection";
    EXPECT_TRUE(art::Equal_Keys(Table().list[selected].ph->spec.source.key, third));

    gs.curr_bar = SYMBOLS_COLORBAR;
    pending.clear();
    Bar_JumpToID(300, SYMBOLS_COLORBAR, a_slider_reset::KEEP);
    const platform::a_pixel24 c = Palette_Color(300);
    EXPECT_EQ(Count(history::OP_SYMBOL_SETCOLOR), 1);
    for (int32_t i = 1; i <= Table().nlist; ++i) {
        if (Table().list[i].kind != SYMBOL_BLOCK) continue;
        const platform::a_win_pixel32 got = Table().list[i].ph->spec.symbol_color;
        const bool recoloured = got.r == c.r && got.g == c.g && got.b == c.b;
        EXPECT_EQ(recoloured, i == selected) << "entry " << i;
    }
    Obj_Select_None(Table());
    pending.clear();
    Bar_JumpToID(301, SYMBOLS_COLORBAR, a_slider_reset::KEEP);
    EXPECT_TRUE(pending.empty()) << "nothing selected: no undo step";
}

// catches: a selection from outside (a project, an old preference) kept although it lies
// outside the bar, a choice beyond the last element not held to it, or Bar_Blast running the
// bar's reaction while a document loads
TEST_F(Art_Bars, selections_from_outside_are_checked) {
    int reactions = 0;
    g_bars.elements[GRADIENT_BAR] = {[] { return int16_t(20); }, nullptr, [&] { ++reactions; }, nullptr};
    Bar_Calc_All_Desc(MakeRect(0, 0, 800, 100));
    gs.curr_bar = GRADIENT_BAR;
    struct {
        int16_t id, want;
    } blasts[] = {{5, 5}, {21, NO_ELEMENT}, {0, NO_ELEMENT}, {-3, NO_ELEMENT}, {20, 20}};
    for (const auto& b : blasts) {
        Bar_Blast(GRADIENT_BAR, b.id);
        EXPECT_EQ(g_bars.selection[GRADIENT_BAR], b.want) << b.id;
    }
    EXPECT_EQ(reactions, 0);
    Bar_JumpToID(400, GRADIENT_BAR, a_slider_reset::KEEP);
    Bar_JumpToID(1, GRADIENT_BAR, a_slider_reset::KEEP);
    EXPECT_EQ(g_bars.selection[GRADIENT_BAR], 1);
    EXPECT_EQ(reactions, 1) << "400 is held to 20, already the selection; 1 is a change";
    g_bars.selection[GRADIENT_BAR] = 300;
    Bar_Calc_All_Desc(MakeRect(0, 0, 800, 100));
    EXPECT_EQ(g_bars.selection[GRADIENT_BAR], NO_ELEMENT) << "geometry recomputed: stale selection dropped";
}

// catches: the Right arrow on the last element not wrapping to the first (or wrapping with the
// ordinary sound), Home and End ignored, or arrows taken by a bar that frames nothing
TEST_F(Art_Bars, keys_move_the_selection_and_wrap) {
    gs.curr_bar = CANVAS_BAR;
    const int16_t last = g_bars.desc[CANVAS_BAR].last_id;
    Bar_Blast(CANVAS_BAR, last);
    platform::a_keystroke k;
    k.virtcode = platform::VKEY_RIGHT;
    ASSERT_TRUE(Bar_Arrow_KeyFilter(k));
    EXPECT_EQ(g_bars.selection[CANVAS_BAR], 1);
    ASSERT_FALSE(Sounds().empty());
    EXPECT_EQ(Sounds().back(), 136);
    ASSERT_TRUE(Bar_Arrow_KeyFilter(k));
    EXPECT_EQ(g_bars.selection[CANVAS_BAR], 2);
    EXPECT_EQ(Sounds().back(), 130);
    k.virtcode = 0;
    k.charcode = '}';
    ASSERT_TRUE(Bar_Arrow_KeyFilter(k));
    EXPECT_EQ(g_bars.selection[CANVAS_BAR], last);
    k.charcode = 'q';
    EXPECT_FALSE(Bar_Arrow_KeyFilter(k));
    gs.curr_bar = SYMBOL_BAR;
    k.charcode = 0;
    k.virtcode = platform::VKEY_LEFT;
    EXPECT_FALSE(Bar_Arrow_KeyFilter(k)) << "the symbol bar frames no selection";
    EXPECT_EQ(Symbols(), 0);
}

// catches: redefining a user colour that always runs the paint colour's reaction (recolouring
// the texts' fill while the outline bar is current) instead of the current bar's own, or a
// cancelled chooser that changes the colour
TEST_F(Art_Bars, redefining_a_user_colour_runs_the_bars_own_reaction) {
    int paint = 0, outline = 0;
    g_bars.elements[PAINT_COLORBAR].select = [&] { ++paint; };
    g_bars.elements[TEXT_OUTL_COLORBAR].select = [&] { ++outline; };
    const platform::a_pixel24 before = Palette_Color(3);
    bool confirm = false;
    g_bars.choose_color = [&](platform::a_pixel24& c, const std::string& prompt) {
        EXPECT_EQ(prompt, "Please choose a color...");
        c = platform::a_pixel24{1, 2, 3};
        return confirm;
    };
    gs.curr_bar = TEXT_OUTL_COLORBAR;
    Bar_Redefine_User_Color(TEXT_OUTL_COLORBAR, 3);
    EXPECT_EQ(Palette_Color(3).r, before.r) << "cancelled";
    EXPECT_EQ(outline, 1);
    confirm = true;
    Bar_Redefine_User_Color(TEXT_OUTL_COLORBAR, 3);
    EXPECT_EQ(Palette_Color(3).b, 3);
    EXPECT_EQ(g_bars.selection[TEXT_OUTL_COLORBAR], 3);
    EXPECT_EQ(outline, 2) << "once per redefinition";
    EXPECT_EQ(paint, 0);
    Bar_Redefine_User_Color(TEXT_OUTL_COLORBAR, 9);
    EXPECT_EQ(outline, 2) << "entry 9 is not a user colour";
}

// catches: tooltips without the element number or colour values, a doubled blank after a text
// that ends in one, or a tooltip for a bar that names nothing
TEST_F(Art_Bars, element_tooltips) {
    const platform::a_pixel24 c = Palette_Color(11);
    EXPECT_EQ(Bar_Tip_String(PAINT_COLORBAR, 11), "Color 11   R " + std::to_string(c.r) + "   G " +
                                                      std::to_string(c.g) + "   B " + std::to_string(c.b));
    EXPECT_EQ(Bar_Tip_String(STAMP_BAR, 4), "Stamp 4");
    EXPECT_EQ(Bar_Tip_String(CANVAS_BAR, 4), "");
    const std::string user = Bar_Tip_String(SYMBOLS_COLORBAR, 2);
    EXPECT_EQ(user.rfind("Custom Color 2   R ", 0), 0u) << user;
    EXPECT_NE(user.find("control click"), std::string::npos) << user;
}

// catches: a symbol whose picture is missing stopping the bar or drawing garbage instead of
// leaving its cell empty
TEST_F(Art_Bars, a_missing_picture_gives_no_thumbnail) {
    EXPECT_EQ(Coverage_Thumb(art::a_keyset{decor::ART_CLASS_SYMBOL, 0, 30000, 0}, 60, 60), nullptr);
    art::a_keyset first;
    ASSERT_TRUE(decor::StampID_To_Key(decor::SYMBOL_STAMPSET, 1, first));
    platform::a_gworld_rec* thumb = Coverage_Thumb(first, 60, 60);
    ASSERT_NE(thumb, nullptr);
    EXPECT_LE(Rect_Width(thumb->pix.bounds), 60);
    EXPECT_LE(Rect_Height(thumb->pix.bounds), 60);
}
