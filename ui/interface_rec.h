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

// A document view: the unit pixel at its top-left corner, its zoom (screen pixels per unit
// pixel), the redraw margin of that zoom in unit pixels, and its place in the window.
struct a_view {
    Point origin{};
    Point zoom_factor{1, 1}; // numerator (v) over denominator (h)
    int16_t zoom_fudge = 1;
    Rect bounds{};
};

// The zoom table of ZOOM_GRID: entry 0 is "Fit in window" (set when the document area is laid
// out), entries 1..4 are 1 : 1 to 4 : 1.
constexpr int NZOOMS = 5;

// The preferences the interface reads (the preferences file fills them once it exists).
struct a_pref_options {
    bool sound_option = true;
    bool history_option = false;
    bool status_option = true;
    bool cutlines_option = true;
    bool ruler_option = false;
    bool allframes_option = false; // frames of unselected objects too
    bool embed_option = true;      // imported photos keep their whole file in the project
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
    Point zoomx_factor[NZOOMS] = {{1, 2}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}; // (num, den) as (v, h)
    int16_t zoomx_fudge[NZOOMS] = {2, 1, 1, 1, 1};
    uint8_t bar_in_ring[32] = {}; // the bar each ring showed last (a_ring_kind → a_bar)
    a_pref_options pref;
    a_controller controller = HUMAN;
};

extern a_interface_rec gs;

// Back to the state of a fresh start.
void Intf_Rec_Init();
void Intf_Rec_Reset();
void Intf_Rec_Shutdown();

} // namespace tamrin::ui
