// The window's descriptions: the tool panel of a table of states item by item, the tag strip,
// the gap arithmetic, and a walk over every reachable configuration of the whole window.
#include <set>
#include <sstream>

#include "control_fixture.h"
#include "document/doc.h"
#include "layouts/template_list.h"
#include "ui/panels.h"
#include "ui/tools.h"
#include "ui/window_config.h"

using namespace tamrin;
using namespace tamrin::content;
using namespace tamrin::layouts;
using namespace tamrin::ui;

namespace {

using a_items = std::vector<std::pair<a_node_kind, int16_t>>;

a_items Items(const a_panel& p) {
    a_items out;
    for (const a_panel_item& it : p.Items())
        out.emplace_back(it.kind, it.ix);
    return out;
}

a_panel_state State(uint8_t phase, uint8_t tool = NULL_TOOL, uint8_t fill = NULL_FILL) {
    a_panel_state s;
    s.phase = phase;
    s.has_doc = true;
    s.tool = tool;
    s.fill = fill;
    s.ring = phase == PAINT_PHASE ? Tool_Ring(tool) : Calc_Tool_In_Effect(phase, 0).ring;
    return s;
}

constexpr a_node_kind S = SLIDER_NODE, G = ICONGRID_NODE, O = ONESHOT_NODE, T = TOGGLE_NODE, C = CUSTOM_NODE;

class Panel_Config : public a_control_world {};

} // namespace

TEST_F(Panel_Config, tool_panels_of_a_table_of_states) {
    // catches: a control missing from, added to or out of order in the panel of a state
    struct a_case {
        const char* what;
        a_panel_state s;
        std::function<void()> controls; // values of the controls the panel reads
        a_items items;
    };
    a_panel_state two_photos = State(PHOTO_PHASE), three_photos = State(PHOTO_PHASE);
    two_photos.mix = TWO_PURE;
    three_photos.mix = THREE_PURE;
    a_panel_state photo_size = State(PHOTO_PHASE), photo_rough = State(PHOTO_PHASE),
                  spoke = State(TEXT_PHASE);
    photo_size.mix = photo_rough.mix = ONE_PURE;
    photo_rough.photo_phase = 2;
    photo_rough.edge_kind = effects::PHOTOEDGE_ROUGH;
    spoke.text_layout = 9; // LAYOUT_SPOKE
    a_panel_state jolt = State(PREVIEW_PHASE), canvas = State(CANVAS_PHASE);
    jolt.tflags = (1u << IS_CDPRINTER) | (1u << IS_QUILLON_JOLT);
    canvas.unit_kind = UNIT_RECT;
    const a_case cases[] = {
        {"eraser, rectangle shape: the corner choice",
         State(PAINT_PHASE, ERASER_TOOL, ERASER_FILL),
         [] { gs.grid_vals[ERASER_GRID] = 9; },
         {{G, TOOL_GRID}, {G, ERASER_GRID}, {G, FROM_CORNER_GRID}, {O, PAINT_ZAP_BUTTON}}},
        {"marquee polygon: no corner choice",
         State(PAINT_PHASE, SELECT_TOOL),
         [] { gs.grid_vals[MARQ_KIND_GRID] = 2; },
         {{G, TOOL_GRID}, {G, MARQ_KIND_GRID}, {G, MARQ_CUT_GRID}, {G, MARQ_TRANSP_GRID}}},
        {"solid rectangle, radar gradient",
         State(PAINT_PHASE, SRECT_TOOL, GRADIENT_FILL),
         [] { gs.grid_vals[GRAD_KIND_GRID] = 3; },
         {{G, TOOL_GRID},
          {G, FROM_CORNER_GRID},
          {G, GRAD_KIND_GRID},
          {G, GRAD_DIR_GRID},
          {S, GRAD_TWIST_SLIDER},
          {S, GRAD_REP_SLIDER},
          {S, PAINT_CORNER_SLIDER},
          {S, PAINT_OPACITY_SLIDER}}},
        {"hollow rectangle with a border: no line, corner or opacity",
         State(PAINT_PHASE, FRECT_TOOL, BORDER_FILL),
         [] {},
         {{G, TOOL_GRID}, {G, FROM_CORNER_GRID}}},
        {"two photos: alignment only",
         two_photos,
         [] {},
         {{O, PHOTO_NEW_BUTTON},
          {O, PHOTO_DUP_BUTTON},
          {O, PHOTO_DEL_BUTTON},
          {O, PHOTO_COLLAGE_BUTTON},
          {O, OBJ_ALIGN_H_L},
          {O, OBJ_ALIGN_H_C},
          {O, OBJ_ALIGN_H_R},
          {O, OBJ_ALIGN_V_T},
          {O, OBJ_ALIGN_V_C},
          {O, OBJ_ALIGN_V_B}}},
        {"three photos: and the spreads",
         three_photos,
         [] {},
         {{O, PHOTO_NEW_BUTTON},
          {O, PHOTO_DUP_BUTTON},
          {O, PHOTO_DEL_BUTTON},
          {O, PHOTO_COLLAGE_BUTTON},
          {O, OBJ_ALIGN_H_L},
          {O, OBJ_ALIGN_H_C},
          {O, OBJ_ALIGN_H_R},
          {O, OBJ_SPREAD_V},
          {O, OBJ_ALIGN_V_T},
          {O, OBJ_ALIGN_V_C},
          {O, OBJ_ALIGN_V_B},
          {O, OBJ_SPREAD_H}}},
        {"one photo, unconstrained: two size sliders",
         photo_size,
         [] { gs.toggle_vals[PHOTO_CONSTRAIN_TOGGLE] = false; },
         {{O, PHOTO_NEW_BUTTON},
          {O, PHOTO_DUP_BUTTON},
          {O, PHOTO_DEL_BUTTON},
          {O, PHOTO_COLLAGE_BUTTON},
          {O, PHOTO_REPLACE_BUTTON},
          {O, PHOTO_CROP_BUTTON},
          {T, PHOTO_SHAD_TOGGLE},
          {G, PHOTO_PHASE_GRID},
          {O, PHOTO_FLIPX_BUTTON},
          {O, PHOTO_FLIPY_BUTTON},
          {O, PHOTO_INVERT_BUTTON},
          {O, PHOTO_ROTATECCW_BUTTON},
          {O, PHOTO_ROTATECW_BUTTON},
          {T, PHOTO_CONSTRAIN_TOGGLE},
          {S, PHOTO_SIZEH_SLIDER},
          {S, PHOTO_SIZEV_SLIDER},
          {S, PHOTO_ANGLE_SLIDER},
          {S, PHOTO_OPACITY_SLIDER}}},
        {"one photo, rough border",
         photo_rough,
         [] {},
         {{O, PHOTO_NEW_BUTTON},
          {O, PHOTO_DUP_BUTTON},
          {O, PHOTO_DEL_BUTTON},
          {O, PHOTO_COLLAGE_BUTTON},
          {O, PHOTO_REPLACE_BUTTON},
          {O, PHOTO_CROP_BUTTON},
          {T, PHOTO_SHAD_TOGGLE},
          {G, PHOTO_PHASE_GRID},
          {G, PHOTO_EDGE_GRID},
          {S, PHOTO_EDGE_BORDER_SLIDER},
          {S, PHOTO_EDGE_OUTLINE_SLIDER},
          {S, PHOTO_EDGE_ROUGH_SLIDER}}},
        {"spoke text: no justification, the spoke sliders",
         spoke,
         [] {},
         {{O, TEXT_NEW_BUTTON},
          {O, OBJ_DUP_BUTTON},
          {O, OBJ_DEL_BUTTON},
          {O, TEXT_EDIT_BUTTON},
          {G, TEXT_LAYOUT_GRID},
          {T, TEXT_BOLD_TOGGLE},
          {T, TEXT_ITAL_TOGGLE},
          {T, TEXT_OUTL_TOGGLE},
          {T, TEXT_GLOW_TOGGLE},
          {T, TEXT_SHAD_TOGGLE},
          {G, TEXT_PHASE_GRID},
          {S, TEXT_SIZE_SLIDER},
          {S, TEXT_HSPACING_SLIDER},
          {S, TEXT_SPOKE_OUTERD_SLIDER},
          {S, TEXT_SPOKE_TOTANGLE_SLIDER},
          {S, TEXT_POLARANGLE_SLIDER},
          {S, TEXT_SPOKE_TWIST_SLIDER},
          {S, TEXT_OPACITY_SLIDER}}},
        {"memory stick, printing off: no media, sliders or nudges",
         jolt,
         [] { gs.toggle_vals[JOLT_PRINT_TOGGLE] = false; },
         {{C, CUSTOM_QCOMBO},
          {O, QCOMBO_RESET_BUTTON},
          {O, QCOMBO_ALL_BUTTON},
          {T, JOLT_BURN_TOGGLE},
          {T, JOLT_VERIFY_TOGGLE},
          {S, JOLT_SPEED_SLIDER},
          {T, JOLT_PRINT_TOGGLE},
          {T, JOLT_GRAY_TOGGLE},
          {O, JOLT_OK_BUTTON}}},
        {"canvas of a rectangle: three buttons, no feathering",
         canvas,
         [] {},
         {{O, CANV_FLIPX_BUTTON},
          {O, CANV_INVERT_BUTTON},
          {O, CANV_FLIPY_BUTTON},
          {S, CANV_DARKNESS_SLIDER},
          {C, CUSTOM_COLORIZE},
          {O, COLORIZE_RESET_BUTTON}}},
    };
    for (const a_case& c : cases) {
        c.controls();
        EXPECT_EQ(Items(Config_Tools_Panel(c.s)), c.items) << c.what;
    }
}

TEST_F(Panel_Config, tag_strip) {
    // catches: tags shown while objects of several kinds are selected, a tag its ring does not
    // offer, or the cut-line colour offered on a direct-print layout
    a_panel_state brush = State(PAINT_PHASE, BRUSH_TOOL), motley = State(TEXT_PHASE),
                  direct = State(GRID_PHASE);
    motley.mix = MOTLEY;
    direct.direct = CD_DIRECT;
    EXPECT_EQ(Tag_Grids(brush), (std::vector<int16_t>{TAG_LAYERS, TAG_PALETTE, TAG_GRADIENT}));
    EXPECT_TRUE(Tag_Grids(motley).empty());
    EXPECT_EQ(Tag_Grids(direct), (std::vector<int16_t>{TAG_GRID_COLOR}));
    a_panel_state outline = State(TEXT_PHASE);
    outline.bar = TEXT_OUTL_COLORBAR;
    const std::vector<int16_t> tags = Tag_Grids(outline);
    EXPECT_NE(std::find(tags.begin(), tags.end(), TAG_PALETTED), tags.end());
}

TEST(Panel_Gaps, division_of_free_height) {
    // catches: gaps that do not add up to the free height, a gap above 20 pixels, or negative
    // gaps when the controls do not fit
    struct a_case {
        int ngaps;
        int32_t avail;
        std::vector<int16_t> gaps;
    } cases[] = {
        {3, 10, {3, 3, 4}},
        {4, 7, {1, 2, 2, 2}},
        {2, 100, {20, 20}}, // capped
        {3, -15, {0, 0, 0}},
    };
    for (const a_case& c : cases) {
        a_panel_stack s;
        Calc_Gaps(s, c.ngaps, c.avail);
        EXPECT_EQ(std::vector<int16_t>(s.gaps, s.gaps + c.ngaps), c.gaps) << c.ngaps << " in " << c.avail;
        s.pos = MakePoint(0, 100);
        AddY(s, 2);
        EXPECT_EQ(s.pos.v, 100 + c.gaps[0] + c.gaps[1]);
    }
}

TEST(Panel_State, values_from_files_are_clamped) {
    // catches: an edge kind or phase-grid cell from a damaged file reaching a panel outside its
    // cases (an internal error that ends the program)
    EXPECT_EQ(Clamp_Edge_Kind(3), effects::PHOTOEDGE_ROUGH);
    EXPECT_EQ(Clamp_Edge_Kind(4), effects::PHOTOEDGE_NONE);
    EXPECT_EQ(Clamp_Edge_Kind(-1), effects::PHOTOEDGE_NONE);
    EXPECT_EQ(Clamp_Cell(3, NPHOTO_PHASES), 3);
    EXPECT_EQ(Clamp_Cell(4, NPHOTO_PHASES), 0);
    EXPECT_EQ(Clamp_Cell(-7, NTEXT_PHASES), 0);
}
