// Toggles and one-shots: clicks flip and react with their sound and undo operation, dimmed ones
// ignore clicks, state-variable toggles go through their variable.
#include "control_fixture.h"
#include "history/history_op.h"
#include "ui/control_buttons.h"

using namespace tamrin;
using namespace tamrin::ui;

using Control_Buttons = a_control_panel;

// catches: a toggle that flips without its reaction, sound or undo operation, or a dimmed toggle
// that still flips
TEST_F(Control_Buttons, toggle_clicks) {
    int reactions = 0;
    Proc_Bind_Action(PROC_DO_TEXT_GLOW_TOGGLE, [&] { ++reactions; });
    Toggle_Click(TEXT_GLOW_TOGGLE);
    EXPECT_TRUE(gs.toggle_vals[TEXT_GLOW_TOGGLE]);
    EXPECT_EQ(reactions, 1);
    EXPECT_EQ(Sounds().back(), 130);
    EXPECT_EQ(pending, std::vector<uint8_t>{history::OP_TEXT_ADJUST});
    gs.toggle_vals[JOLT_PRINT_TOGGLE] = false; // the black pen toggle is dimmed without printing
    const size_t sounds = Sounds().size();
    Toggle_Click(JOLT_GRAY_TOGGLE);
    EXPECT_FALSE(gs.toggle_vals[JOLT_GRAY_TOGGLE]);
    EXPECT_EQ(Sounds().size(), sounds);
    gs.toggle_vals[JOLT_PRINT_TOGGLE] = true;
    Toggle_Click(JOLT_GRAY_TOGGLE);
    EXPECT_TRUE(gs.toggle_vals[JOLT_GRAY_TOGGLE]);
}

// catches: the symmetry switch flipped behind its state variable's back (no reaction, no repaint)
TEST_F(Control_Buttons, state_variable_toggle_goes_through_its_variable) {
    Place({{TOGGLE_NODE, TEXT_BOLD_TOGGLE}});
    int deltas = 0;
    a_sv_reactions r;
    r.delta[SV_SYMMETRY_ENABLED] = [&](const a_sv_old&) { ++deltas; };
    SV_Control_Reactions(r);
    SV_Init(SV_Gs_Refs(), std::move(r));
    Toggle_Click(SYMMETRY_TOGGLE);
    EXPECT_TRUE(gs.toggle_vals[SYMMETRY_TOGGLE]);
    EXPECT_EQ(deltas, 1);
    EXPECT_TRUE(SV_Changed(SV_SYMMETRY_ENABLED));
}

// catches: a one-shot that runs without its sound and undo operation, one that sounds while the
// interface is driven unseen, or a dimmed one that still runs
TEST_F(Control_Buttons, oneshot_clicks) {
    Place({{ONESHOT_NODE, PAINT_ZAP_BUTTON}, {ONESHOT_NODE, OBJ_DEL_BUTTON}});
    int zaps = 0, deletes = 0;
    Proc_Bind_Action(PROC_PAINT_CLEAR_ALL, [&] { ++zaps; });
    Proc_Bind_Action(PROC_ENUM_OBJ_DEL, [&] { ++deletes; });
    const Rect zap = g_curr[g_oneshots[PAINT_ZAP_BUTTON].nodex].nbounds;
    Press(MakePoint(zap.left + 5, zap.top + 5));
    EXPECT_EQ(zaps, 1);
    EXPECT_EQ(Sounds().back(), 147);
    EXPECT_EQ(pending, std::vector<uint8_t>{history::OP_PAINT_ZAP});
    const size_t sounds = Sounds().size();
    gs.controller = STEALTH;
    Oneshot_Click(PAINT_ZAP_BUTTON);
    EXPECT_EQ(zaps, 2);
    EXPECT_EQ(Sounds().size(), sounds);
    gs.controller = HUMAN;
    Oneshot_Click(OBJ_DEL_BUTTON); // no document, nothing selected: dimmed
    EXPECT_EQ(deletes, 0);
    EXPECT_EQ(OneShot_Get_State(OBJ_DEL_BUTTON), DIM_BUTTON);
}
