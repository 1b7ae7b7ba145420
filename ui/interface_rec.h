#pragma once
// The interface record `gs`: the interface state every panel reads. Fields are added by the
// modules that own them; this holds what the event road itself needs.

#include <cstdint>

#include "platform/types.h"
#include "ui/control_enums.h"

namespace tamrin::ui {

enum a_phase : uint8_t {
    PREVIEW_PHASE = 0,
    PAINT_PHASE,
    CANVAS_PHASE,
    SYMBOL_PHASE,
    PHOTO_PHASE,
    GRID_PHASE,
    TEXT_PHASE,
    COLLAGE_PHASE,
    PAPER_PHASE,
    NODOC_PHASE,
    NULL_PHASE
};

enum a_txedit_phase : uint8_t { TXEDIT_MOVE = 0, TXEDIT_EDIT };

// Who drives the interface; sounds and non-fatal alerts only while a person does.
enum a_controller : uint8_t { HUMAN = 0, STEALTH, SCRIPT };

struct a_view {
    Point origin{};
    Point zoom_factor{1, 1}; // numerator (v) over denominator (h)
    Rect bounds{};
};

struct a_interface_rec {
    // The values of the controls, indexed by their enumerations; kept inside each control's
    // range by its setters (control_items.h).
    int16_t slider_vals[NSLIDERS] = {};
    bool toggle_vals[NTOGGLES] = {};
    int16_t grid_vals[NGRIDS] = {};
    uint8_t curr_phase = NODOC_PHASE;
    uint8_t txedit_phase = TXEDIT_MOVE;
    uint8_t tool_net = 0;
    uint8_t curr_ring = 0;
    uint8_t curr_bar = 0;
    uint8_t fill_kind = 0;
    bool tool_show = true;
    a_view views[1];
    uint16_t nviews = 0;
    Point view_focus{};
    a_controller controller = HUMAN;
};

extern a_interface_rec gs;

// Back to the state of a fresh start.
void Intf_Rec_Init();
void Intf_Rec_Reset();
void Intf_Rec_Shutdown();

} // namespace tamrin::ui
