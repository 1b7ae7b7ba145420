#pragma once
// State variables: the few interface values whose change must reach the rest of the program
// in a fixed order. A setter stores the value and runs its immediate reaction; SV_Finish runs
// one pass over the table that propagates the changes to the dependent entries.

#include <cstdint>
#include <functional>

#include "platform/types.h"

namespace tamrin::ui {

// The table order is the propagation order.
enum a_statevar : uint8_t {
    SV_SOUND_OPTION,
    SV_SCROLL_OPTION,
    SV_ECHO_OPTION,
    SV_HISTORY_OPTION,
    SV_STATUS_OPTION,
    SV_CUTLINES_OPTION,
    SV_TINYCURS_OPTION,
    SV_PHASE,
    SV_TXEDIT_PHASE,
    SV_ZOOM_IX,
    SV_TOOL_SELECTION,
    SV_SYMMETRY_ENABLED,
    SV_STENCIL_ENABLED,
    SV_TOOL_SHOW,
    SV_DOC_CHANGED,
    SV_DOC_OPEN,
    SV_EDIT_FOCUS,
    SV_LANGUAGE,
    SV_NVIEWS,
    SV_TOOL_NET,
    SV_CURR_RING,
    SV_CURR_BAR,
    SV_FILL_KIND,
    SV_ZOOMFACTOR,
    SV_MENUBAR_CONFIG,
    SV_CONFIG_ALL,
    SV_CONFIG_BSIDE,
    SV_CONFIG_LSIDE,
    SV_CONFIG_EDIT,
    SV_EDIT_ORIGIN,
    SV_NAV_REDUCTION,
    SV_NAV_FRAME,
    SV_MENUBAR_CHECKMARKS,
    SV_MENUBAR_TOPLEVEL,
    SV_COUNT
};

// A set of state variables: bit n is variable n.
using a_sv_set = uint64_t;
constexpr a_sv_set SV_Bit(a_statevar s) {
    return a_sv_set{1} << s;
}

enum a_statevar_type : uint8_t { BOOL_SVT, ENUM_SVT, INT16_SVT, CARD16_SVT, POINT_SVT, VIRTUAL_SVT };
enum a_statevar_link : uint8_t { NO_LINK, TOGGLE_LINK, GRID_LINK, SLIDER_LINK, DERIVED_LINK };

// The value a variable had before a setter changed it (only the field of its type is set).
struct a_sv_old {
    bool b = false;
    uint8_t e = 0;
    int16_t i = 0;
    uint16_t c = 0;
    Point p{};
};

// Where each variable's value lives: in its owner's record (gs, the document, the
// preferences). A variable left null is not bound yet; setting it is a programming error.
struct a_sv_refs {
    bool* sound_option = nullptr;
    bool* scroll_option = nullptr;
    bool* echo_option = nullptr;
    bool* history_option = nullptr;
    bool* status_option = nullptr;
    bool* tinycurs_option = nullptr;
    uint8_t* phase = nullptr;
    uint8_t* txedit_phase = nullptr;
    int16_t* zoom_ix = nullptr;        // the value of ZOOM_GRID
    int16_t* tool_selection = nullptr; // the value of TOOL_GRID
    bool* symmetry_enabled = nullptr;  // the value of SYMMETRY_TOGGLE
    bool* stencil_enabled = nullptr;   // the value of STENCIL_TOGGLE
    bool* tool_show = nullptr;
    bool* doc_changed = nullptr;
    bool* doc_open = nullptr;
    Point* edit_focus = nullptr;
    int16_t* language = nullptr;
    uint16_t* nviews = nullptr;
    uint8_t* tool_net = nullptr;
    uint8_t* curr_ring = nullptr;
    uint8_t* curr_bar = nullptr;
    uint8_t* fill_kind = nullptr;
    Point* zoomfactor = nullptr;
};

// The reactions. An empty function is a reaction whose module is not built yet.
struct a_sv_reactions {
    std::function<void(const a_sv_old& old)> delta[SV_COUNT]; // run by a setter on a change
    std::function<void()> action[SV_COUNT];                   // virtual entries, run by the pass
    std::function<bool()> recalc[SV_COUNT];                   // derived entries: TRUE when changed
    std::function<void(a_statevar sx)> toggle_repaint;        // a toggle-linked value changed
    std::function<void()> unit_uptodate;                      // bring the current unit up to date
    std::function<void(uint8_t op)> history_emit;             // record the interaction's undo step
};

// The refs of the variables that live in gs.
a_sv_refs SV_Gs_Refs();

// Fills the table from its fixed description, the value references and the reactions.
void SV_Init(const a_sv_refs& refs, a_sv_reactions reactions);
void SV_Reset();
void SV_Shutdown();

void SV_Set_Bool(a_statevar sx, bool newval);
void SV_Set_Enum(a_statevar sx, uint8_t newval);
void SV_Set_Int(a_statevar sx, int16_t newval);
void SV_Set_Point(a_statevar sx, const Point& newval);
void SV_Set_Virtual(a_statevar sx);

// The propagation pass.
void SV_Finish();

// The bracket around every event handler that can change state.
void SV_Begin_Interaction();
void SV_End_Interaction();

// The undo operation the current interaction will record (0: none).
extern uint8_t pending_op;
void SV_Set_Pending(uint8_t op);

// Queries of the table (tests and diagnostics).
bool SV_Changed(a_statevar sx);
a_sv_set SV_Uses(a_statevar sx);
a_statevar_type SV_Type(a_statevar sx);

} // namespace tamrin::ui
