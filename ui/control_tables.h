#pragma once
// Building the control tables at start, and the defaults of the control values.
//
// Start-up order (app/): after the string lists, the art database and gs:
//   Intf_Init(inputs);   // fills the five tables; every value takes its default at once
//   Bind_Control_Procs(...); Node_Init(backend, &Control_Items());
// and for every new or opened project Init_SV().

#include <cstdint>
#include <functional>

#include "ui/control_rows.h"

namespace tamrin::ui {

// What the paint tools are, for the opacity slider's preview box.
enum a_echo_tool : uint8_t { ECHO_TOOL_OTHER, ECHO_TOOL_LINE, ECHO_TOOL_BRUSH, ECHO_TOOL_TEXT };

struct a_control_inputs {
    // Records the undo operation of the current interaction (History_Set_Pending). Empty: the
    // operation goes straight to the state variables' pending_op.
    std::function<void(uint8_t op)> set_pending;
    // The preferences that give CUTLINES_TOGGLE and RULERS_TOGGLE their defaults (null: FALSE).
    const bool* cutlines_option = nullptr;
    const bool* ruler_option = nullptr;
    // The language offset of localised artwork (null: English).
    const int16_t* language_offset = nullptr;
    // Init_SV resets the selections of the art bars through this (empty: nothing).
    std::function<void()> reset_bar_selections;
    // The kind of the tool in effect (empty: another tool).
    std::function<a_echo_tool()> echo_tool;
};

// Fills the tables from their rows, widens every grid's artwork to the whole grid, and gives
// every slider, toggle and grid its default, so that no value lies outside its range from the
// start on. Then the INIT_BOOT grids as Init_Grid_Values(INIT_BOOT).
void Intf_Init(const a_control_inputs& inputs);
// Back to empty tables and values (tests); Shutdown does the same.
void Intf_Reset();
void Intf_Shutdown();

// Every grid whose when_init is `when` takes its default.
void Init_Grid_Values(a_when_init when);
// The defaults of a new or opened project: INIT_NEWDOC sliders, toggles (CUTLINES_TOGGLE and
// RULERS_TOGGLE from the preferences) and grids; the art bars' selections are reset. Values are
// stored directly: no reaction runs and no undo operation is recorded.
void Init_SV();

// The undo operation of the current interaction, through the installed setter.
void History_Set_Pending(uint8_t op);
// The language offset for localised artwork (0 without one).
int16_t Control_Language();
// The kind of the tool in effect.
a_echo_tool Control_Echo_Tool();

} // namespace tamrin::ui
