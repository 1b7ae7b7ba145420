// The five control tables built from their rows: sizes, the rows against their enumerations,
// every value inside its range from the start on, the defaults of a new project, the artwork
// every row names, and the labels of the undo operations the rows record.
#include <cstring>

#include "art/control_artwork.h"
#include "control_fixture.h"
#include "history/history_op.h"
#include "ui/control_grid.h"

using namespace tamrin;
using namespace tamrin::ui;

using Control_Tables = a_control_world;

// catches: a row missing or added in the data, or rows compiled out of enumeration order
TEST_F(Control_Tables, sizes_and_row_order) {
    EXPECT_EQ(NSLIDERS, 103);
    EXPECT_EQ(NONESHOTS, 85);
    EXPECT_EQ(NTOGGLES, 25);
    EXPECT_EQ(NGRIDS, 40);
    EXPECT_EQ(NCUSTOM, 23);
    EXPECT_STREQ(SLIDER_ROWS[TEXT_SIZE_SLIDER].name, "TEXT_SIZE_SLIDER");
    EXPECT_STREQ(SLIDER_ROWS[JOLT_DENSITY_SLIDER].name, "JOLT_DENSITY_SLIDER");
    EXPECT_STREQ(ONESHOT_ROWS[PLAYBACK_BUTTON].name, "PLAYBACK_BUTTON");
    EXPECT_STREQ(TOGGLE_ROWS[JOLT_VERIFY_TOGGLE].name, "JOLT_VERIFY_TOGGLE");
    EXPECT_STREQ(GRID_ROWS[RULERS_UNITS_GRID].name, "RULERS_UNITS_GRID");
    EXPECT_STREQ(CUSTOM_ROWS[CUSTOM_QCOMBO].name, "CUSTOM_QCOMBO");
}

// catches: values that start at zero outside their ranges (e.g. opacity 0 in 6..100) before the
// first project, or a grid value outside its cells
TEST_F(Control_Tables, every_value_is_a_default_from_start_on) {
    for (int i = 1; i < NSLIDERS; ++i) {
        EXPECT_GE(gs.slider_vals[i], g_sliders[i].minval) << SLIDER_ROWS[i].name;
        EXPECT_LE(gs.slider_vals[i], g_sliders[i].maxval) << SLIDER_ROWS[i].name;
        EXPECT_EQ(gs.slider_vals[i], g_sliders[i].defaultval) << SLIDER_ROWS[i].name;
        EXPECT_GT(g_sliders[i].small_step, 0) << SLIDER_ROWS[i].name;
    }
    for (int g = 0; g < NGRIDS; ++g) {
        EXPECT_GE(gs.grid_vals[g], 0) << GRID_ROWS[g].name;
        EXPECT_LT(gs.grid_vals[g], Grid_Cell_Count(static_cast<a_grid_enum>(g))) << GRID_ROWS[g].name;
    }
    EXPECT_TRUE(gs.toggle_vals[CUTLINES_TOGGLE]); // from the preference
    EXPECT_FALSE(gs.toggle_vals[RULERS_TOGGLE]);
}

// catches: a new project that keeps the last project's values, resets the values that must
// survive it (INIT_NEVER, INIT_BOOT), or ignores the preferences
TEST_F(Control_Tables, defaults_after_a_new_project) {
    for (int i = 1; i < NSLIDERS; ++i)
        gs.slider_vals[i] = g_sliders[i].maxval;
    for (int g = 0; g < NGRIDS; ++g)
        gs.grid_vals[g] = static_cast<int16_t>(Grid_Cell_Count(static_cast<a_grid_enum>(g)) - 1);
    for (bool& t : gs.toggle_vals)
        t = !t;
    rulers = true;
    Init_SV();
    const struct {
        a_slider_enum x;
        int16_t want;
    } sliders[] = {{CANV_DARKNESS_SLIDER, 50}, {PAINT_OPACITY_SLIDER, 100}, {STAMP_SIZE_SLIDER, 10},
                   {GRAD_TWIST_SLIDER, 800},   {PHOTO_SIZE_SLIDER, 1000},   {PHOTO_EDGE_SCALLOP_SLIDER, 60},
                   {TEXT_SIZE_SLIDER, 14},     {TEXT_RADIUS_SLIDER, 95},    {GRIDLINES_OPACITY_SLIDER, 30},
                   {PRINT_INNERD_SLIDER, 410}, {TEXTR_SIZE_SLIDER, 100},    {JOLT_DENSITY_SLIDER, 4}};
    for (const auto& s : sliders)
        EXPECT_EQ(gs.slider_vals[s.x], s.want) << SLIDER_ROWS[s.x].name;
    const struct {
        a_grid_enum g;
        int16_t want;
    } grids[] = {{TEXT_HJUST_GRID, 1}, {PACK_KIND_GRID, 1}, {GRAD_KIND_GRID, 1},   {ERASER_GRID, 8},
                 {SPRAY_KIND_GRID, 2}, {TOOL_GRID, 0},      {RULERS_UNITS_GRID, 2}};
    for (const auto& g : grids)
        EXPECT_EQ(gs.grid_vals[g.g], g.want) << GRID_ROWS[g.g].name;
    EXPECT_EQ(gs.grid_vals[PROJ_AGE_GRID], 2);  // INIT_NEVER: kept
    EXPECT_EQ(gs.grid_vals[PROJ_SORT_GRID], 1); // INIT_BOOT: kept (it was 1, the last cell)
    EXPECT_TRUE(gs.toggle_vals[PHOTO_CONSTRAIN_TOGGLE]);
    EXPECT_TRUE(gs.toggle_vals[JOLT_BURN_TOGGLE]);
    EXPECT_FALSE(gs.toggle_vals[TEXT_BOLD_TOGGLE]);
    EXPECT_TRUE(gs.toggle_vals[CUTLINES_TOGGLE]);
    EXPECT_TRUE(gs.toggle_vals[RULERS_TOGGLE]); // the preference changed since start
    Init_Grid_Values(INIT_BOOT);
    EXPECT_EQ(gs.grid_vals[PROJ_SORT_GRID], 1);
    EXPECT_EQ(gs.grid_vals[PROJ_AGE_GRID], 2);
}

// catches: artwork that names cells outside the picture block drawn for it, or a node size that
// disagrees with the cells (the grid widening using the source gap instead of the screen's)
TEST_F(Control_Tables, grid_artwork_covers_every_cell) {
    for (int gi = 0; gi < NGRIDS; ++gi) {
        const auto g = static_cast<a_grid_enum>(gi);
        const art::a_control_art& a = art::Control_Art(GRID_ROWS[g].art);
        const a_grid_item& item = g_grid[g];
        const Rect block = MakeRect(0, 0, a.cols * (a.cell_w + a.gap), a.rows * (a.cell_h + a.gap));
        for (int16_t e = 0; e < Grid_Cell_Count(g); ++e) {
            const Rect src = Calc_Grid_Cell(true, g, e);
            EXPECT_TRUE(src.left >= block.left && src.right <= block.right && src.top >= block.top &&
                        src.bottom <= block.bottom)
                << GRID_ROWS[g].name << " cell " << e;
            const Rect dst = Calc_Grid_Cell(false, g, e);
            EXPECT_LE(dst.right, Rect_Width(item.src_rect)) << GRID_ROWS[g].name;
            EXPECT_LE(dst.bottom, Rect_Height(item.src_rect)) << GRID_ROWS[g].name;
        }
        const art::a_artwork_picture* pic = nullptr;
        for (const auto& p : art::ARTWORK_PICTURES)
            if (p.number == a.picture) pic = &p;
        ASSERT_NE(pic, nullptr) << GRID_ROWS[g].name;
        EXPECT_LE(a.left + a.verh * (a.looks - 1) + block.right, pic->width) << GRID_ROWS[g].name;
        EXPECT_LE(a.top + a.verv * (a.looks - 1) + block.bottom, pic->height) << GRID_ROWS[g].name;
    }
}

// catches: a one-shot with an action but no face, or a face for a row that has none
TEST_F(Control_Tables, buttons_with_an_action_have_artwork) {
    for (int o = 0; o < NONESHOTS; ++o) {
        const a_oneshot_row& r = ONESHOT_ROWS[o];
        EXPECT_EQ(r.action != PROC_NONE, r.art != art::ART_CTL_NONE || r.draw != PROC_NONE) << r.name;
        if (r.art != art::ART_CTL_NONE) EXPECT_GT(Rect_Width(g_oneshots[o].src_rect), 0) << r.name;
    }
}

// catches: the texts and undo operations the rows were corrected to: the redo button's tooltip,
// the quarter turns of the canvas, the seventh gradient kind, the symmetry and stencil switches
TEST_F(Control_Tables, corrected_rows) {
    std::string text;
    Get_DLOG_String(text, g_oneshots[REDO_BUTTON].stringx);
    EXPECT_EQ(text, "Redo");
    EXPECT_EQ(g_oneshots[CANV_ROTATECW_BUTTON].history_op, history::OP_CANVAS_ROTATE);
    EXPECT_EQ(g_oneshots[CANV_ROTATECCW_BUTTON].history_op, history::OP_CANVAS_ROTATE);
    EXPECT_EQ(Proc_Text(g_grid[GRAD_KIND_GRID].string_calc, 0), "Linear");
    EXPECT_EQ(Proc_Text(g_grid[GRAD_KIND_GRID].string_calc, 6), "Diamond");
    EXPECT_TRUE(g_toggles[SYMMETRY_TOGGLE].toggle_is_statevar);
    EXPECT_EQ(g_toggles[STENCIL_TOGGLE].toggle_statevarx, SV_STENCIL_ENABLED);
}

// catches: an undo operation without its label in the history list
TEST_F(Control_Tables, every_history_operation_has_a_label) {
    for (int op = 1; op < history::NHISTORY_OPS; ++op) {
        std::string label;
        Get_Translated_String(label, history::HISTORY_LABEL_LIST,
                              history::History_Op_Label_Entry(uint8_t(op)));
        EXPECT_FALSE(label.empty()) << "operation " << op;
    }
    EXPECT_EQ(history::History_Op_Label_Entry(history::OP_NOP), 0);
    EXPECT_EQ(history::History_Op_Label_Entry(200), 0);
}
