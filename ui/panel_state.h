#pragma once
// Everything the window's descriptions read, gathered in one record, so that each description
// is a pure function of it: the same state always gives the same nodes.

#include <cstdint>

#include "content/selection.h"
#include "layouts/template.h"

namespace tamrin::ui {

constexpr int NPHOTO_PHASES = 4; // size, colour, border, shadow
constexpr int NTEXT_PHASES = 4;  // size, outline, glow, shadow
constexpr int NTEXT_LAYOUTS = 10;
constexpr int NPACK_KINDS = 5;

// A value read from a file: an edge kind outside the four is no edge; a phase-grid cell outside
// the grid is its first cell.
uint8_t Clamp_Edge_Kind(int32_t edge_kind);
int16_t Clamp_Cell(int32_t cell, int32_t ncells);

struct a_panel_state {
    uint8_t phase = 0;
    uint8_t txedit = 0;
    uint8_t tool = 0;
    uint8_t ring = 0;
    uint8_t fill = 0;
    uint8_t bar = 0;
    content::a_selection_mix mix = content::ZERO_PURE;
    bool has_doc = false;
    bool tool_show = true;
    bool history_option = false;
    bool status_option = false;
    bool rulers = false;
    // The open project.
    int32_t unit_kind = 0;
    uint32_t tflags = 0;
    layouts::a_direct_print_kind direct = layouts::NOT_DIRECT;
    bool small_paper = false;
    // The selection and the phase grids (clamped to their cases).
    int16_t text_layout = 0;
    int16_t text_phase = 0;
    int16_t photo_phase = 0;
    uint8_t edge_kind = 0;      // effects::a_photo_edge
    bool photo_missing = false; // the single selected photo's picture cannot be found
    int16_t pack_kind = 0;
    bool slot_sizable = false;  // the selected collage slot holds a photo that can be sized
    bool slot_selected = false; // at least one slot is selected
    int16_t panel_width = 350;
    int16_t panel_height = 0;
    uint32_t unitlist_rows = 0; // rows of the open project's unit list
};

// The state of the running program: gs, the document and the current unit's selection.
a_panel_state Calc_Panel_State();

} // namespace tamrin::ui
