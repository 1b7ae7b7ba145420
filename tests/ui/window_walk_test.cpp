// A walk over every reachable configuration of the main window: phase, tool, ring, fill,
// selection mix, phase grids, layout kind, unit kind and template flags. Each must give at
// most 49 nodes and 20 distinct pictures, and the same node list when described twice.
#include <set>

#include "control_fixture.h"
#include "disc_document.h"
#include "document/doc.h"
#include "layouts/template_list.h"
#include "ui/tools.h"
#include "ui/window_config.h"

using namespace tamrin;
using namespace tamrin::content;
using namespace tamrin::layouts;
using namespace tamrin::ui;

namespace {

constexpr int MAX_PICTURES = 20;

class Window_Walk : public a_control_world {
  protected:
    a_recording_backend backend;
    int configs = 0;
    int max_nodes = 0, max_pictures = 0;

    void SetUp() override {
        a_control_world::SetUp();
        Node_Init(&backend, &Control_Items());
        // A document on a disc layout, with every optional part of the document area on.
        ASSERT_TRUE(Open_Disc_Document());
        gs.nviews = 1;
        gs.pref.history_option = true;
        gs.toggle_vals[RULERS_TOGGLE] = true;
    }
    void TearDown() override {
        document::Doc_Shutdown();
        a_control_world::TearDown();
    }

    static int Pictures() {
        std::set<int16_t> pictures;
        for (uint16_t i = 1; i <= MAXNODES && g_curr[i].kind != UNUSED_NODE; ++i)
            if (const a_basic_item* item = Item_Of(g_curr[i].kind, g_curr[i].item_ix);
                item && item->src_pixtx)
                pictures.insert(item->src_pixtx);
        return static_cast<int>(pictures.size());
    }

    static int Nodes() {
        int n = 0;
        while (n < MAXNODES && g_curr[n + 1].kind != UNUSED_NODE)
            ++n;
        return n;
    }

    // Every node lies inside its parent's bounds (controls never spill out of their panel).
    static bool Inside_Parents(std::string& bad) {
        for (uint16_t i = 1; i <= MAXNODES && g_curr[i].kind != UNUSED_NODE; ++i)
            for (uint16_t p = 1; p <= MAXNODES && g_curr[p].kind != UNUSED_NODE; ++p) {
                if (g_curr[p].loc != Loc_Parent(g_curr[i].loc) || g_curr[p].kind == WINDOW_NODE) continue;
                Rect both;
                SectRect(g_curr[i].nbounds, g_curr[p].nbounds, both);
                if (!EqualRect(both, g_curr[i].nbounds) && !EmptyRect(g_curr[i].nbounds)) {
                    bad = a_recording_backend::Hex(g_curr[i].loc) + " " + Rect_Str(g_curr[i].nbounds);
                    return false;
                }
            }
        return true;
    }

    void Check(const a_panel_state& s, const char* what) {
        Config_All_For(s);
        std::vector<a_node_rec> first(g_curr + 1, g_curr + MAXNODES + 1);
        Config_All_For(s);
        ++configs;
        max_nodes = std::max(max_nodes, Nodes());
        max_pictures = std::max(max_pictures, Pictures());
        backend.log.clear();
        ASSERT_EQ(fails.internal_errors, 0) << what << " phase " << int(s.phase);
        ASSERT_LE(Nodes(), MAXNODES - 1) << what << " phase " << int(s.phase);
        ASSERT_LE(Pictures(), MAX_PICTURES) << what << " phase " << int(s.phase);
        std::string bad;
        ASSERT_TRUE(Inside_Parents(bad)) << what << " phase " << int(s.phase) << ": " << bad;
        for (int i = 0; i < MAXNODES; ++i) {
            const a_node_rec& a = first[i];
            const a_node_rec& b = g_curr[i + 1];
            ASSERT_TRUE(a.loc == b.loc && a.kind == b.kind && a.item_ix == b.item_ix &&
                        EqualRect(a.nbounds, b.nbounds))
                << what << " phase " << int(s.phase) << " entry " << i + 1;
        }
    }

    // Every value of the controls that choose rows, for one state.
    void Walk_Controls(a_panel_state s, const char* what) {
        for (bool constrain : {false, true})
            for (bool jolt_print : {false, true}) {
                gs.toggle_vals[PHOTO_CONSTRAIN_TOGGLE] = constrain;
                gs.toggle_vals[JOLT_PRINT_TOGGLE] = jolt_print;
                Check(s, what);
            }
    }
};

a_panel_state Base(uint8_t phase) {
    a_panel_state s;
    s.phase = phase;
    s.has_doc = true;
    s.history_option = s.status_option = s.rulers = true;
    const a_tool_in_effect t = Calc_Tool_In_Effect(phase, 0);
    s.tool = t.tool;
    s.ring = t.ring;
    s.unit_kind = UNIT_CD;
    return s;
}

} // namespace

TEST_F(Window_Walk, every_configuration) {
    // catches: a configuration with more than 49 nodes or 20 pictures (fatal at run time), an
    // internal error for a reachable state, a description that differs when repeated, or a
    // control that spills out of its panel
    const uint8_t bars[] = {LAYER_BAR, PAINT_COLORBAR, TEXT_OUTL_COLORBAR, CANVAS_BAR};
    for (uint8_t bar : bars) {
        // Paint: every tool, fill and the grids that choose rows.
        for (uint8_t tool = 0; tool < NPALETTE_TOOLS; ++tool)
            for (uint8_t fill : {NULL_FILL, COLOR_FILL, PATTERN_FILL, GRADIENT_FILL, STAMP_FILL, BORDER_FILL})
                for (int16_t grad : {0, 3, 4, 6})
                    for (int16_t shape : {0, 9}) {
                        a_panel_state s = Base(PAINT_PHASE);
                        s.tool = tool;
                        s.ring = Tool_Ring(tool);
                        s.fill = fill;
                        s.bar = bar;
                        gs.grid_vals[GRAD_KIND_GRID] = grad;
                        gs.grid_vals[ERASER_GRID] = shape;
                        gs.grid_vals[MARQ_KIND_GRID] = shape ? 2 : 0;
                        Check(s, "paint");
                    }
        // The object phases by selection mix and phase grids.
        for (uint8_t mix = ZERO_PURE; mix <= MOTLEY; ++mix) {
            for (uint8_t phase : {SYMBOL_PHASE, PHOTO_PHASE, TEXT_PHASE, COLLAGE_PHASE})
                for (int16_t g = 0; g < 10; ++g)
                    for (int16_t sub = 0; sub < 4; ++sub) {
                        a_panel_state s = Base(phase);
                        s.mix = a_selection_mix(mix);
                        s.bar = bar;
                        s.text_layout = g;
                        s.text_phase = s.photo_phase = sub;
                        s.edge_kind = uint8_t(g % 4);
                        s.photo_missing = g % 2;
                        s.txedit = g == 9 ? TXEDIT_EDIT : TXEDIT_MOVE;
                        s.pack_kind = int16_t(g % 5);
                        s.slot_sizable = sub % 2;
                        s.slot_selected = sub >= 2;
                        Walk_Controls(s, "objects");
                    }
        }
        // Canvas by unit kind, grid lines and the preview by layout kind.
        for (int32_t kind : {UNIT_CD, UNIT_RECT, UNIT_MINICD_RING, UNIT_JEWEL_LID1}) {
            a_panel_state s = Base(CANVAS_PHASE);
            s.unit_kind = kind;
            s.bar = bar;
            Check(s, "canvas");
        }
        const struct {
            uint32_t tflags;
            a_direct_print_kind direct;
        } layouts_[] = {
            {0, NOT_DIRECT},
            {1u << IS_CDPRINTER, CD_DIRECT},
            {1u << IS_CDPRINTER, HOCKEY_DIRECT},
            {1u << IS_CDPRINTER, RECT_DIRECT},
            {(1u << IS_CDPRINTER) | (1u << IS_ORVO_VESTA), CD_DIRECT},
            {(1u << IS_CDPRINTER) | (1u << IS_QUILLON_JOLT), CD_DIRECT},
            {1u << IS_LIGHTSCRIBE, NOT_DIRECT},
        };
        for (const auto& l : layouts_)
            for (uint8_t phase : {PREVIEW_PHASE, GRID_PHASE})
                for (bool small : {false, true}) {
                    a_panel_state s = Base(phase);
                    s.tflags = l.tflags;
                    s.direct = l.direct;
                    s.small_paper = small;
                    s.bar = bar;
                    Walk_Controls(s, "preview and grid");
                }
    }
    // The project screen, the layout picker and the hidden interface.
    for (int16_t age = 0; age < 3; ++age) {
        gs.grid_vals[PROJ_AGE_GRID] = age;
        a_panel_state s;
        s.phase = NODOC_PHASE;
        Check(s, "project screen");
    }
    for (int16_t width : {350, 450}) {
        a_panel_state s;
        s.phase = PAPER_PHASE;
        s.panel_width = width;
        Check(s, "layout picker");
    }
    a_panel_state hidden = Base(PAINT_PHASE);
    hidden.tool_show = false;
    Check(hidden, "hidden");
    EXPECT_GT(configs, 3000);
    std::printf("%d configurations, at most %d nodes and %d pictures\n", configs, max_nodes, max_pictures);
}
