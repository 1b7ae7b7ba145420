// Icon grids: cell geometry in each order, on screen and in the source picture, the node's size,
// and clicks (the selected cell, state-variable grids, one-cell grids whose reaction is not
// built yet).
#include "control_fixture.h"
#include "history/history_op.h"
#include "ui/control_grid.h"

using namespace tamrin;
using namespace tamrin::ui;

using Grid_Geometry = a_control_world;
using Grid_Clicks = a_control_panel;

namespace {

// A grid of 3 columns × 2 rows of 10 × 8 cells, 3 apart across and 2 down on screen, 2 in the
// picture, overlapping by 1.
void Shape(a_grid_item& g, a_grid_order order) {
    g.grid_order = order;
    g.grid_ncells = MakePoint(3, 2);
    g.grid_sncells = Point{};
    g.grid_cell = MakePoint(10, 8);
    g.grid_dstdiv = MakePoint(3, 2);
    g.grid_srcdiv = 2;
    g.grid_overlap = 1;
    g.grid_shadow = 0;
    g.embed_flag = false;
}

} // namespace

// catches: cells placed in the wrong order, with the picture's gap on screen, or bottom-up grids
// counted from the top
TEST_F(Grid_Geometry, cells_in_each_order) {
    const struct {
        a_grid_order order;
        bool source;
        int16_t e, left, top;
    } rows[] = {
        {LRTB, false, 0, 0, 0},  {LRTB, false, 4, 12, 9}, {LRTB, false, 2, 24, 0},
        {TBLR, false, 1, 0, 9},  {TBLR, false, 4, 24, 0}, {LRBT, false, 0, 0, 9},
        {LRBT, false, 4, 12, 0}, {LRTB, true, 4, 11, 9},  {TBLR, true, 3, 11, 9},
    };
    for (const auto& r : rows) {
        Shape(g_grid[TEXT_LAYOUT_GRID], r.order);
        const Rect c = Calc_Grid_Cell(r.source, TEXT_LAYOUT_GRID, r.e);
        EXPECT_EQ(c.left, r.left) << int(r.order) << " cell " << r.e << (r.source ? " source" : "");
        EXPECT_EQ(c.top, r.top) << int(r.order) << " cell " << r.e << (r.source ? " source" : "");
        EXPECT_EQ(Rect_Width(c), 10);
        EXPECT_EQ(Rect_Height(c), 8);
    }
}

// catches: the picture's own layout ignored for the source, or captioned cells not sharing one
// cell picture
TEST_F(Grid_Geometry, source_layout_and_shared_caption_cell) {
    a_grid_item& g = g_grid[TEXT_LAYOUT_GRID];
    Shape(g, LRTB);
    g.grid_sncells = MakePoint(6, 1); // the picture holds the six cells in one row
    EXPECT_EQ(Calc_Grid_Cell(true, TEXT_LAYOUT_GRID, 4).left, 44);
    EXPECT_EQ(Calc_Grid_Cell(true, TEXT_LAYOUT_GRID, 4).top, 0);
    EXPECT_EQ(Calc_Grid_Cell(false, TEXT_LAYOUT_GRID, 4).left, 12);
    g.grid_sncells = Point{};
    g.embed_flag = true; // more columns than rows: every cell takes column 0 of the picture
    EXPECT_EQ(Calc_Grid_Cell(true, TEXT_LAYOUT_GRID, 5).left, 0);
    EXPECT_EQ(Calc_Grid_Cell(true, TEXT_LAYOUT_GRID, 5).top, 9);
    EXPECT_EQ(Calc_Grid_Cell(false, TEXT_LAYOUT_GRID, 5).left, 24);
}

// catches: a node sized with the picture's gap where the screen's differs, or the shadow left out
TEST_F(Grid_Geometry, node_size_uses_the_screen_gap) {
    a_grid_item& g = g_grid[TEXT_LAYOUT_GRID];
    Shape(g, LRTB);
    EXPECT_EQ(Grid_Node_Size(g).h, 3 * 10 + 2 * (3 - 1));
    EXPECT_EQ(Grid_Node_Size(g).v, 2 * 8 + 1 * (2 - 1));
    g.grid_shadow = 4;
    EXPECT_EQ(Grid_Node_Size(g).h, 4 + 34);
    const Rect last = Calc_Grid_Cell(false, TEXT_LAYOUT_GRID, 5);
    EXPECT_EQ(last.right, Grid_Node_Size(g).h - g.grid_shadow);
    EXPECT_EQ(last.bottom, Grid_Node_Size(g).v - g.grid_shadow);
}

// catches: a click on the selected cell that reacts, a click elsewhere that does not, or a state
// variable grid that stores the value without its reaction
TEST_F(Grid_Clicks, exclusive_and_state_variable_grids) {
    int reactions = 0, tool_deltas = 0;
    Proc_Bind_Action(PROC_DELTA_HORZ_JUST, [&] { ++reactions; });
    a_sv_reactions r;
    r.delta[SV_TOOL_SELECTION] = [&](const a_sv_old& old) {
        ++tool_deltas;
        EXPECT_EQ(old.i, 0);
    };
    SV_Init(SV_Gs_Refs(), std::move(r));
    Grid_Click(TEXT_HJUST_GRID, 1); // the selected cell
    EXPECT_EQ(reactions, 0);
    EXPECT_EQ(Sounds().back(), 131);
    EXPECT_EQ(pending, std::vector<uint8_t>{history::OP_TEXT_JUST});
    Grid_Click(TEXT_HJUST_GRID, 2);
    EXPECT_EQ(reactions, 1);
    EXPECT_EQ(gs.grid_vals[TEXT_HJUST_GRID], 2);
    Grid_Click(TOOL_GRID, 3);
    EXPECT_EQ(gs.grid_vals[TOOL_GRID], 3);
    EXPECT_EQ(tool_deltas, 1);
    Grid_Click(TOOL_GRID, 16); // no such cell
    EXPECT_EQ(gs.grid_vals[TOOL_GRID], 3);
}

// catches: a press between cells taken as a cell, or a one-cell grid whose reaction is not built
// yet crashing instead of logging its name
TEST_F(Grid_Clicks, presses_and_reactions_not_built_yet) {
    Place({{ICONGRID_NODE, SPRAY_KIND_GRID}, {ICONGRID_NODE, TAG_FONT}});
    const Rect spray = g_curr[g_grid[SPRAY_KIND_GRID].nodex].nbounds;
    Press(MakePoint(spray.left + 5, spray.top + 5));
    EXPECT_EQ(gs.grid_vals[SPRAY_KIND_GRID], 0);
    Press(MakePoint(spray.left + 85, spray.top + 5));
    EXPECT_EQ(gs.grid_vals[SPRAY_KIND_GRID], 1);
    const Rect tag = g_curr[g_grid[TAG_FONT].nodex].nbounds;
    Press(MakePoint(tag.left + 5, tag.top + 5));
    Press(MakePoint(tag.left + 5, tag.top + 5));
    EXPECT_EQ(logged, (std::vector<std::string>{"control procedure Calc_Hilite_Font is not built yet",
                                                "control procedure Bar_Jump_Font is not built yet"}));
    EXPECT_EQ(fails.internal_errors, 0);
}
